#include "readings/local_time.h"

#include <cmath>
#include <cstdio>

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

std::string isoDateTime(const LocalTime& time) {
  const std::int32_t offset = time.secondsEast < 0 ? -time.secondsEast : time.secondsEast;
  char text[48];
  int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", time.date.year,
                             time.date.month, time.date.day, time.secondOfDay / 3600, time.secondOfDay / 60 % 60,
                             time.secondOfDay % 60, time.secondsEast < 0 ? '-' : '+', offset / 3600,
                             offset / 60 % 60);
  if (offset % 60 != 0) std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), ":%02d", offset % 60);
  return text;
}

std::string twelveHourText(const LocalTime& time) {
  const std::int32_t minuteOfDay = (time.secondOfDay + 30) / 60 % 1440;
  const std::int32_t hour = minuteOfDay / 60;
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d%s", hour % 12 == 0 ? 12 : hour % 12, minuteOfDay % 60,
                hour >= 12 ? "pm" : "am");
  return text;
}
