/*
 * Builds the Hebrew text of a Jewish date as numeral, month name and year; the weekday form puts
 * the day's name before that same text.
 */
#include "engine/hebrew_date_text.h"

#include "engine/hebrew_names.h"
#include "engine/hebrew_numerals.h"
#include "engine/leap_cycle.h"

namespace {

constexpr std::string_view inMonth = "ב";  // "in", joined to the month's name

}  // namespace

std::string hebrewDateText(std::int16_t year, std::int16_t slot, std::int16_t day) {
  // The leap test takes the remainder, not the year: 5784 mod 19 is 8, a leap year of the cycle.
  const bool leap = isLeapCycleYear(static_cast<std::int16_t>(year % yearsPerCycle));
  return hebrewNumeral(day) + " " + std::string(inMonth) + std::string(hebrewMonthName(slot, leap)) +
         " " + hebrewYearNumeral(year);
}

std::string hebrewDateTextWithWeekday(std::int16_t year, std::int16_t slot, std::int16_t day,
                                      std::int16_t weekday) {
  return std::string(HebrewWeekdayNames[static_cast<std::size_t>(weekday)]) + ", " +
         hebrewDateText(year, slot, day);
}
