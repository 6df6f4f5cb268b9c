#pragma once
// A Gregorian month laid out as the rows of a Sunday-to-Saturday grid,
// and the moves of a cursor over the days that the month calendar shows
// (1 January 1583 to 31 December 3239).
#include <cstdint>

#include "core/calendar_core.h"

namespace core {

// The first and last day the month calendar shows: the Gregorian years of
// the supported range.
inline constexpr GregorianDate firstCalendarDate{1583, 1, 1};
inline constexpr GregorianDate lastCalendarDate{3239, 12, 31};
inline constexpr DayNumber firstCalendarDay = dayNumberOf(firstCalendarDate);
inline constexpr DayNumber lastCalendarDay = dayNumberOf(lastCalendarDate);

struct MonthGrid {
  std::int16_t year = 0;
  std::int16_t month = 0;       // 1..12
  DayNumber first = 0;          // day number of the 1st
  std::int16_t length = 0;      // 28..31
  std::int16_t firstWeekday = 0;  // column of the 1st, 0 = Sunday
  std::int16_t weeks = 0;       // rows of the grid, 4..6
};

// Preconditions: 1 <= year <= 32766, 1 <= month <= 12.
// Returns: the grid of the month.
MonthGrid monthGrid(std::int16_t year, std::int16_t month);

// Returns: the day in the grid's row (0-based week) and column (0 = Sunday),
// or 0 for a cell outside the month.
DayNumber dayInGrid(const MonthGrid& grid, int week, int weekday);

// Preconditions: date is a valid Gregorian date.
// Returns: the same day of the month months later (earlier when
// negative), the last day of the month when that month is shorter.
GregorianDate addMonths(const GregorianDate& date, int months);

// Returns: day moved by days (a week is 7), or nothing moved when that
// would leave the calendar's range.
struct CursorMove {
  DayNumber day;
  bool moved;
};
CursorMove moveByDays(DayNumber day, int days);
// The same by whole months (addMonths).
CursorMove moveByMonths(DayNumber day, int months);

// Returns: day brought into the calendar's range.
DayNumber clampToCalendar(DayNumber day);

}  // namespace core
