#pragma once
// A place on the earth for the times of its days: where it is, the clock
// it keeps and the candle-lighting and Havdalah settings its user chose.
#include <string>

#include "core/sun_settings.h"

namespace core {

struct Place {
  std::string name;      // as the user wrote it (UTF-8)
  double latitude = 0;   // decimal degrees, north positive
  double longitude = 0;  // decimal degrees, east positive
  // The zone of the system's time zone database ("America/New_York"),
  // whose clock, summer time included, shows the times; empty when the
  // place keeps the fixed standard time below all year.
  std::string zone;
  double standardOffset = 0;     // hours the standard clock is ahead of Greenwich (New York -5)
  std::string zoneAbbreviation;  // the standard clock's name ("EST")
  SunSettings settings;          // candle-lighting and Havdalah
};

}  // namespace core
