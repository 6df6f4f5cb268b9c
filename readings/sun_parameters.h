#pragma once
// The sunset parameters: the place and its time zone, from the text file
// ozek.sun, one value a line; an optional sixth line names a zone of the
// system's time zone database, so that the sunset shows on the clock
// with its summer time. The file is found once at start-up (and
// created with a default place when there is none); it is read anew for
// every sunset shown, so an edit takes effect without a restart.
#include <string>
#include <string_view>

#include "readings/sun_parameter_settings.h"

struct SunParametersRecord {
  std::string placeName;  // line 1
  double latitude = 0;    // radians, north positive (line 2, degrees-minutes-seconds)
  double longitude = 0;   // radians, west positive (line 3, degrees-minutes-seconds)
  double zoneOffset = 0;  // radians at 15 degrees an hour, positive west (line 4, hours)
  std::string zoneName;   // line 5
  std::string timeZone;   // line 6 without blanks, tabs or CRs around it; empty when none
  SunSettings settings;   // the lines after the sixth
};

// Hours of a zone as an angle, at 15 degrees an hour.
inline constexpr double radiansPerHour = 0.261799;
inline constexpr double radiansPerDegree = 0.0174533;

// The values of the last readSunParameters.
extern SunParametersRecord SunParameters;

// The file that readSunParameters reads, as found at start-up.
extern std::string sunFilePath;

// At start-up: finds ozek.sun in the current directory or along the
// search path; when there is none, says so, waits for a key and creates
// the default file in the current directory, as a new file only (a link
// of that name is never written through). A default file that cannot be
// made ends the program with status 1 (stopOnFileError).
void loadSunParameters();

// Reads the six lines of sunFilePath from the start into SunParameters,
// and the settings after them; missing lines read as empty.
// Returns: 0, or the error number when the file cannot be opened or read,
// LineTooLong for a line of more than 4096 bytes (SunParameters is then
// left as it was).
int readSunParameters();

// A number of a parameter line: optional leading blanks, an optional sign,
// digits with an optional decimal point and fraction, an optional exponent.
// Anything else (an empty line, other text, anything after the number,
// a trailing blank included) reads as 0.
double readParameterNumber(std::string_view line);

// v in degrees-minutes-seconds notation (40.4530 is 40 degrees 45 minutes
// 30 seconds) as decimal degrees with the same sign.
double dmsToDegrees(double v);
