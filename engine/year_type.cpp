#include "engine/year_type.h"

#include "engine/calendar_state.h"
#include "engine/leap_cycle.h"

void computeYearType(std::int16_t year) {
  const NewYear thisYear = newYearOf(year);
  const NewYear nextYear = newYearOf(static_cast<std::int16_t>(year + 1));
  const std::int16_t gap = weekdayGapOf(thisYear.weekday, nextYear.weekday);
  const std::int16_t found = yearTypeOfGap(isLeapCycleYear(thisYear.cycleYear), gap);
  leaveYearTypeState(thisYear, gap, settledYearType(year, found, CalendarState.yearType));
}

void gregorianShift(std::int16_t year) {
  CalendarState.newYearShift = newYearShiftOf(year, CalendarState.yearType);
}
