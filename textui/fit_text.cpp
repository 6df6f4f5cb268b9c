/*
 * Shortens texts to a column width and breaks messages into rows. The cutting functions share one
 * pattern: a negative width counts as zero, a text that fits comes back whole, a room of three or
 * less gets only dots, and otherwise three columns go to the dots. The UTF-8 versions count
 * through characterStarts, while cutToFit and fitRows count bytes. fitRows takes its words from
 * wordsOf and cuts overlong ones with cutToFit.
 */
#include "textui/fit_text.h"

#include "platform/cp437.h"

namespace {

constexpr std::string_view cutMark = "...";

// The words of a text, the blanks between them dropped.
std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t position = 0;
  while ((position = text.find_first_not_of(' ', position)) != std::string_view::npos) {
    // The last word has no blank after it: find gives npos, and min turns that into the end of the
    // text.
    const std::size_t end = std::min(text.find(' ', position), text.size());
    words.push_back(text.substr(position, end - position));
    position = end;
  }
  return words;
}

}  // namespace

std::string cutToFit(std::string_view text, int width, KeepPart keep) {
  if (width < 0) width = 0;
  const auto room = static_cast<std::size_t>(width);
  if (text.size() <= room) return std::string(text);
  if (room <= cutMark.size()) return std::string(cutMark.substr(0, room));
  const std::size_t kept = room - cutMark.size();
  if (keep == KeepPart::start) return std::string(text.substr(0, kept)) + std::string(cutMark);
  // With width 8, "documents.txt" keeps its last 5 bytes and becomes "...s.txt".
  return std::string(cutMark) + std::string(text.substr(text.size() - kept));
}

// The byte offsets at which the characters of a UTF-8 text begin.
std::vector<std::size_t> characterStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < text.size();) {
    starts.push_back(at);
    // The loop has no step of its own and relies on this call to advance at.
    nextUtf8Character(text, at);
  }
  return starts;
}

std::size_t utf8Length(std::string_view text) { return characterStarts(text).size(); }

std::string cutUtf8ToFit(std::string_view text, int width, KeepPart keep) {
  if (width < 0) width = 0;
  const auto room = static_cast<std::size_t>(width);
  const std::vector<std::size_t> starts = characterStarts(text);
  if (starts.size() <= room) return std::string(text);
  if (room <= cutMark.size()) return std::string(cutMark.substr(0, room));
  const std::size_t kept = room - cutMark.size();
  if (keep == KeepPart::start) return std::string(text.substr(0, starts[kept])) + std::string(cutMark);
  // Here kept is at least 1 and below starts.size(), so the index always names a real character
  // start.
  return std::string(cutMark) + std::string(text.substr(starts[starts.size() - kept]));
}

std::string firstCharacters(std::string_view text, std::size_t count) {
  const std::vector<std::size_t> starts = characterStarts(text);
  return std::string(starts.size() <= count ? text : text.substr(0, starts[count]));
}

std::vector<std::string> fitRows(std::string_view text, int width) {
  const auto room = static_cast<std::size_t>(width < 1 ? 1 : width);
  std::vector<std::string> rows;
  std::string row;
  for (std::string_view word : wordsOf(text)) {
    // The 1 is the joining blank. In width 10, "save the file" gives "save the" (8), then "file"
    // starts a new row because 8 + 1 + 4 is 13.
    if (!row.empty() && row.size() + 1 + word.size() <= room) {
      (row += ' ') += word;
      continue;
    }
    if (!row.empty()) rows.push_back(row);
    // An overlong word is cut to exactly room, so no later word can join its row.
    row = cutToFit(word, static_cast<int>(room), KeepPart::end);
  }
  // Pushed without a test, so that a text with no words still gives one empty row.
  rows.push_back(row);
  return rows;
}
