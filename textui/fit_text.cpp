/*
 * Shortens a text to a width and breaks messages into rows: fitRows joins words while they fit and
 * passes each word that starts a row through cutToFit, so no row exceeds the room.
 */
#include "textui/fit_text.h"

namespace {

constexpr std::string_view cutMark = "...";

// The words of a text, the blanks between them dropped.
std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t position = 0;
  while ((position = text.find_first_not_of(' ', position)) != std::string_view::npos) {
    const std::size_t end = std::min(text.find(' ', position), text.size());
    words.push_back(text.substr(position, end - position));
    position = end;
  }
  return words;
}

}  // namespace

std::string cutToFit(std::string_view text, int width, KeepPart keep) {
  // Without this a negative width would turn into a huge unsigned room and nothing would be cut.
  if (width < 0) width = 0;
  const auto room = static_cast<std::size_t>(width);
  if (text.size() <= room) return std::string(text);
  if (room <= cutMark.size()) return std::string(cutMark.substr(0, room));
  const std::size_t kept = room - cutMark.size();
  if (keep == KeepPart::start) return std::string(text.substr(0, kept)) + std::string(cutMark);
  return std::string(cutMark) + std::string(text.substr(text.size() - kept));
}

std::vector<std::string> fitRows(std::string_view text, int width) {
  const auto room = static_cast<std::size_t>(width < 1 ? 1 : width);
  std::vector<std::string> rows;
  std::string row;
  for (std::string_view word : wordsOf(text)) {
    // The 1 is the joining blank: with room 10, a row of 5 takes a word of 4, not of 5.
    if (!row.empty() && row.size() + 1 + word.size() <= room) {
      (row += ' ') += word;
      continue;
    }
    if (!row.empty()) rows.push_back(row);
    row = cutToFit(word, static_cast<int>(room), KeepPart::end);
  }
  rows.push_back(row);
  return rows;
}
