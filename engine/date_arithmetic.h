#pragma once
// Dates within one Jewish year: a Jewish date as a day offset from its
// Tishri 1, and a day offset as a Gregorian date and weekday, on the day
// numbers of the core (calendar_core.h).
#include <cstddef>
#include <cstdint>

#include "core/month_tables.h"

// Returns: whether year is a leap year of the (proleptic) Gregorian calendar.
// Every fourth year, except the century years not divisible by 400. A year
// divisible by 25 and by 4 is a century year, and divisible by 400 when it
// is divisible by 16 as well: one division and a mask instead of three
// divisions.
constexpr bool isGregorianLeap(std::int16_t year) {
  const int mask = year % 25 == 0 ? 15 : 3;  // the low bits that must be 0
  return (year & mask) == 0;
}

// Preconditions: 1 <= month <= 12.
// Returns: the days of the month in that year.
constexpr std::int16_t gregorianMonthLength(std::int16_t year, std::int16_t month) {
  return GregMonthTable[isGregorianLeap(year)][static_cast<std::size_t>(month)];
}

// Returns: whether month and day make a date of the year.
constexpr bool isValidGregorianDate(std::int16_t year, std::int16_t month, std::int16_t day) {
  return month >= 1 && month <= gregMonthCount && day >= 1 && day <= gregorianMonthLength(year, month);
}

// Preconditions: CalendarState.jewishYear and yearType describe the year;
// slotsBefore = slot - 1 (0..12) for a month slot of month_tables.h.
// Returns: the day offset of the date from Tishri 1 (which is 0). In a
// common year a date in Adar II counts as the same day of Adar.
// Sets: CalendarState.cycleYear by its leap test.
std::int16_t dayOfJewishYear(std::uint8_t slotsBefore, std::int16_t day);

// Preconditions: CalendarState.gregYear, newYearMonth, newYearDay and
// newYearWeekday describe the Jewish year of the offset (findNewYearDate);
// 0 <= offset < the year's length.
// Gives: the Gregorian year, month 1..12, day of the month, and weekday
// (0 = Sunday) of the day offset days after Tishri 1.
void dayToGregorian(std::int16_t offset, std::int16_t& year, std::int16_t& month,
                    std::int16_t& day, std::int16_t& weekday);
