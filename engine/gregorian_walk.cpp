#include "engine/gregorian_walk.h"

#include "engine/calendar_state.h"
#include "engine/date_arithmetic.h"
#include "engine/leap_cycle.h"
#include "engine/month_tables.h"
#include "engine/new_year_date.h"
#include "engine/year_offsets.h"

namespace {

struct GregorianCounter {
  std::int16_t year;
  std::int16_t month;
  std::int16_t day;
};

void stepGregorian(GregorianCounter& g) {
  const bool leap = isGregorianLeap(g.year);
  if (++g.day > GregMonthTable[leap][g.month]) {
    g.day = 1;
    if (++g.month > 12) {
      g.month = 1;
      ++g.year;
    }
  }
}

// The empty Adar II of a common year is stepped over.
void stepJewish(std::int16_t& slot, std::int16_t& day) {
  if (++day > MonthLengthTable[CalendarState.yearType][slot]) {
    day = 1;
    ++slot;
    if (!isJewishLeap(CalendarState.jewishYear) && slot == adarIISlot) slot = nisanSlot;
    if (slot > monthSlotCount) slot = 1;
  }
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
  GregorianCounter g{startYear, CalendarState.newYearMonth, CalendarState.newYearDay};
  JewishDate result{1, 1, 0};
  // A target outside the year would never be reached; the walk stops at
  // the year's last day instead of running on.
  const std::int16_t lastStep = jewishYearLength(CalendarState.yearType) - 1;
  std::int16_t steps = 0;
  while (!reached(g, targetYear, targetMonth, targetDay) && steps < lastStep) {
    stepGregorian(g);
    stepJewish(result.slot, result.day);
    ++steps;
  }
  result.weekday = (CalendarState.newYearWeekday + steps) % 7;
  return result;
}
