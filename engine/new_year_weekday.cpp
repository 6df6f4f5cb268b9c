#include "engine/new_year_weekday.h"

void computeNewYearWeekday(std::int16_t year) {
  const NewYear newYear = newYearOf(year);
  CalendarState.moladOfTishri = moladOf(newYear);
  CalendarState.newYearWeekday = newYear.weekday;
  // The rules test the year and then the year before for a leap year.
  CalendarState.cycleYear = static_cast<std::int16_t>((year - 1) % yearsPerCycle);
}
