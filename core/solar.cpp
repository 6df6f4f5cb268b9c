// The solar position series of the published NOAA solar calculator, each
// term with its coefficient as published (degrees, Julian centuries).
#include "core/solar.h"

#include <cmath>
#include <numbers>

namespace core {

namespace {

constexpr double julianDayOfDayZero = 1721424.5;  // day number 0 at 0:00 universal time
constexpr double julianDayOfJ2000 = 2451545.0;    // 1 January 2000, 12:00 universal time
constexpr double daysPerJulianCentury = 36525;
constexpr double minutesOfTimePerDegree = 4;      // the earth turns a degree in 4 minutes
constexpr double noonMinutes = 720;

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double degrees(double radians) { return radians * 180 / std::numbers::pi; }

double julianCenturies(UniversalMinutes moment) {
  return (moment / minutesPerDay + julianDayOfDayZero - julianDayOfJ2000) / daysPerJulianCentury;
}

struct SunPosition {
  double declination;     // degrees
  double equationOfTime;  // minutes
};

// The sun's declination and the equation of time t Julian centuries from
// J2000.0.
SunPosition sunPositionAt(double t) {
  const double meanLongitude = std::fmod(280.46646 + t * (36000.76983 + 0.0003032 * t), 360);
  const double meanAnomaly = radians(357.52911 + t * (35999.05029 - 0.0001537 * t));
  const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
  const double centre = std::sin(meanAnomaly) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                        std::sin(2 * meanAnomaly) * (0.019993 - 0.000101 * t) +
                        std::sin(3 * meanAnomaly) * 0.000289;
  // The node of the moon's orbit, for nutation and aberration.
  const double node = radians(125.04 - 1934.136 * t);
  const double apparentLongitude = radians(meanLongitude + centre - 0.00569 - 0.00478 * std::sin(node));
  const double meanObliquitySeconds = 21.448 - t * (46.8150 + t * (0.00059 - t * 0.001813));
  const double obliquity = radians(23 + (26 + meanObliquitySeconds / 60) / 60 + 0.00256 * std::cos(node));

  const double declination = std::asin(std::sin(obliquity) * std::sin(apparentLongitude));

  const double y = std::pow(std::tan(obliquity / 2), 2);
  const double l0 = radians(meanLongitude);
  const double equation = y * std::sin(2 * l0) - 2 * eccentricity * std::sin(meanAnomaly) +
                          4 * eccentricity * y * std::sin(meanAnomaly) * std::cos(2 * l0) -
                          0.5 * y * y * std::sin(4 * l0) -
                          1.25 * eccentricity * eccentricity * std::sin(2 * meanAnomaly);
  return {degrees(declination), minutesOfTimePerDegree * degrees(equation)};
}

// The moment near `estimate` at which the sun is at `depression` on the
// given side, with the sun's position taken at `estimate`.
std::optional<UniversalMinutes> momentFrom(UniversalMinutes estimate, double latitude, double longitude,
                                           DayNumber day, double depression, SunSide side) {
  const SunPosition sun = sunPositionAt(julianCenturies(estimate));
  const double lat = radians(latitude);
  const double dec = radians(sun.declination);
  const double cosHourAngle =
      (std::cos(radians(90 + depression)) - std::sin(lat) * std::sin(dec)) / (std::cos(lat) * std::cos(dec));
  if (!(std::fabs(cosHourAngle) <= 1)) return std::nullopt;  // never that high or that low today
  const double hourAngle = degrees(std::acos(cosHourAngle));
  const double fromNoon = side == SunSide::morning ? -hourAngle : hourAngle;
  return midnightOf(day) + noonMinutes - minutesOfTimePerDegree * (longitude - fromNoon) - sun.equationOfTime;
}

}  // namespace

std::optional<UniversalMinutes> sunAtDepression(double latitude, double longitude, DayNumber day,
                                                double depression, SunSide side) {
  // Two passes, as the published calculator makes them: the sun's place at
  // noon gives a first moment; its place at that moment gives the answer.
  // A third pass would move it by less than five seconds, except where the
  // sun only just reaches the angle that day (a twilight far north that
  // barely happens), where a few minutes of the sun's motion in
  // declination swing the moment by minutes.
  const UniversalMinutes noon = midnightOf(day) + noonMinutes - minutesOfTimePerDegree * longitude;
  std::optional<UniversalMinutes> first = momentFrom(noon, latitude, longitude, day, depression, side);
  if (!first) return std::nullopt;
  return momentFrom(*first, latitude, longitude, day, depression, side);
}

UniversalMinutes solarTransit(double longitude, DayNumber day) {
  // Two passes, as for sunAtDepression: the equation of time at the mean
  // noon, then at the transit it gives.
  const UniversalMinutes meanNoon = midnightOf(day) + noonMinutes - minutesOfTimePerDegree * longitude;
  const UniversalMinutes first = meanNoon - sunPositionAt(julianCenturies(meanNoon)).equationOfTime;
  return meanNoon - sunPositionAt(julianCenturies(first)).equationOfTime;
}

}  // namespace core
