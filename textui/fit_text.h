#pragma once
// Fitting a text into the columns a row leaves for it: what does not fit
// gives way to "...", and a message longer than its row is broken at its
// blanks.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The part of a text too long for its room that stays.
enum class KeepPart { start, end };

// Returns: text, or when it is longer than width, as much of it as fits
// with "..." in place of the rest: the start kept and "..." at the end,
// or "..." and the end (a path's file name, say). A width of 3 or less
// leaves only dots.
std::string cutToFit(std::string_view text, int width, KeepPart keep);
// The same for UTF-8 text, counted and cut by its characters (a letter's
// bytes stay together).
std::size_t utf8Length(std::string_view text);
std::string cutUtf8ToFit(std::string_view text, int width, KeepPart keep);
// Returns: the first count characters of a UTF-8 text (all when fewer).
std::string firstCharacters(std::string_view text, std::size_t count);

// Returns: the rows of a message in width columns, broken at blanks (the
// blanks at a break are dropped). A word longer than a row, a path most
// often, stands on a row of its own, its start given way to "...", so
// that its end, the file's name, stays. An empty text is one empty row.
std::vector<std::string> fitRows(std::string_view text, int width);
