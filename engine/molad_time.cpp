/*
 * Adds and compares times of the week field by field.
 */
#include "engine/molad_time.h"

MoladTime addMoladTime(const MoladTime& a, const MoladTime& b) {
  // Carries run from the smallest field up, so each line needs the one before. Sunday 23:11 and 6
  // parts plus 4 days 8:48 and 12 parts gives p = 18, m = 60, h = 32, d = 5: Friday 8:00.
  const std::int16_t p = a.part + b.part;                                  // [0, 34]
  const std::int16_t m = a.minute + b.minute + p / partsPerMinute;         // [0, 119]
  const std::int16_t h = a.hour + b.hour + m / minutesPerHour;             // [0, 47]
  const std::int16_t d = a.weekday + b.weekday + h / hoursPerDay;          // [0, 13]
  MoladTime sum;
  sum.part = p % partsPerMinute;
  sum.minute = m % minutesPerHour;
  sum.hour = h % hoursPerDay;
  sum.weekday = d % daysPerWeek;
  return sum;
}

bool operator==(const MoladTime& a, const MoladTime& b) {
  return a.weekday == b.weekday && a.hour == b.hour && a.minute == b.minute &&
         a.part == b.part;
}
