// The zone's clock at a sunset. The sunset is computed for a local date,
// but its universal time of day may belong to the universal day before or
// after (a summer evening in America is already the next day at
// Greenwich): the moment taken is the one that falls on the entered date
// by the zone's own clock, so that a change of clocks in the night before
// counts on the right side.
#include "readings/sunset_zone.h"

#include "platform/time_zone.h"
#include "readings/sun_parameters.h"

namespace {

constexpr std::int64_t secondsPerDay = 86400;
constexpr double secondsPerHour = 3600;

bool fallsOn(const ZoneClock& clock, std::int16_t year, std::int16_t month, std::int16_t day) {
  return clock.year == year && clock.month == month && clock.day == day;
}

SunsetZone sunsetZoneOf(const ZoneClock& clock) {
  return SunsetZone{-clock.secondsEast / secondsPerHour * radiansPerHour, clock.abbreviation};
}

}  // namespace

std::optional<SunsetZone> zoneAtSunset(std::string_view zone, double universalHours,
                                       std::int16_t year, std::int16_t month, std::int16_t day) {
  std::int64_t sameDay =
      universalMidnight(year, month, day) + static_cast<std::int64_t>(universalHours * secondsPerHour);
  std::optional<ZoneClock> onSameDay;
  for (std::int64_t shift : {std::int64_t{0}, secondsPerDay, -secondsPerDay}) {
    std::optional<ZoneClock> clock = zoneClockAt(zone, sameDay + shift);
    if (!clock) return std::nullopt;
    if (fallsOn(*clock, year, month, day)) return sunsetZoneOf(*clock);
    if (shift == 0) onSameDay = clock;
  }
  return sunsetZoneOf(*onSameDay);  // no moment falls on the date by the zone's clock
}
