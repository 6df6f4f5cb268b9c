#include "engine/new_year_weekday.h"

#include "core/calendar_core.h"

void computeNewYearWeekday(std::int16_t year) {
  CalendarState.moladOfTishri = core::moladOf(year);
  CalendarState.newYearWeekday = core::weekdayOf(core::newYearDay(year));
  // The rules test the year and then the year before for a leap year.
  CalendarState.cycleYear = static_cast<std::int16_t>((year - 1) % yearsPerCycle);
}
