#include "engine/leap_cycle.h"

#include <algorithm>

#include "engine/calendar_state.h"

static_assert(commonYearsBefore[0] + leapYearsBefore[0] == yearsPerCycle - 1);

bool isJewishLeap(std::int16_t year) {
  CalendarState.cycleYear = year % yearsPerCycle;  // [0, 18]
  return std::find(leapYearSet.begin(), leapYearSet.end(), CalendarState.cycleYear) !=
         leapYearSet.end();
}
