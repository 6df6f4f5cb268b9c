#include "readings/local_time.h"

#include <cmath>

#include "platform/time_zone.h"

namespace {

constexpr std::int64_t secondsPerDay = 86400;
constexpr std::int64_t secondsPerMinute = 60;
constexpr core::DayNumber unixEpochDay = core::dayNumberOf(core::GregorianDate{1970, 1, 1});

std::int64_t unixSeconds(core::UniversalMinutes moment) {
  const auto minutes = static_cast<std::int64_t>(std::llround(moment));
  return (minutes - static_cast<std::int64_t>(unixEpochDay) * (secondsPerDay / secondsPerMinute)) *
         secondsPerMinute;
}

LocalTime onClock(std::int64_t universalSeconds, std::int32_t secondsEast, std::string abbreviation) {
  const std::int64_t local = universalSeconds + secondsEast;
  std::int64_t days = local / secondsPerDay;
  std::int64_t second = local % secondsPerDay;
  if (second < 0) {
    second += secondsPerDay;
    --days;
  }
  return LocalTime{core::gregorianDateOf(static_cast<core::DayNumber>(days + unixEpochDay)),
                   static_cast<std::int32_t>(second), secondsEast, std::move(abbreviation)};
}

}  // namespace

PlaceZone placeZoneOf(const core::Place& place) {
  return PlaceZone{place.zone, static_cast<std::int32_t>(std::lround(place.standardOffset * 3600)),
                   place.zoneAbbreviation};
}

std::optional<std::vector<LocalTime>> localTimesOf(const PlaceZone& zone,
                                                   std::span<const core::UniversalMinutes> moments) {
  std::vector<std::int64_t> seconds;
  seconds.reserve(moments.size());
  for (core::UniversalMinutes moment : moments) seconds.push_back(unixSeconds(moment));
  std::vector<LocalTime> times;
  times.reserve(moments.size());
  if (zone.timeZone.empty()) {
    for (std::int64_t second : seconds) times.push_back(onClock(second, zone.fixedSecondsEast, zone.fixedAbbreviation));
    return times;
  }
  std::optional<std::vector<ZoneClock>> clocks = zoneClocksAt(zone.timeZone, seconds);
  if (!clocks) return std::nullopt;
  for (std::size_t i = 0; i < seconds.size(); ++i)
    times.push_back(onClock(seconds[i], (*clocks)[i].secondsEast, (*clocks)[i].abbreviation));
  return times;
}
