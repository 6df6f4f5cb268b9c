#pragma once
// Moments of universal time on the clock of a place: the zone of the
// system's time zone database that the sixth line of ozek.sun names,
// summer time included, or else the fixed standard time of lines 4 and 5.
// Times are given to the minute, as calendars print them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/calendar_core.h"
#include "core/place.h"
#include "core/solar.h"

// The clock a place keeps.
struct PlaceZone {
  std::string timeZone;            // a zone of the database; empty for the fixed zone
  std::int32_t fixedSecondsEast;   // the fixed zone: its clock minus universal time
  std::string fixedAbbreviation;   // the fixed zone's name, "EST"
};

// Returns: the clock of place.
PlaceZone placeZoneOf(const core::Place& place);

// A moment on a place's clock.
struct LocalTime {
  core::GregorianDate date;    // the date on the clock
  std::int32_t secondOfDay;    // 0..86399 after midnight on the clock
  std::int32_t secondsEast;    // the clock minus universal time, then
  std::string abbreviation;    // "EDT", "IST", "LMT"
};

// Returns: each moment, rounded to the nearest minute of universal time,
// on the clock of zone, in order; nothing when the zone names a zone that
// the database does not know.
std::optional<std::vector<LocalTime>> localTimesOf(const PlaceZone& zone,
                                                   std::span<const core::UniversalMinutes> moments);

// Returns: the ISO 8601 date and time with the clock's offset,
// "2027-04-21T04:40:00-04:00" (seconds in the offset only where a zone's
// early history kept local mean time, "-04:56:02").
std::string isoDateTime(const LocalTime& time);

// Returns: the time on the 12-hour clock, "4:40am", rounded to the minute.
std::string twelveHourText(const LocalTime& time);
