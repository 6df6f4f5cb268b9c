#include "core/clock_time.h"

#include <cstdio>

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
