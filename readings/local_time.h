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
#include "core/clock_time.h"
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

// Returns: each moment, rounded to the nearest minute of universal time,
// on the clock of zone, in order; nothing when the zone names a zone that
// the database does not know.
std::optional<std::vector<LocalTime>> localTimesOf(const PlaceZone& zone,
                                                   std::span<const core::UniversalMinutes> moments);
