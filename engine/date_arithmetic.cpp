#include "engine/date_arithmetic.h"

#include "engine/calendar_core.h"
#include "engine/calendar_state.h"
#include "engine/leap_cycle.h"
#include "engine/molad_time.h"
#include "engine/month_tables.h"

std::int16_t dayOfJewishYear(std::uint8_t slotsBefore, std::int16_t day) {
  // A date in Adar II of a common year is the same day of Adar.
  if (!isJewishLeap(CalendarState.jewishYear) && slotsBefore == adarSlot) slotsBefore = adarSlot - 1;
  const auto& starts = core::slotStart[static_cast<std::size_t>(CalendarState.yearType)];
  return static_cast<std::int16_t>(starts[std::size_t{slotsBefore} + 1] + day - 1);
}

void dayToGregorian(std::int16_t offset, std::int16_t& year, std::int16_t& month,
                    std::int16_t& day, std::int16_t& weekday) {
  weekday = static_cast<std::int16_t>((CalendarState.newYearWeekday + offset) % daysPerWeek);
  const core::DayNumber newYear =
      core::dayNumberOf(core::GregorianDate{CalendarState.gregYear, CalendarState.newYearMonth,
                                            CalendarState.newYearDay});
  const core::GregorianDate date = core::gregorianDateOf(newYear + offset);
  year = date.year;
  month = date.month;
  day = date.day;
}
