#pragma once
// The zone in which a sunset is shown when the parameter file names a zone
// of the system's time zone database: its offset and abbreviation at the
// moment of sunset on that date, summer time included.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "readings/sun_parameters.h"

struct SunsetZone {
  double zoneOffset;     // radians at 15 degrees an hour, positive west
  std::string zoneName;  // "EDT", "IST", "AEST", ...
};

// universalHours: the universal time of day of the sunset (0 up to 24)
// whose local date is year-month-day.
// Returns: the clock of zone at that sunset, or nothing when the database
// does not know the zone (or the name is not a plain zone name).
std::optional<SunsetZone> zoneAtSunset(std::string_view zone, double universalHours,
                                       std::int16_t year, std::int16_t month, std::int16_t day);

// universalTime: a moment of the evening of year-month-day, as an angle
// (see sunset.h).
// Returns: the clock on which place shows that moment: the fixed zone of
// lines 4 and 5, or the zone the sixth line names, summer time included;
// nothing when the database does not know that zone.
std::optional<SunsetZone> clockZoneOf(const SunParametersRecord& place, double universalTime,
                                      std::int16_t year, std::int16_t month, std::int16_t day);
