#pragma once
// Fitting a text into the columns a row leaves for it: what does not fit
// gives way to "...".
#include <string>
#include <string_view>

// The part of a text too long for its room that stays.
enum class KeepPart { start, end };

// Returns: text, or when it is longer than width, as much of it as fits
// with "..." in place of the rest: the start kept and "..." at the end,
// or "..." and the end (a path's file name, say). A width of 3 or less
// leaves only dots.
std::string cutToFit(std::string_view text, int width, KeepPart keep);
