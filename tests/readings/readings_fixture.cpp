#include "readings_fixture.h"

#include "engine/calendar_state.h"
#include "engine/date_arithmetic.h"
#include "engine/gregorian_walk.h"
#include "engine/new_year_date.h"

std::int16_t enterGregorianDate(std::int16_t year, std::int16_t month, std::int16_t day) {
  CalendarState.jewishYear = static_cast<std::int16_t>(year + 3761);
  CalendarState.gregYear = year;
  findNewYearDate(CalendarState.jewishYear, CalendarState.newYearDay, CalendarState.newYearMonth);
  std::int16_t startYear = year;
  if (!isOnOrAfterNewYear(month, day)) {
    CalendarState.jewishYear = static_cast<std::int16_t>(year + 3760);
    CalendarState.gregYear = static_cast<std::int16_t>(year - 1);
    findNewYearDate(CalendarState.jewishYear, CalendarState.newYearDay, CalendarState.newYearMonth);
    startYear = static_cast<std::int16_t>(year - 1);
  }
  JewishDate date = walkToJewishDate(startYear, year, month, day);
  CalendarState.dayOffset = dayOfJewishYear(static_cast<std::uint8_t>(date.slot - 1), date.day);
  CalendarState.gregYear = year;
  CalendarState.enteredGregMonth = month;
  CalendarState.enteredGregDay = day;
  return date.slot;
}

unsigned char normalAttribute() { return colourAttribute(White, Blue); }
unsigned char highlightAttribute() { return colourAttribute(LightGreen, Blue); }
