#pragma once
// The time of sunset on a Gregorian date at the place of the
// sunset parameter file, after the Almanac for Computers (U.S. Naval
// Observatory) for the official zenith of 90 degrees 50 minutes, worked in
// radians: a full turn of 6.28319 stands for 24 hours. The time is local
// standard time of the file's fixed zone, unless the file names a zone of
// the system's time zone database: then it is that zone's clock time.
#include <cstdint>
#include <optional>
#include <string>

#include "core/calendar_core.h"
#include "core/place.h"
#include "readings/sun_parameters.h"

// Returns: the day of the Gregorian year as the sunset reckons it, 1 for
// January 1 (core::dayOfYear counts the days of a Jewish year). Only
// divisibility by 4 makes a leap year here, so 1 March 2100 is day 61.
double sunDayOfYear(double year, double month, double day);

// Returns: x brought into 0 up to 6.28319 by whole turns, also when x is
// so large that a damaged parameter file must have given it.
double normaliseAngle(double x);

// Returns: the universal time of sunset as an angle (not brought into one
// turn), or nothing when the sun does not reach the sunset zenith that day
// at that place. place.standardOffset plays no part.
std::optional<double> sunsetUniversalTime(const core::Place& place, std::int16_t year,
                                          std::int16_t month, std::int16_t day);

// Returns: the hours (0 up to 24) on the clock of a zone zoneOffset
// radians behind Greenwich at the universal time given as an angle.
double localHours(double universalTime, double zoneOffset);

// A time of day on the 12-hour clock.
struct ClockTime {
  std::int16_t hour;     // 1..12
  std::int16_t minutes;  // 0..59
  const char* suffix;    // "am" or "pm"
};
// Returns: hours rounded to the nearest minute, a minute of 60 carried
// into the hour; noon is 12pm and midnight 12am.
ClockTime toClockTime(double hours);

// A time on the clock of a place, with the zone's name ("EST", "EDT").
struct ZonedTime {
  ClockTime clock;
  std::string zoneName;
};

// Returns: the universal time universalTime (an angle, as
// sunsetUniversalTime gives it) of the local date on the clock of the
// place: the zone named on its sixth line, summer time included, or else
// the fixed zone of lines 4 and 5; nothing when the sixth line names a
// zone that the time zone database does not know.
std::optional<ZonedTime> placeClock(const core::Place& place, const core::GregorianDate& date,
                                    double universalTime);

// The sunset of a date at a place, as the result box shows it.
struct Sunset {
  enum class Outcome {
    time,         // the sun sets: `time` holds when
    noSunset,     // polar day or night: nothing is shown
    unknownZone,  // the sixth line names a zone the database does not know
  };
  Outcome outcome = Outcome::noSunset;
  ZonedTime time{};
};

// Preconditions: date is a valid Gregorian date.
// Returns: the sunset of date at place.
Sunset sunsetOf(const core::Place& place, const core::GregorianDate& date);

// Returns: the time as the sunset line writes it: the hour right-aligned
// in 2 columns, ":", the minutes in 2 digits, "am" or "pm", a blank and
// the zone's name (" 4:31pm EST").
std::string clockText(const ZonedTime& time);
