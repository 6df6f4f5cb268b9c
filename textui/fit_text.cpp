#include "textui/fit_text.h"

std::string cutToFit(std::string_view text, int width, KeepPart keep) {
  constexpr std::string_view cutMark = "...";
  if (width < 0) width = 0;
  const auto room = static_cast<std::size_t>(width);
  if (text.size() <= room) return std::string(text);
  if (room <= cutMark.size()) return std::string(cutMark.substr(0, room));
  const std::size_t kept = room - cutMark.size();
  if (keep == KeepPart::start) return std::string(text.substr(0, kept)) + std::string(cutMark);
  return std::string(cutMark) + std::string(text.substr(text.size() - kept));
}
