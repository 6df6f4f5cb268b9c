/*
 * Puts universal moments on a place's clock, either by one fixed offset or by the offset the zone
 * database gives for each moment. The results keep the order and number of the moments, so callers
 * can pair them by index.
 */
#include "readings/local_time.h"

#include "platform/time_zone.h"

PlaceZone placeZoneOf(const core::Place& place) {
  return PlaceZone{place.zone, standardSecondsEast(place), place.zoneAbbreviation};
}

std::optional<std::vector<LocalTime>> localTimesOf(const PlaceZone& zone,
                                                   std::span<const core::UniversalMinutes> moments) {
  std::vector<std::int64_t> seconds;
  seconds.reserve(moments.size());
  // Rounded before the zone is asked, so that the offset is the one in force at the minute shown.
  for (core::UniversalMinutes moment : moments) seconds.push_back(roundedUniversalSeconds(moment));
  std::vector<LocalTime> times;
  times.reserve(moments.size());
  // The fixed zone needs no database, so this path always gives a result.
  if (zone.timeZone.empty()) {
    for (std::int64_t second : seconds) times.push_back(localTimeAt(second, zone.fixedSecondsEast, zone.fixedAbbreviation));
    return times;
  }
  std::optional<std::vector<ZoneClock>> clocks = zoneClocksAt(zone.timeZone, seconds);
  if (!clocks) return std::nullopt;
  for (std::size_t i = 0; i < seconds.size(); ++i)
    times.push_back(localTimeAt(seconds[i], (*clocks)[i].secondsEast, (*clocks)[i].abbreviation));
  return times;
}
