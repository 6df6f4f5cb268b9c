/*
 * Lays a Gregorian month out in week rows and moves a cursor over day numbers. Day moves add to
 * the number directly, while month moves convert to a date and back. A move out of range returns
 * the starting day; clampToCalendar yields the nearer end instead.
 */
#include "core/month_grid.h"

#include "core/gregorian_months.h"

namespace core {

namespace {

constexpr int monthsPerYear = 12;
constexpr int daysPerWeek = 7;

bool inCalendar(DayNumber day) { return day >= firstCalendarDay && day <= lastCalendarDay; }

}  // namespace

MonthGrid monthGrid(std::int16_t year, std::int16_t month) {
  MonthGrid grid;
  grid.year = year;
  grid.month = month;
  grid.first = dayNumberOf(GregorianDate{year, month, 1});
  grid.length = gregorianMonthLength(year, month);
  grid.firstWeekday = weekdayOf(grid.first);
  // Rounds up to whole weeks: 31 days starting on Saturday give (6 + 31 + 6) / 7 = 6 rows.
  grid.weeks = static_cast<std::int16_t>((grid.firstWeekday + grid.length + daysPerWeek - 1) / daysPerWeek);
  return grid;
}

DayNumber dayInGrid(const MonthGrid& grid, int week, int weekday) {
  const int index = week * daysPerWeek + weekday - grid.firstWeekday;  // 0 for the 1st
  if (index < 0 || index >= grid.length) return 0;
  return grid.first + index;
}

GregorianDate addMonths(const GregorianDate& date, int months) {
  // Counting months from zero lets division carry the year: 31 January 2023 plus 1 gives 24277, so
  // February 2023, cut to the 28th.
  const int counted = date.year * monthsPerYear + (date.month - 1) + months;
  const auto year = static_cast<std::int16_t>(counted / monthsPerYear);
  const auto month = static_cast<std::int16_t>(counted % monthsPerYear + 1);
  const std::int16_t length = gregorianMonthLength(year, month);
  const std::int16_t day = date.day < length ? date.day : length;
  return {year, month, day};
}

CursorMove moveByDays(DayNumber day, int days) {
  const DayNumber target = day + days;
  if (!inCalendar(target)) return {day, false};
  return {target, true};
}

CursorMove moveByMonths(DayNumber day, int months) {
  const GregorianDate date = gregorianDateOf(day);
  const int counted = date.year * monthsPerYear + date.month - 1 + months;
  const int first = firstCalendarDate.year * monthsPerYear;
  const int last = lastCalendarDate.year * monthsPerYear + monthsPerYear - 1;
  // Checking months suffices, since the range spans whole years; it also precedes addMonths, which
  // narrows the year to 16 bits.
  if (counted < first || counted > last) return {day, false};
  return {dayNumberOf(addMonths(date, months)), true};
}

DayNumber clampToCalendar(DayNumber day) {
  if (day < firstCalendarDay) return firstCalendarDay;
  if (day > lastCalendarDay) return lastCalendarDay;
  return day;
}

}  // namespace core
