// Reading ozek.sun: its first lines, bounded, as a place.
#include "readings/sun_parameters.h"

#include "platform/first_lines.h"

SunFileRead readSunFile(const std::string& path) {
  const FirstLines file = readFirstLines(path, core::sunFileLines, core::sunLineLimit);
  if (file.error != 0) return {file.error, {}};
  return {0, core::sunFileOf(file.lines)};
}
