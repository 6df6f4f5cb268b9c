#pragma once
// The calendar as pure functions on day numbers: a Gregorian date, a
// Jewish date and the facts of a Jewish year, each computed in closed
// form from the rules, with no walk, no global state and no I/O.
//
// A day number counts days in the proleptic Gregorian calendar with
// 1 January of year 1 as day 1 (so day 0 was a Sunday, and a day number
// mod 7 is its weekday, 0 = Sunday). Every conversion between calendars
// goes through it: to a day number, then from a day number.
//
// Jewish months are the month slots of month_tables.h (1 Tishri ... 6 Adar
// (Adar I), 7 Adar II, 8 Nisan ... 13 Elul); year types 1..6 are Deficient,
// Normal, Full and the same three of a leap year.
#include <array>
#include <cstdint>

#include "core/molad_time.h"
#include "core/month_tables.h"

namespace core {

using DayNumber = std::int32_t;

struct GregorianDate {
  std::int16_t year = 0;
  std::int16_t month = 0;  // 1..12
  std::int16_t day = 0;    // 1..31
  friend bool operator==(const GregorianDate&, const GregorianDate&) = default;
};

struct JewishDate {
  std::int16_t year = 0;
  std::int16_t slot = 0;  // 1..13; 7 (Adar II) only in a leap year
  std::int16_t day = 0;   // 1..30
  friend bool operator==(const JewishDate&, const JewishDate&) = default;
};

// What a Jewish year is: where it begins, how long it is, and its kind.
struct YearFacts {
  std::int16_t year = 0;
  DayNumber newYear = 0;              // day number of Tishri 1
  std::int16_t newYearWeekday = 0;    // 0..6, 0 = Sunday
  GregorianDate newYearDate;          // Gregorian date of Tishri 1
  std::int16_t yearType = 0;          // 1..6
  std::int16_t length = 0;            // 353..355 or 383..385 days
  bool leap = false;
};

// Returns: the weekday of a day number, 0 = Sunday .. 6 = Saturday.
constexpr std::int16_t weekdayOf(DayNumber day) {
  return static_cast<std::int16_t>(((day % 7) + 7) % 7);
}

// Returns: whether year is a leap year of the 19-year cycle (years 3, 6,
// 8, 11, 14, 17 and 19 of each cycle, leapYearSet of leap_cycle.h).
// Preconditions: year >= 1.
bool isLeapYear(std::int32_t year);

// Preconditions: the date is a valid proleptic Gregorian date, year >= 1.
// Returns: its day number (the days_from_civil algorithm, shifted so that
// 1 January of year 1 is day 1). The years are counted from 1 March, so
// that a leap day ends its year; nothing is negative, so all of it is
// unsigned arithmetic.
constexpr DayNumber dayNumberOf(const GregorianDate& date) {
  const auto month = static_cast<std::uint32_t>(date.month);
  const std::uint32_t y = static_cast<std::uint32_t>(date.year) - (month <= 2);  // [0, 32767]
  const std::uint32_t era = y / 400;
  const std::uint32_t yearOfEra = y - era * 400;                                  // [0, 399]
  const std::uint32_t monthFromMarch = month > 2 ? month - 3 : month + 9;         // [0, 11]
  const std::uint32_t dayOfYear =
      (153 * monthFromMarch + 2) / 5 + static_cast<std::uint32_t>(date.day) - 1;  // [0, 365]
  const std::uint32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;  // [0, 146096]
  return static_cast<DayNumber>(era * 146097 + dayOfEra) - 305;  // 1 March of year 0 is day -305
}

// Preconditions: day >= 1.
// Returns: the Gregorian date of a day number (civil_from_days).
constexpr GregorianDate gregorianDateOf(DayNumber day) {
  const auto z = static_cast<std::uint32_t>(day + 305);                           // days from 1 March of year 0
  const std::uint32_t era = z / 146097;
  const std::uint32_t dayOfEra = z - era * 146097;                                // [0, 146096]
  const std::uint32_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
  const std::uint32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // [0, 365]
  const std::uint32_t monthFromMarch = (5 * dayOfYear + 2) / 153;                 // [0, 11]
  const std::uint32_t monthDay = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;  // [1, 31]
  const std::uint32_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;  // [1, 12]
  const std::uint32_t year = yearOfEra + era * 400 + (month <= 2);
  return {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
          static_cast<std::int16_t>(monthDay)};
}

static_assert(dayNumberOf({1, 1, 1}) == 1 && gregorianDateOf(1) == GregorianDate{1, 1, 1});
static_assert(weekdayOf(dayNumberOf({1988, 4, 2})) == 6);  // a Saturday

// Preconditions: 1 <= year <= 32767.
// Returns: the day number of Tishri 1 of the year: the day of its molad of
// Tishri, moved on by the postponement rules.
DayNumber newYearDay(std::int16_t year);

// Preconditions: 1 <= year <= 32767.
// Returns: the molad of Tishri of the year, as a time of the week.
MoladTime moladOf(std::int16_t year);

// Preconditions: 1 <= year <= 32766.
// Returns: the facts of the year, from its Tishri 1 and the next one.
YearFacts yearFacts(std::int16_t year);

// The days from Tishri 1 to the first of each month slot, by year type:
// slotStart[yearType][slot]. Adar II of a common year starts where Nisan
// does (it has no days).
inline constexpr std::array<std::array<std::int16_t, 15>, 7> slotStart = [] {
  std::array<std::array<std::int16_t, 15>, 7> table{};
  for (std::size_t type = 1; type < table.size(); ++type)
    for (std::size_t slot = 1; slot <= 14; ++slot)
      table[type][slot] = static_cast<std::int16_t>(table[type][slot - 1] +
                                                    (slot > 1 ? MonthLengthTable[type][slot - 1] : 0));
  return table;
}();

// Preconditions: 1 <= yearType <= 6, 1 <= slot <= 13, day >= 1.
// Returns: the days from Tishri 1 to the date. In a common year a date in
// Adar II counts as the same day of Adar; a day past the month's end runs
// on into the next month.
constexpr std::int16_t dayOfYear(std::int16_t yearType, std::int16_t slot, std::int16_t day) {
  const bool leap = yearType >= 4;
  if (!leap && slot == adarIISlot) slot = adarSlot;
  return static_cast<std::int16_t>(slotStart[static_cast<std::size_t>(yearType)][static_cast<std::size_t>(slot)] +
                                   day - 1);
}

// Preconditions: 1 <= yearType <= 6, 0 <= offset < the year's length.
// Returns: the month slot and day of the date offset days after Tishri 1
// (year left 0).
JewishDate dateInYear(std::int16_t yearType, std::int16_t offset);

// Preconditions: 1 <= year <= 32766; the slot and day are a date of it
// (see dayOfYear).
// Returns: the day number of the Jewish date.
DayNumber dayNumberOf(const JewishDate& date);

// Preconditions: day lies in a Jewish year from 1 to 32766.
// Returns: the Jewish date of a day number.
JewishDate jewishDateOf(DayNumber day);

}  // namespace core
