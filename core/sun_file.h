#pragma once
// The text of the sunset file ozek.sun as a place, and a place as that
// text. The file holds one value a line:
//   1  the place's name
//   2  latitude, north positive, in degrees.minutes (40.45 is 40 degrees
//      45 minutes, 40.4530 adds 30 seconds), or decimal degrees with a
//      hemisphere letter (40.7128N)
//   3  longitude, WEST positive, in degrees.minutes, or decimal degrees
//      with a letter (74.0060W)
//   4  the standard clock's hours behind Greenwich, west positive (5, -5.5)
//   5  the standard clock's name ("EST")
//   6  optionally a zone of the time zone database ("America/New_York")
//   7... the candle-lighting and Havdalah settings (sun_settings.h)
// A number line that is not a number reads as 0, as it always has; a
// line that is a number but cannot be meant (minutes of 60 or more, a
// latitude beyond 90 degrees, a longitude on the far side of Greenwich
// from its zone) is a problem of the file, and no time is worked out
// from it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/place.h"
#include "core/sun_settings.h"

namespace core {

// The file's name, as messages write it.
inline constexpr std::string_view sunFileName = "ozek.sun";

// The lines of the file that are read: the six values and the settings.
inline constexpr std::size_t sunFileLines = 6 + settingLineLimit;

// A line of the file longer than this stops the reading (the file is not
// one of ours): its rest, perhaps gigabytes without a line end, is never
// read.
inline constexpr std::size_t sunLineLimit = 4096;

struct SunFileReading {
  Place place;  // the lines as read; the numbers of a line with a problem as read too
  // The first line that cannot be meant, as a message naming the file,
  // the line and the form expected ("ozek.sun line 2: 40.7128 is not
  // degrees.minutes: write 40.42 for 40 degrees 42 minutes, or
  // 40.7128N"). When it is set, no sunset is worked out from the place.
  std::optional<std::string> problem;
  // The lines after the sixth as they were written, for a new file that
  // keeps them.
  std::vector<std::string> settingLines;
};

// lines: the file's lines without their line ends, in order; the first
// six are the values (missing ones read as empty), the rest, up to
// sunFileLines, the settings; any after them are passed over.
SunFileReading sunFileOf(const std::vector<std::string>& lines);

// Returns: the text of an ozek.sun for place: its five lines in the
// file's own form (degrees.minutes with seconds where they count, west
// positive, the standard hours behind Greenwich), its zone line, and
// after them settingLines as given; each line ends in "\n".
std::string sunFileText(const Place& place, const std::vector<std::string>& settingLines);

// The file written when there is none: New York, 40 degrees 45 minutes
// north, 73 degrees 59 minutes west, five hours behind Greenwich, EST.
std::string defaultSunFileText();

// A number of a parameter line: optional leading blanks, an optional sign,
// digits with an optional decimal point and fraction, an optional exponent.
// Anything else (an empty line, other text, anything after the number,
// a trailing blank included) reads as 0.
double readParameterNumber(std::string_view line);

// v in degrees-minutes-seconds notation (40.4530 is 40 degrees 45 minutes
// 30 seconds) as decimal degrees with the same sign.
double dmsToDegrees(double v);

// Returns: decimal degrees in the file's degrees.minutes notation, to the
// nearest second: 40.7128 as "40.4246", -33.8688 as "-33.5208", 40.75 as
// "40.45".
std::string degreesMinutesText(double degrees);

}  // namespace core
