/*
 * Joins entries of the name tables with the numbers of a date. Month, slot and weekday index those
 * tables unchecked, so callers must pass a valid date.
 */
#include "screens/date_text.h"

#include <cstdio>

#include "core/name_tables.h"

std::string dateText(const core::GregorianDate& date) {
  char day[8];
  // Pads a one-digit day with a blank, so day 5 gives "Sep  5, 2023" and the year keeps its column
  // in a list.
  std::snprintf(day, sizeof day, "%2d", date.day);
  std::string text(WeekdayNames[static_cast<std::size_t>(core::weekdayOf(core::dayNumberOf(date)))]);
  text += ", ";
  text += GregMonthNames[static_cast<std::size_t>(date.month)];
  text += ' ';
  text += day;
  text += ", ";
  text += std::to_string(date.year);
  return text;
}

std::string monthDayYearText(const core::GregorianDate& date) {
  return std::string(GregMonthNames[static_cast<std::size_t>(date.month)]) + " " + std::to_string(date.day) +
         ", " + std::to_string(date.year);
}

std::string jewishDateLine(core::DayNumber day) {
  const core::JewishDate date = core::jewishDateOf(day);
  // The weekday comes from the day number, since the Jewish date is used only for its slot, day
  // and year.
  return std::string(WeekdayNames[static_cast<std::size_t>(core::weekdayOf(day))]) + ", " +
         std::string(JewishMonthNames[static_cast<std::size_t>(date.slot)]) + " " + std::to_string(date.day) +
         ", " + std::to_string(date.year);
}
