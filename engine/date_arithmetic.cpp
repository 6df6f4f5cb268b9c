#include "engine/date_arithmetic.h"

#include "engine/calendar_state.h"
#include "engine/leap_cycle.h"
#include "engine/month_tables.h"

std::int16_t dayOfJewishYear(std::uint8_t slotsBefore, std::int16_t day) {
  // A date in Adar II of a common year is the same day of Adar.
  if (!isJewishLeap(CalendarState.jewishYear) && slotsBefore == adarSlot) slotsBefore = adarSlot - 1;
  const MonthLengthRow& lengths = MonthLengthTable[CalendarState.yearType];
  std::int16_t offset = day - 1;
  for (std::int16_t slot = 1; slot <= slotsBefore; ++slot) offset += lengths[slot];
  return offset;
}

void dayToGregorian(std::int16_t offset, std::int16_t& year, std::int16_t& month,
                    std::int16_t& day, std::int16_t& weekday) {
  weekday = (CalendarState.newYearWeekday + offset) % 7;
  year = CalendarState.gregYear;
  // Within one Jewish year the walk passes only the February of gregYear + 1.
  const bool feb29 = isGregorianLeap(CalendarState.gregYear + 1);
  month = CalendarState.newYearMonth;
  std::int16_t d = offset + CalendarState.newYearDay;
  for (;;) {
    const std::int16_t excess = d - GregMonthTable[feb29][month];
    if (excess <= 0) break;
    month = month % 12 + 1;
    if (month == 1) year = CalendarState.gregYear + 1;
    d = excess;
  }
  day = d;
}
