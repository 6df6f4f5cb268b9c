#include "textui/json_text.h"

#include <cstdio>

std::string jsonString(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    // Unsigned, so that UTF-8 bytes don't compare as below 0x20.
    const auto octet = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (octet < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", octet);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}
