#pragma once
// The 19-year cycle: which years have thirteen months, and how many
// common and leap years of a cycle come before a given year.
#include <array>
#include <cstdint>

inline constexpr std::int16_t yearsPerCycle = 19;

// Indexed by year mod 19; index 0 stands for the 19th year of a cycle.
//                                                                   0   1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18
inline constexpr std::array<std::int16_t, 19> commonYearsBefore = {12,  0, 1, 2, 2, 3, 4, 4, 5, 5, 6, 7, 7, 8, 9, 9,10,11,11};
inline constexpr std::array<std::int16_t, 19> leapYearsBefore   = { 6,  0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6};

// Remainders mod 19 of the leap years: years 3, 6, 8, 11, 14, 17 and 19
// of the cycle.
inline constexpr std::array<std::int16_t, 7> leapYearSet = {0, 3, 6, 8, 11, 14, 17};

// Preconditions: year >= 0.
// Returns: whether year is a leap year of the cycle.
// Sets: CalendarState.cycleYear = year mod 19.
bool isJewishLeap(std::int16_t year);
