#include "engine/new_year_date.h"

#include "engine/anchor_table.h"
#include "engine/calendar_state.h"
#include "engine/engine_hooks.h"
#include "engine/leap_cycle.h"
#include "engine/new_year_weekday.h"
#include "engine/year_offsets.h"
#include "engine/year_type.h"

namespace {

inline constexpr std::int16_t september = 9;  // and October the month after it
inline constexpr std::int16_t daysInSeptember = 30;

// A September day count as a date: beyond the 30th it runs into October.
// Reckoned, not branched on: the walk goes from September to October and
// back at no pattern a branch predictor could learn.
void setFromDayCount(std::int16_t total, std::int16_t& day, std::int16_t& month) {
  const bool october = total > daysInSeptember;
  day = static_cast<std::int16_t>(total - october * daysInSeptember);
  month = static_cast<std::int16_t>(september + october);
}

}  // namespace

void findNewYearDate(std::int16_t year, std::int16_t& day, std::int16_t& month) {
  if (engineHooks.checkYearRange != nullptr) engineHooks.checkYearRange(year);
  const AnchorRow* anchor = findAnchor(year);
  if (anchor == nullptr) return;

  std::int16_t total = anchor->dayCount;
  day = total;
  if (engineHooks.walkStarted != nullptr) engineHooks.walkStarted();

  // total counts from the start of September over the whole walk; each
  // pass adds the shift of the year before. The new year of y + 1, which
  // the type of y needs, is carried into the next pass as its own, and so
  // is the count of months it was found from. Each pass finds what
  // computeYearType(y) and gregorianShift(y) would; the state is left as
  // the last pass, for the year itself, leaves it.
  std::int16_t shift = 0;
  std::int16_t type = CalendarState.yearType;
  std::int16_t gap = 0;
  MonthCount count = monthCountOf(anchor->firstYear);
  NewYear thisYear = newYearAt(count);
  for (std::int16_t y = anchor->firstYear;; ++y) {
    const bool leap = isLeapCycleYear(count.cycleYear);  // of y
    count = nextYearCount(count);                         // of y + 1
    const NewYear nextYear = newYearAt(count);
    gap = weekdayGapOf(thisYear.weekday, nextYear.weekday);
    type = settledYearType(y, yearTypeOfGap(leap, gap), type);
    total = static_cast<std::int16_t>(total + shift);
    shift = newYearShiftOf(y, type);
    if (y == year) break;
    thisYear = nextYear;
  }
  leaveYearTypeState(thisYear, gap, type);
  CalendarState.newYearShift = shift;
  setFromDayCount(total, day, month);  // the date of the last pass

  if (engineHooks.walkFinished != nullptr) engineHooks.walkFinished();
}

void startJewishYear(std::int16_t year) {
  CalendarState.jewishYear = year;
  CalendarState.gregYear = static_cast<std::int16_t>(year - tishriYearOffset);
  findNewYearDate(year, CalendarState.newYearDay, CalendarState.newYearMonth);
}
