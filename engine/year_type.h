#pragma once
// The type (length) of a Jewish year and how far its Tishri 1 moves in the
// Gregorian calendar to the next year's.
//
//   yearType  name            days  weekday gap to the next Tishri 1
//   1         Deficient       353   3
//   2         Normal          354   4
//   3         Full            355   5
//   4         Deficient-Leap  383   5
//   5         Normal-Leap     384   6
//   6         Full-Leap       385   0
//
// Both come from the facts of the year that the core (calendar_core.h)
// finds; computeYearType gives them through CalendarState.
#include <cstdint>

#include "core/calendar_core.h"

inline constexpr std::int16_t yearTypeCount = 6;
inline constexpr std::int16_t noYearType = 0;  // for a length that no year has

// Returns: the type found for year, or, when it is noYearType, the type
// before (after calling engineHooks.impossibleYearGap when it is set).
std::int16_t settledYearType(std::int16_t year, std::int16_t found, std::int16_t before);

// Preconditions: 1 <= year < 32767.
// Sets: CalendarState.yearType for the year; leaves newYearWeekday and
// moladOfTishri as computed for the year itself and cycleYear = year
// mod 19. A length that no year type has leaves yearType unchanged and
// calls engineHooks.impossibleYearGap when it is set.
void computeYearType(std::int16_t year);

// Sets: the fields of CalendarState that computeYearType sets, from the
// facts of the year.
void leaveYearTypeState(const core::YearFacts& facts);

// Preconditions: 1 <= year < 32767.
// Returns: the days by which Tishri 1 moves in the Gregorian calendar from
// this Jewish year to the next: the year's length minus 365, minus 1 more
// when the February it spans has a 29th. Sets nothing.
std::int16_t gregorianShift(std::int16_t year);
