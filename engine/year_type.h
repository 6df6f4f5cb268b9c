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
#include <cstdint>

inline constexpr std::int16_t yearTypeCount = 6;

// Preconditions: 1 <= year < 32767.
// Sets: CalendarState.weekdayGap and CalendarState.yearType for the year;
// leaves newYearWeekday and moladOfTishri as computed for the year itself
// and cycleYear = year mod 19. A gap that no year type has leaves yearType
// unchanged and calls engineHooks.impossibleYearGap when it is set.
void computeYearType(std::int16_t year);

// Preconditions: CalendarState.yearType is that of the same year.
// Sets: CalendarState.newYearShift, the days by which Tishri 1 moves in the
// Gregorian calendar from this Jewish year to the next: the year's length
// minus 365, minus 1 more when the February it spans has a 29th.
void gregorianShift(std::int16_t year);
