#include "engine/gregorian_walk.h"

#include "core/calendar_core.h"
#include "engine/calendar_state.h"
#include "engine/date_arithmetic.h"
#include "engine/leap_state.h"
#include "core/molad_time.h"
#include "core/month_tables.h"
#include "engine/new_year_date.h"
#include "core/year_offsets.h"

namespace {

// Preconditions: the year of CalendarState is set up (findNewYearDate);
// startYear is the Gregorian year of its Tishri 1.
// Returns: the days from that Tishri 1 to the target; the year's last
// day for a target that is no date or lies outside the year, which a walk
// one day at a time would never reach.
std::int16_t offsetInYear(std::int16_t startYear, std::int16_t targetYear, std::int16_t targetMonth,
                          std::int16_t targetDay) {
  const auto lastDay = static_cast<std::int16_t>(jewishYearLength(CalendarState.yearType) - 1);
  if (!isValidGregorianDate(targetYear, targetMonth, targetDay)) return lastDay;
  const core::DayNumber newYear =
      core::dayNumberOf(core::GregorianDate{startYear, CalendarState.newYearMonth, CalendarState.newYearDay});
  const core::DayNumber offset = core::dayNumberOf(core::GregorianDate{targetYear, targetMonth, targetDay}) - newYear;
  return offset >= 0 && offset <= lastDay ? static_cast<std::int16_t>(offset) : lastDay;
}

}  // namespace

bool isOnOrAfterNewYear(std::int16_t month, std::int16_t day) {
  bool onOrAfter = true;
  if (CalendarState.newYearMonth > month) onOrAfter = false;
  if (CalendarState.newYearMonth == month && CalendarState.newYearDay > day) onOrAfter = false;
  return onOrAfter;
}

std::int16_t findJewishYearOfDate(std::int16_t year, std::int16_t month, std::int16_t day) {
  startJewishYear(static_cast<std::int16_t>(year + tishriYearOffset));
  if (isOnOrAfterNewYear(month, day)) return year;
  // Before Tishri 1: the date belongs to the year that began the autumn before.
  startJewishYear(static_cast<std::int16_t>(year + januaryYearOffset));
  return static_cast<std::int16_t>(year - 1);
}

JewishDate walkToJewishDate(std::int16_t startYear, std::int16_t targetYear,
                            std::int16_t targetMonth, std::int16_t targetDay) {
  const std::int16_t offset = offsetInYear(startYear, targetYear, targetMonth, targetDay);
  const core::JewishDate date = core::dateInYear(CalendarState.yearType, offset);
  // A walk past the end of Tishri makes the leap test by which a common
  // year steps over Adar II.
  if (date.slot != 1) isJewishLeap(CalendarState.jewishYear);
  const auto weekday = static_cast<std::int16_t>((CalendarState.newYearWeekday + offset) % daysPerWeek);
  return {date.slot, date.day, weekday};
}
