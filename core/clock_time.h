#pragma once
// A moment on the clock of a place, as a value: its date and time on that
// clock and the clock's offset and name then; written in ISO 8601 for
// programs and on the 12-hour clock for people. And the arithmetic
// between the system's moments (seconds from 1 January 1970, 0:00
// universal time) and the calendar's (day numbers, universal minutes).
#include <cstdint>
#include <string>

#include "core/calendar_core.h"
#include "core/place.h"
#include "core/solar.h"

// 1 January 1970, the day the system's seconds count from.
inline constexpr core::DayNumber unixEpochDay = core::dayNumberOf(core::GregorianDate{1970, 1, 1});

// Returns: the moment universalSeconds (from 1970) in universal minutes.
constexpr core::UniversalMinutes universalMinutesOf(std::int64_t universalSeconds) {
  return core::midnightOf(unixEpochDay) + static_cast<double>(universalSeconds) / 60;
}

// Returns: the moment rounded to the nearest minute, in seconds from 1970.
std::int64_t roundedUniversalSeconds(core::UniversalMinutes moment);

// Returns: the place's standard clock minus universal time, in seconds
// (New York -18000): the clock of a place that names no zone.
std::int32_t standardSecondsEast(const core::Place& place);

// A moment on a place's clock.
struct LocalTime {
  core::GregorianDate date;    // the date on the clock
  std::int32_t secondOfDay;    // 0..86399 after midnight on the clock
  std::int32_t secondsEast;    // the clock minus universal time, then
  std::string abbreviation;    // "EDT", "IST", "LMT"
};

// Returns: the moment universalSeconds (from 1970) on a clock
// secondsEast ahead of universal time, named abbreviation.
LocalTime localTimeAt(std::int64_t universalSeconds, std::int32_t secondsEast, std::string abbreviation);

// Returns: the moment time is, in seconds from 1970.
std::int64_t universalSecondsOf(const LocalTime& time);

// Returns: the ISO 8601 date and time with the clock's offset,
// "2027-04-21T04:40:00-04:00" (seconds in the offset only where a zone's
// early history kept local mean time, "-04:56:02").
std::string isoDateTime(const LocalTime& time);

// Returns: the time on the 12-hour clock, "4:40am", rounded to the minute.
std::string twelveHourText(const LocalTime& time);
