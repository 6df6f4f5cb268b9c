#include "engine/date_arithmetic.h"

#include "engine/calendar_state.h"
#include "engine/leap_cycle.h"
#include "engine/molad_time.h"
#include "engine/month_tables.h"

std::int16_t dayOfJewishYear(std::uint8_t slotsBefore, std::int16_t day) {
  // A date in Adar II of a common year is the same day of Adar.
  if (!isJewishLeap(CalendarState.jewishYear) && slotsBefore == adarSlot) slotsBefore = adarSlot - 1;
  const MonthLengthRow& lengths = MonthLengthTable[static_cast<std::size_t>(CalendarState.yearType)];
  auto offset = static_cast<std::int16_t>(day - 1);
  for (std::size_t slot = 1; slot <= slotsBefore; ++slot)
    offset = static_cast<std::int16_t>(offset + lengths[slot]);
  return offset;
}

void dayToGregorian(std::int16_t offset, std::int16_t& year, std::int16_t& month,
                    std::int16_t& day, std::int16_t& weekday) {
  weekday = static_cast<std::int16_t>((CalendarState.newYearWeekday + offset) % daysPerWeek);
  year = CalendarState.gregYear;
  const auto nextYear = static_cast<std::int16_t>(CalendarState.gregYear + 1);
  // Within one Jewish year the walk passes only the February of gregYear + 1.
  const GregMonthRow& lengths = GregMonthTable[isGregorianLeap(nextYear)];
  month = CalendarState.newYearMonth;
  auto d = static_cast<std::int16_t>(offset + CalendarState.newYearDay);
  for (;;) {
    const auto excess = static_cast<std::int16_t>(d - lengths[static_cast<std::size_t>(month)]);
    if (excess <= 0) break;
    month = static_cast<std::int16_t>(month % gregMonthCount + 1);
    if (month == 1) year = nextYear;
    d = excess;
  }
  day = d;
}
