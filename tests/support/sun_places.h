#pragma once
// Places and moments for the tests of the sun's times: the places of the
// reference tables, and a universal time written as ISO text turned into
// the core's moment.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "core/calendar_core.h"
#include "core/solar.h"

namespace sun_places {

struct Place {
  const char* name;
  double latitude;   // degrees, north positive
  double longitude;  // degrees, east positive
};

constexpr Place newYork{"New York", 40.7128, -74.006};
constexpr Place jerusalem{"Jerusalem", 31.778, 35.235};
constexpr Place sydney{"Sydney", -33.8688, 151.2093};
constexpr Place quito{"Quito", -0.1807, -78.4678};
constexpr Place reykjavik{"Reykjavik", 64.1466, -21.9426};
constexpr Place rovaniemi{"Rovaniemi", 66.5039, 25.7294};  // on the polar circle
constexpr Place tromso{"Tromso", 69.6492, 18.9553};        // polar day and night
constexpr Place ushuaia{"Ushuaia", -54.8019, -68.303};

// "2027-03-14T06:30:10" universal time as a moment.
inline core::UniversalMinutes momentOf(const char* text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  EXPECT_EQ(std::sscanf(text, "%d-%d-%dT%d:%d:%d", &year, &month, &day, &hour, &minute, &second), 6) << text;
  const core::GregorianDate date{static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                                 static_cast<std::int16_t>(day)};
  return core::midnightOf(core::dayNumberOf(date)) + hour * 60 + minute + second / 60.0;
}

}  // namespace sun_places
