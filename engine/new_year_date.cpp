#include "engine/new_year_date.h"

#include "engine/anchor_table.h"
#include "engine/calendar_state.h"
#include "engine/engine_hooks.h"
#include "engine/year_offsets.h"
#include "engine/year_type.h"

namespace {

inline constexpr std::int16_t daysInSeptember = 30;

// A September day count as a date: beyond the 30th it runs into October.
void setFromDayCount(std::int16_t total, std::int16_t& day, std::int16_t& month) {
  if (total > daysInSeptember) {
    day = total - daysInSeptember;
    month = 10;
  } else {
    day = total;
    month = 9;
  }
}

}  // namespace

void findNewYearDate(std::int16_t year, std::int16_t& day, std::int16_t& month) {
  if (engineHooks.checkYearRange != nullptr) engineHooks.checkYearRange(year);
  const AnchorRow* anchor = findAnchor(year);
  if (anchor == nullptr) return;

  std::int16_t total = anchor->dayCount;
  day = total;
  if (engineHooks.walkStarted != nullptr) engineHooks.walkStarted();

  // total keeps counting from the start of September over the whole walk;
  // each pass adds the shift of the year before.
  std::int16_t shift = 0;
  for (std::int16_t y = anchor->firstYear; y <= year; ++y) {
    computeYearType(y);
    gregorianShift(y);
    total += shift;
    setFromDayCount(total, day, month);
    shift = CalendarState.newYearShift;
  }

  if (engineHooks.walkFinished != nullptr) engineHooks.walkFinished();
}

void startJewishYear(std::int16_t year) {
  CalendarState.jewishYear = year;
  CalendarState.gregYear = static_cast<std::int16_t>(year - tishriYearOffset);
  findNewYearDate(year, CalendarState.newYearDay, CalendarState.newYearMonth);
}
