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
// The pure steps are defined here, inline, for the year walk of
// findNewYearDate, which takes one of each a year; computeYearType and
// gregorianShift give their results through CalendarState.
#include <array>
#include <cstdint>

#include "engine/calendar_state.h"
#include "engine/date_arithmetic.h"
#include "engine/engine_hooks.h"
#include "engine/molad_time.h"
#include "engine/month_tables.h"
#include "engine/new_year_weekday.h"
#include "engine/year_offsets.h"

inline constexpr std::int16_t yearTypeCount = 6;
inline constexpr std::int16_t noYearType = 0;  // for a weekday gap that no year has

namespace year_type_detail {

inline constexpr std::int16_t daysPerCommonGregorianYear = 365;

// typeByGap[leap][weekday gap 0..6]: the year type, 0 where no year of
// that kind has the gap.
inline constexpr std::array<std::array<std::int16_t, daysPerWeek>, 2> typeByGap = {{
    // gap: 0  1  2  3  4  5  6
    {0, 0, 0, 1, 2, 3, 0},  // common year
    {6, 0, 0, 0, 0, 4, 5},  // leap year
}};

}  // namespace year_type_detail

// Returns: the days from one weekday forward to another, 0..6.
constexpr std::int16_t weekdayGapOf(std::int16_t from, std::int16_t to) {
  const auto gap = static_cast<std::int16_t>(to - from);
  return gap < 0 ? static_cast<std::int16_t>(gap + daysPerWeek) : gap;
}

// Preconditions: 0 <= gap <= 6.
// Returns: the type of a year of that kind (leap or common) whose Tishri 1
// is gap weekdays before the next; noYearType where none is.
constexpr std::int16_t yearTypeOfGap(bool leap, std::int16_t gap) {
  return year_type_detail::typeByGap[leap][static_cast<std::size_t>(gap)];
}

// Preconditions: 1 <= yearType <= 6, the type of the year.
// Returns: the days by which Tishri 1 moves in the Gregorian calendar from
// this Jewish year to the next: the year's length minus 365, minus 1 more
// when the February it spans has a 29th.
constexpr std::int16_t newYearShiftOf(std::int16_t year, std::int16_t yearType) {
  // That February falls in the Gregorian year after the one of Tishri 1.
  const bool feb29 = isGregorianLeap(static_cast<std::int16_t>(year - januaryYearOffset));
  return static_cast<std::int16_t>(jewishYearLength(yearType) -
                                   year_type_detail::daysPerCommonGregorianYear - feb29);
}

// Returns: the type found for year, or, when it is noYearType, the type
// before (after calling engineHooks.impossibleYearGap when it is set).
inline std::int16_t settledYearType(std::int16_t year, std::int16_t found, std::int16_t before) {
  if (found != noYearType) [[likely]] return found;
  if (engineHooks.impossibleYearGap != nullptr) engineHooks.impossibleYearGap(year);
  return before;
}

// Preconditions: 1 <= year < 32767.
// Sets: CalendarState.weekdayGap and CalendarState.yearType for the year;
// leaves newYearWeekday and moladOfTishri as computed for the year itself
// and cycleYear = year mod 19. A gap that no year type has leaves yearType
// unchanged and calls engineHooks.impossibleYearGap when it is set.
void computeYearType(std::int16_t year);

// Preconditions: CalendarState.yearType is that of the same year.
// Sets: CalendarState.newYearShift to newYearShiftOf(year, yearType).
void gregorianShift(std::int16_t year);

// Sets: the fields of CalendarState that computeYearType(year) sets, from
// what it found: the new year of the year, the weekday gap to the next and
// the year type.
inline void leaveYearTypeState(const NewYear& thisYear, std::int16_t gap, std::int16_t yearType) {
  CalendarState.moladOfTishri = moladOf(thisYear);
  CalendarState.newYearWeekday = thisYear.weekday;
  CalendarState.weekdayGap = gap;
  CalendarState.yearType = yearType;
  CalendarState.cycleYear = thisYear.cycleYear;  // as the leap test of the year leaves it
}
