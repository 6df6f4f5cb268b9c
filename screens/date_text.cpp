#include "screens/date_text.h"

#include <cstdio>

#include "engine/date_arithmetic.h"
#include "core/name_tables.h"

GregorianDate gregorianDateOf(std::uint8_t slotsBefore, std::int16_t day) {
  GregorianDate date;
  dayToGregorian(dayOfJewishYear(slotsBefore, day), date.year, date.month, date.day,
                 date.weekday);
  return date;
}

GregorianDate gregorianDateOfDay(core::DayNumber day) {
  const core::GregorianDate date = core::gregorianDateOf(day);
  return {date.year, date.month, date.day, core::weekdayOf(day)};
}

std::string dateText(const GregorianDate& date) {
  char day[8];
  std::snprintf(day, sizeof day, "%2d", date.day);
  std::string text(WeekdayNames[date.weekday]);
  text += ", ";
  text += GregMonthNames[date.month];
  text += ' ';
  text += day;
  text += ", ";
  text += std::to_string(date.year);
  return text;
}
