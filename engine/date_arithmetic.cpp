#include "engine/date_arithmetic.h"

#include "core/calendar_core.h"
#include "engine/calendar_state.h"
#include "engine/leap_state.h"
#include "core/molad_time.h"
#include "core/month_tables.h"

std::int16_t dayOfJewishYear(std::uint8_t slotsBefore, std::int16_t day) {
  // The leap test leaves cycleYear as this operation has always left it;
  // a date in Adar II of a common year counts as the same day of Adar.
  isJewishLeap(CalendarState.jewishYear);
  return core::dayOfYear(CalendarState.yearType, static_cast<std::int16_t>(slotsBefore + 1), day);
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
