#pragma once
// hebciv: the Gregorian dates of a Jewish date over a run of years.
//
//   hebciv M/D/Y [count]   (or M-D-Y, M,D,Y); one line month/day/year for
//                          each of count years from Y (1 when absent)
//   hebciv --iso ...       the same, each line YYYY-MM-DD
//
// Month numbers: 1 Tishri .. 6 Adar (Adar I in a leap year), 7 Nisan ..
// 12 Elul, 13 Adar II (plain Adar in a common year).
#include <string>
#include <string_view>
#include <vector>

#include "tools/converter_answer.h"

// The first line of hebciv's usage text.
extern const std::string_view hebcivBanner;

// The switch of the other form, which may also stand before "-".
inline constexpr std::string_view hebcivFormSwitch = "--iso";

// Runs hebciv on its parameters (without the program name).
// Returns: a line for each year converted (none for a count below 1), and
// the message that ended the run early, if one did.
ConverterAnswer runHebciv(std::vector<std::string> args);
