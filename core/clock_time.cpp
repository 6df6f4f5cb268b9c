/*
 * Turns seconds from 1970 into a LocalTime and back, and writes a LocalTime as text. The offset is
 * added on the way in and subtracted on the way out, so the two conversions undo each other. The
 * text functions apply no offset: they print the clock fields as they stand.
 */
#include "core/clock_time.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr std::int64_t secondsPerDay = 86400;
constexpr std::int64_t secondsPerMinute = 60;

}  // namespace

std::int64_t roundedUniversalSeconds(core::UniversalMinutes moment) {
  const auto minutes = static_cast<std::int64_t>(std::llround(moment));
  return (minutes - static_cast<std::int64_t>(unixEpochDay) * (secondsPerDay / secondsPerMinute)) *
         secondsPerMinute;
}

std::int32_t standardSecondsEast(const core::Place& place) {
  return static_cast<std::int32_t>(std::lround(place.standardOffset * 3600));
}

LocalTime localTimeAt(std::int64_t universalSeconds, std::int32_t secondsEast, std::string abbreviation) {
  const std::int64_t local = universalSeconds + secondsEast;
  std::int64_t days = local / secondsPerDay;
  std::int64_t second = local % secondsPerDay;
  // Division truncates toward zero, so a moment before 1970 can leave a negative remainder. Local
  // second -1 gives day 0 and second -1, which becomes day -1 and second 86399.
  if (second < 0) {
    second += secondsPerDay;
    --days;
  }
  return LocalTime{core::gregorianDateOf(static_cast<core::DayNumber>(days + unixEpochDay)),
                   static_cast<std::int32_t>(second), secondsEast, std::move(abbreviation)};
}

std::int64_t universalSecondsOf(const LocalTime& time) {
  const core::DayNumber days = core::dayNumberOf(time.date) - unixEpochDay;
  return static_cast<std::int64_t>(days) * secondsPerDay + time.secondOfDay - time.secondsEast;
}

std::string isoDateTime(const LocalTime& time) {
  // The sign is printed separately, so the fields are taken from the magnitude.
  const std::int32_t offset = time.secondsEast < 0 ? -time.secondsEast : time.secondsEast;
  char text[48];
  int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", time.date.year,
                             time.date.month, time.date.day, time.secondOfDay / 3600, time.secondOfDay / 60 % 60,
                             time.secondOfDay % 60, time.secondsEast < 0 ? '-' : '+', offset / 3600,
                             offset / 60 % 60);
  // Writing starts on the first text's terminating null, so the seconds extend it.
  if (offset % 60 != 0) std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), ":%02d", offset % 60);
  return text;
}

std::string twelveHourText(const LocalTime& time) {
  // Half a minute rounds up, and the remainder wraps 23:59:30 to minute 0, printed as 12:00am.
  const std::int32_t minuteOfDay = (time.secondOfDay + 30) / 60 % 1440;
  const std::int32_t hour = minuteOfDay / 60;
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d%s", hour % 12 == 0 ? 12 : hour % 12, minuteOfDay % 60,
                hour >= 12 ? "pm" : "am");
  return text;
}
