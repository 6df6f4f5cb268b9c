/*
 * Answers the leap question by a table lookup on the remainder mod 19, which stays behind in
 * CalendarState.
 */
#include "engine/leap_cycle.h"

#include "engine/calendar_state.h"

namespace {

static_assert(commonYearsBefore[0] + leapYearsBefore[0] == yearsPerCycle - 1);

// leapYearSet as a lookup by year mod 19.
constexpr std::array<bool, yearsPerCycle> leapByCycleYear = [] {
  std::array<bool, yearsPerCycle> leap{};
  for (std::int16_t r : leapYearSet) leap[r] = true;
  return leap;
}();

}  // namespace

bool isJewishLeap(std::int16_t year) {
  CalendarState.cycleYear = year % yearsPerCycle;  // [0, 18] for year >= 0
  // The sign test must precede the lookup, since a negative year leaves a negative remainder. 5748
  // leaves 10, a common year.
  return CalendarState.cycleYear >= 0 && leapByCycleYear[CalendarState.cycleYear];
}
