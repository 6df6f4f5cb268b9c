#pragma once
// How a Jewish year number relates to the Gregorian years it spans. Year J
// begins at Tishri 1 in the autumn of Gregorian year J - 3761 and ends in
// the late summer of Gregorian year J - 3760.
#include <cstdint>

// The Jewish year whose Tishri 1 falls in Gregorian year G is
// G + tishriYearOffset; the Gregorian year of Tishri 1 of Jewish year J,
// gregYear, is J - tishriYearOffset.
inline constexpr std::int16_t tishriYearOffset = 3761;

// The Jewish year under way on 1 January of Gregorian year G, and on every
// day of G before its Tishri 1, is G + januaryYearOffset.
inline constexpr std::int16_t januaryYearOffset = 3760;
