#include "engine/new_year_date.h"

#include "engine/anchor_table.h"
#include "core/calendar_core.h"
#include "engine/calendar_state.h"
#include "engine/engine_hooks.h"
#include "engine/year_type.h"

void findNewYearDate(std::int16_t year, std::int16_t& day, std::int16_t& month) {
  if (engineHooks.checkYearRange != nullptr) engineHooks.checkYearRange(year);
  if (year < firstSupportedYear || year > lastSupportedYear) return;

  if (engineHooks.walkStarted != nullptr) engineHooks.walkStarted();
  const core::YearFacts facts = core::yearFacts(year);
  leaveYearTypeState(facts);
  day = facts.newYearDate.day;
  month = facts.newYearDate.month;
  if (engineHooks.walkFinished != nullptr) engineHooks.walkFinished();
}

void startJewishYear(std::int16_t year) {
  CalendarState.jewishYear = year;
  CalendarState.gregYear = static_cast<std::int16_t>(year - tishriYearOffset);
  findNewYearDate(year, CalendarState.newYearDay, CalendarState.newYearMonth);
}
