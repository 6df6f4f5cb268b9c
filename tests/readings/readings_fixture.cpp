/*
 * Loads a Gregorian date into the shared CalendarState, where each call overwrites the last one's
 * date, and builds two text attributes on blue.
 */
#include "readings_fixture.h"

#include "engine/calendar_state.h"
#include "engine/date_arithmetic.h"
#include "engine/gregorian_walk.h"
#include "engine/new_year_date.h"

std::int16_t enterGregorianDate(std::int16_t year, std::int16_t month, std::int16_t day) {
  const std::int16_t startYear = findJewishYearOfDate(year, month, day);
  JewishDate date = walkToJewishDate(startYear, year, month, day);
  // Slots count from 1, so slot - 1 is the number of months before this one: 0 in Tishri.
  CalendarState.dayOffset = dayOfJewishYear(static_cast<std::uint8_t>(date.slot - 1), date.day);
  CalendarState.gregYear = year;
  CalendarState.enteredGregMonth = month;
  CalendarState.enteredGregDay = day;
  return date.slot;
}

unsigned char normalAttribute() { return colourAttribute(White, Blue); }
unsigned char highlightAttribute() { return colourAttribute(LightGreen, Blue); }
