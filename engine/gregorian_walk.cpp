#include "engine/gregorian_walk.h"

#include "engine/calendar_state.h"
#include "engine/date_arithmetic.h"
#include "engine/leap_cycle.h"
#include "engine/molad_time.h"
#include "engine/month_tables.h"
#include "engine/new_year_date.h"
#include "engine/year_offsets.h"

namespace {

// The Gregorian counter of the walk, with the length of its month: the
// leap test and the table are looked at when the month changes, not on
// every day, since only then can the length change.
struct GregorianCounter {
  std::int16_t year;
  std::int16_t month;
  std::int16_t day;
  std::int16_t monthLength;
};

std::int16_t gregorianMonthLength(std::int16_t year, std::int16_t month) {
  return GregMonthTable[isGregorianLeap(year)][static_cast<std::size_t>(month)];
}

void stepGregorian(GregorianCounter& g) {
  if (++g.day <= g.monthLength) [[likely]] return;
  g.day = 1;
  if (++g.month > gregMonthCount) {
    g.month = 1;
    ++g.year;
  }
  g.monthLength = gregorianMonthLength(g.year, g.month);
}

// The Jewish counter of the walk, with the length of its month slot in
// the year's row of MonthLengthTable.
struct JewishCounter {
  std::int16_t slot;
  std::int16_t day;
  std::int16_t slotLength;
};

// Steps to the next day of the year; the empty Adar II of a common year
// is stepped over. Returns: false, without a step, on the last day of the
// year (29 Elul), which has no next day within it.
bool stepJewishWithinYear(JewishCounter& j, const MonthLengthRow& lengths) {
  if (++j.day <= j.slotLength) [[likely]] return true;
  if (j.slot == monthSlotCount) {
    --j.day;
    return false;
  }
  j.day = 1;
  ++j.slot;
  if (!isJewishLeap(CalendarState.jewishYear) && j.slot == adarIISlot) j.slot = nisanSlot;
  j.slotLength = lengths[static_cast<std::size_t>(j.slot)];
  return true;
}

bool reached(const GregorianCounter& g, std::int16_t year, std::int16_t month, std::int16_t day) {
  return g.month == month && g.day == day && g.year == year;
}

}  // namespace

bool isOnOrAfterNewYear(std::int16_t month, std::int16_t day) {
  bool onOrAfter = true;
  if (CalendarState.newYearMonth > month) onOrAfter = false;
  if (CalendarState.newYearMonth == month && CalendarState.newYearDay > day) onOrAfter = false;
  return onOrAfter;
}

std::int16_t findJewishYearOfDate(std::int16_t year, std::int16_t month, std::int16_t day) {
  startJewishYear(static_cast<std::int16_t>(year + tishriYearOffset));
  if (isOnOrAfterNewYear(month, day)) return year;
  // Before Tishri 1: the date belongs to the year that began the autumn before.
  startJewishYear(static_cast<std::int16_t>(year + januaryYearOffset));
  return static_cast<std::int16_t>(year - 1);
}

JewishDate walkToJewishDate(std::int16_t startYear, std::int16_t targetYear,
                            std::int16_t targetMonth, std::int16_t targetDay) {
  const MonthLengthRow& lengths = MonthLengthTable[static_cast<std::size_t>(CalendarState.yearType)];
  const std::int16_t month = CalendarState.newYearMonth;
  GregorianCounter g{startYear, month, CalendarState.newYearDay, gregorianMonthLength(startYear, month)};
  JewishCounter j{1, 1, lengths[1]};
  // A target outside the year would never be reached; the walk stops at
  // the year's last day instead of running on.
  std::int16_t steps = 0;
  while (!reached(g, targetYear, targetMonth, targetDay) && stepJewishWithinYear(j, lengths)) {
    stepGregorian(g);
    ++steps;
  }
  const auto weekday = static_cast<std::int16_t>((CalendarState.newYearWeekday + steps) % daysPerWeek);
  return {j.slot, j.day, weekday};
}
