// The sunset computation. The constants are the almanac's degree and hour
// values turned into radians and cut to six significant digits; their
// degree values are noted beside them.
#include "readings/sunset.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "readings/sunset_zone.h"

namespace {

constexpr double fullTurn = 6.28319;             // 24 hours
constexpr double halfTurn = 3.14159;
constexpr double quarterTurn = 1.5708;
constexpr double eveningStart = 4.71239;         // 18 hours: sunset is first sought then
constexpr double anomalyPerDay = 0.017202;       // 0.9856 degrees
constexpr double anomalyOffset = 0.0574039;      // 3.289 degrees
constexpr double centreFirstTerm = 0.0334405;    // 1.916 degrees
constexpr double centreSecondTerm = 0.000349066; // 0.020 degrees
constexpr double longitudeOffset = 4.93289;      // 282.634 degrees
constexpr double secondOfArc = 4.84814e-06;
constexpr double ascensionFactor = 0.91746;
constexpr double sinObliquity = 0.39782;
constexpr double cosSunsetZenith = -0.0145439;   // zenith 90 degrees 50 minutes
constexpr double siderealPerDay = 0.0172028;     // 0.06571 hours
constexpr double meanTimeOffset = 1.73364;       // 6.622 hours
constexpr double hoursPerRadian = 3.81972;       // 24 / 6.28319
constexpr double manyTurns = 1000 * fullTurn;     // far beyond any angle of a real place

// arcsin as the arctangent of c / sqrt(1 - c^2), exact at the ends.
double arcsine(double c) {
  if (c >= 1) return quarterTurn;
  if (c <= -1) return -quarterTurn;
  return std::atan(c / std::sqrt(1 - c * c));
}

// The sun's true longitude, nudged off an exact quarter turn so that its
// tangent exists.
double trueLongitudeAt(double approxTime) {
  double meanAnomaly = anomalyPerDay * approxTime - anomalyOffset;
  double trueLongitude = normaliseAngle(meanAnomaly + centreFirstTerm * std::sin(meanAnomaly) +
                                        centreSecondTerm * std::sin(2 * meanAnomaly) +
                                        longitudeOffset);
  double quarters = trueLongitude / quarterTurn;
  if (quarters == std::trunc(quarters)) trueLongitude += secondOfArc;
  return trueLongitude;
}

// The right ascension, in the quadrant of the true longitude.
double rightAscensionOf(double trueLongitude) {
  double rightAscension =
      std::atan(ascensionFactor * std::sin(trueLongitude) / std::cos(trueLongitude));
  if (trueLongitude > eveningStart)
    rightAscension += fullTurn;
  else if (trueLongitude > quarterTurn)
    rightAscension += halfTurn;
  return rightAscension;
}

}  // namespace

double sunDayOfYear(double year, double month, double day) {
  double n1 = std::trunc(275 * month / 9);
  double n2 = std::trunc((month + 9) / 12);
  double quarter = year / 4;
  if (quarter != std::trunc(quarter)) n2 = n2 * 2;  // a year not divisible by 4
  return n1 - n2 + day - 30;
}

double normaliseAngle(double x) {
  // A parameter line of astronomical size (a longitude of 1e20, say) gives
  // an angle from which one turn at a time would never be taken off; such
  // an angle loses its whole turns at once. Ordinary angles, a few turns at
  // most, go by the loops alone.
  if (std::fabs(x) > manyTurns) x = std::fmod(x, fullTurn);
  while (x < 0) x += fullTurn;
  while (x >= fullTurn) x -= fullTurn;
  return x;
}

namespace {

// The place's numbers as the almanac takes them: radians, longitude and
// zone west positive.
double latitudeRadians(const core::Place& place) { return place.latitude * radiansPerDegree; }
double westLongitudeRadians(const core::Place& place) { return -place.longitude * radiansPerDegree; }
double zoneOffsetRadians(const core::Place& place) { return -place.standardOffset * radiansPerHour; }

// The universal time as an angle at which the sun, going down, reaches the
// zenith whose cosine is cosZenith; nothing when it does not that day.
std::optional<double> eveningUniversalTime(const core::Place& place, std::int16_t year,
                                           std::int16_t month, std::int16_t day, double cosZenith) {
  double dayNumber = sunDayOfYear(year, month, day);
  double approxTime = dayNumber + (eveningStart + westLongitudeRadians(place)) / fullTurn;
  double trueLongitude = trueLongitudeAt(approxTime);
  double rightAscension = rightAscensionOf(trueLongitude);

  double s = sinObliquity * std::sin(trueLongitude);
  double declination = std::atan(s / std::sqrt(1 - s * s));

  double cosHourAngle = (cosZenith - std::sin(declination) * std::sin(latitudeRadians(place))) /
                        (std::cos(declination) * std::cos(latitudeRadians(place)));
  if (std::fabs(cosHourAngle) > 1) return std::nullopt;  // polar day or night
  double hourAngle = quarterTurn - arcsine(cosHourAngle);

  double localMeanTime = hourAngle + rightAscension - siderealPerDay * approxTime - meanTimeOffset;
  return localMeanTime + westLongitudeRadians(place);
}

}  // namespace

std::optional<double> sunsetUniversalTime(const core::Place& place, std::int16_t year,
                                          std::int16_t month, std::int16_t day) {
  return eveningUniversalTime(place, year, month, day, cosSunsetZenith);
}

double localHours(double universalTime, double zoneOffset) {
  return normaliseAngle(universalTime - zoneOffset) * hoursPerRadian;
}

ClockTime toClockTime(double hours) {
  double wholeHours = std::trunc(hours);
  double m = (hours - wholeHours) * 60;
  int h = static_cast<int>(wholeHours);
  int minutes = static_cast<int>(std::trunc(m));
  if (m - minutes >= 0.5) ++minutes;
  if (minutes >= 60) {
    ++h;
    minutes = 0;
  }
  h %= 24;
  const char* suffix = h >= 12 ? "pm" : "am";
  int clockHour = h % 12 == 0 ? 12 : h % 12;
  return {static_cast<std::int16_t>(clockHour), static_cast<std::int16_t>(minutes), suffix};
}

std::optional<ZonedTime> placeClock(const core::Place& place, const core::GregorianDate& date,
                                    double universalTime) {
  SunsetZone zone{zoneOffsetRadians(place), place.zoneAbbreviation};
  if (!place.zone.empty()) {
    std::optional<SunsetZone> clockZone =
        zoneAtSunset(place.zone, localHours(universalTime, 0), date.year, date.month, date.day);
    if (!clockZone) return std::nullopt;
    zone = *clockZone;
  }
  return ZonedTime{toClockTime(localHours(universalTime, zone.zoneOffset)), zone.zoneName};
}

Sunset sunsetOf(const core::Place& place, const core::GregorianDate& date) {
  std::optional<double> universalTime = sunsetUniversalTime(place, date.year, date.month, date.day);
  if (!universalTime) return {Sunset::Outcome::noSunset};
  std::optional<ZonedTime> time = placeClock(place, date, *universalTime);
  if (!time) return {Sunset::Outcome::unknownZone};
  return {Sunset::Outcome::time, *time};
}

std::string clockText(const ZonedTime& time) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d:%02d", time.clock.hour, time.clock.minutes);
  return text + std::string(time.clock.suffix) + " " + time.zoneName;
}
