#pragma once
// Where the sun stands, and when it stands a given angle below the
// horizon, by the solar position formulas that the U.S. National Oceanic
// and Atmospheric Administration publishes for its solar calculator (after
// Jean Meeus, Astronomical Algorithms): the sun's declination and the
// equation of time as series in Julian centuries from J2000.0, good to
// well under a minute of time for years 1583 to 3239 wherever the sun
// rises and sets.
//
// Moments are universal time, counted in minutes from 0:00 universal time
// of day number 0 (see calendar_core.h), so that differences of moments
// are plain minutes and a day's moments sort as they happen.
#include <optional>

#include "core/calendar_core.h"

namespace core {

// Minutes from 0:00 universal time of day number 0.
using UniversalMinutes = double;

inline constexpr double minutesPerDay = 1440;

// The depression of the sun's centre at the sunrise and sunset of an
// almanac: the upper limb on a level horizon, 34 minutes of arc of
// refraction and 16 of the sun's half-width.
inline constexpr double sunriseDepression = 0.833;

enum class SunSide { morning, evening };

// Returns: 0:00 universal time of day.
constexpr UniversalMinutes midnightOf(DayNumber day) { return day * minutesPerDay; }

// Preconditions: -90 <= latitude <= 90 (degrees, north positive),
// -180 <= longitude <= 180 (degrees, east positive), -90 < depression < 90
// (degrees below the horizon; negative above it), day in years 1583..3239.
// Returns: the moment on the local day of `day` (the day whose solar noon
// falls near 12:00 local mean time at that longitude) at which the sun's
// centre, rising in the morning or going down in the evening, is
// `depression` degrees below the horizon; nothing when it does not reach
// that angle that day (polar day or night, or a summer night far north or
// south that never grows that dark).
std::optional<UniversalMinutes> sunAtDepression(double latitude, double longitude, DayNumber day,
                                                double depression, SunSide side);

// Preconditions: -180 <= longitude <= 180 (degrees, east positive), day
// in years 1583..3239.
// Returns: the sun's transit (solar noon) of the local day of `day`, the
// moment it crosses the meridian: there is one every day, in polar day
// and night as well.
UniversalMinutes solarTransit(double longitude, DayNumber day);

}  // namespace core
