#pragma once
// The leap test of the 19-year cycle through CalendarState.
#include <cstdint>

#include "core/leap_cycle.h"
#include "engine/calendar_state.h"

// Preconditions: year >= 0.
// Returns: whether year is a leap year of the cycle.
// Sets: CalendarState.cycleYear = year mod 19.
inline bool isJewishLeap(std::int16_t year) {
  CalendarState.cycleYear = static_cast<std::int16_t>(year % yearsPerCycle);  // [0, 18] for year >= 0
  return CalendarState.cycleYear >= 0 && isLeapCycleYear(CalendarState.cycleYear);
}
