#include "screens/date_text.h"

#include <cstdio>

#include "core/name_tables.h"

std::string dateText(const core::GregorianDate& date) {
  char day[8];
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
