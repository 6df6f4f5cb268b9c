#pragma once
// The Gregorian calendar's leap years, month lengths and valid dates.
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
