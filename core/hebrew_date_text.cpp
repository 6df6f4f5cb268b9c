/*
 * Joins the numeral, month and year texts with spaces.
 */
#include "core/hebrew_date_text.h"

#include "core/hebrew_names.h"
#include "core/hebrew_numerals.h"

namespace {

constexpr std::string_view inMonth = "ב";  // "in", joined to the month's name

}  // namespace

std::string hebrewDateText(const core::JewishDate& date) {
  // The year decides the leap flag, without which slot 6 could not be told apart as plain Adar or
  // Adar I. The preposition takes no space after it.
  return hebrewNumeral(date.day) + " " + std::string(inMonth) +
         std::string(hebrewMonthName(date.slot, core::isLeapYear(date.year))) + " " +
         hebrewYearNumeral(date.year);
}

std::string hebrewDateTextWithWeekday(const core::JewishDate& date, std::int16_t weekday) {
  return std::string(HebrewWeekdayNames[static_cast<std::size_t>(weekday)]) + ", " + hebrewDateText(date);
}
