#pragma once
// A moment on the clock of a place, as a value: its date and time on that
// clock and the clock's offset and name then; written in ISO 8601 for
// programs and on the 12-hour clock for people.
#include <cstdint>
#include <string>

#include "core/calendar_core.h"

// A moment on a place's clock.
struct LocalTime {
  core::GregorianDate date;    // the date on the clock
  std::int32_t secondOfDay;    // 0..86399 after midnight on the clock
  std::int32_t secondsEast;    // the clock minus universal time, then
  std::string abbreviation;    // "EDT", "IST", "LMT"
};

// Returns: the ISO 8601 date and time with the clock's offset,
// "2027-04-21T04:40:00-04:00" (seconds in the offset only where a zone's
// early history kept local mean time, "-04:56:02").
std::string isoDateTime(const LocalTime& time);

// Returns: the time on the 12-hour clock, "4:40am", rounded to the minute.
std::string twelveHourText(const LocalTime& time);
