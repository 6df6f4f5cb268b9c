#include "engine/year_type.h"

#include "engine/calendar_state.h"
#include "engine/date_arithmetic.h"
#include "engine/engine_hooks.h"
#include "core/leap_cycle.h"
#include "core/year_offsets.h"

namespace {

constexpr std::int16_t daysPerCommonGregorianYear = 365;

}  // namespace

std::int16_t settledYearType(std::int16_t year, std::int16_t found, std::int16_t before) {
  if (found != noYearType) [[likely]] return found;
  if (engineHooks.impossibleYearGap != nullptr) engineHooks.impossibleYearGap(year);
  return before;
}

void leaveYearTypeState(const core::YearFacts& facts) {
  CalendarState.moladOfTishri = core::moladOf(facts.year);
  CalendarState.newYearWeekday = facts.newYearWeekday;
  CalendarState.yearType = settledYearType(facts.year, facts.yearType, CalendarState.yearType);
  // As the leap test of the year itself, made last, leaves it.
  CalendarState.cycleYear = static_cast<std::int16_t>(facts.year % yearsPerCycle);
}

void computeYearType(std::int16_t year) { leaveYearTypeState(core::yearFacts(year)); }

std::int16_t gregorianShift(std::int16_t year) {
  // That February falls in the Gregorian year after the one of Tishri 1.
  const bool feb29 = isGregorianLeap(static_cast<std::int16_t>(year - januaryYearOffset));
  return static_cast<std::int16_t>(core::yearFacts(year).length - daysPerCommonGregorianYear - feb29);
}
