#pragma once
// A Gregorian date as the reports write it, e.g. "Sat, Sep 16, 2023", and
// the Gregorian date of a day of the Jewish year being shown.
#include <cstdint>
#include <string>

#include "core/calendar_core.h"

struct GregorianDate {
  std::int16_t year = 0;
  std::int16_t month = 0;    // 1..12
  std::int16_t day = 0;      // 1..31
  std::int16_t weekday = 0;  // 0..6, 0 = Sunday
};

// Preconditions: CalendarState describes the Jewish year (findNewYearDate
// has run for jewishYear, and gregYear = jewishYear - 3761).
// Returns: the Gregorian date of day of the month whose slot is
// slotsBefore + 1; a day past the month's end runs on into the next one.
GregorianDate gregorianDateOf(std::uint8_t slotsBefore, std::int16_t day);

// Returns: the Gregorian date and weekday of a day number.
GregorianDate gregorianDateOfDay(core::DayNumber day);

// The same day as the engine's core value.
inline core::GregorianDate coreDateOf(const GregorianDate& date) {
  return {date.year, date.month, date.day};
}

// Weekday name, ", ", month name, a blank, the day in 2 columns, ", ", year.
std::string dateText(const GregorianDate& date);
