#pragma once
// The zone in which a sunset is shown when the parameter file names a zone
// of the system's time zone database: its offset and abbreviation at the
// moment of sunset on that date, summer time included.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
