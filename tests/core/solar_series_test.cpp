// The moment the setting sun reaches a depression below the horizon, by
// the solar calculator, against a second, simpler solar position: the
// Fourier series of the sun's declination and of the equation of time
// (Spencer, 1971, as the U.S. National Oceanic and Atmospheric
// Administration gives them), which strays from the full formulas by up
// to two and a half minutes of time in the evening twilight. Every third
// day of two years, at places north and south.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/calendar_core.h"
#include "core/solar.h"

namespace {

constexpr double pi = 3.14159265358979;
constexpr double degree = pi / 180;

struct Place {
  const char* name;
  double latitude, longitudeWest;  // degrees
};

const Place places[] = {
    {"New York", 40.75, 73.98}, {"Jerusalem", 31.78, -35.22}, {"Sydney", -33.87, -151.22},
    {"Buenos Aires", -34.6, 58.38}, {"Quito", -0.18, 78.47},
};

// The universal minutes after midnight at which the sun, going down, is
// depression degrees below the horizon (its centre, refraction aside);
// nothing when it does not go down that far.
std::optional<double> referenceDuskMinutes(const Place& place, int dayOfYear, double depression) {
  double minutes = 18 * 60 + place.longitudeWest * 4;  // a first guess, refined twice
  for (int round = 0; round < 3; ++round) {
    const double gamma = 2 * pi / 365 * (dayOfYear - 1 + (minutes / 60 - 12) / 24);
    const double equationOfTime =
        229.18 * (0.000075 + 0.001868 * std::cos(gamma) - 0.032077 * std::sin(gamma) -
                  0.014615 * std::cos(2 * gamma) - 0.040849 * std::sin(2 * gamma));
    const double declination = 0.006918 - 0.399912 * std::cos(gamma) + 0.070257 * std::sin(gamma) -
                               0.006758 * std::cos(2 * gamma) + 0.000907 * std::sin(2 * gamma) -
                               0.002697 * std::cos(3 * gamma) + 0.00148 * std::sin(3 * gamma);
    const double latitude = place.latitude * degree;
    const double cosHourAngle = (std::cos((90 + depression) * degree) -
                                 std::sin(latitude) * std::sin(declination)) /
                                (std::cos(latitude) * std::cos(declination));
    if (std::fabs(cosHourAngle) > 1) return std::nullopt;
    const double hourAngle = std::acos(cosHourAngle) / degree;
    minutes = 720 + 4 * (place.longitudeWest + hourAngle) - equationOfTime;
  }
  return minutes;
}

TEST(SolarSeries, TheEveningSunFollowsTheSeriesThroughTwoYears) {
  const double depressions[] = {6, 7.083, 8.5, 16.1};
  const core::DayNumber first = core::dayNumberOf(core::GregorianDate{2024, 1, 1});
  for (const Place& place : places) {
    for (double depression : depressions) {
      for (core::DayNumber day = first; day < first + 731; day += 3) {
        const core::GregorianDate date = core::gregorianDateOf(day);
        const int dayOfYear = day - core::dayNumberOf(core::GregorianDate{date.year, 1, 1}) + 1;
        std::optional<double> reference = referenceDuskMinutes(place, dayOfYear, depression);
        std::optional<core::UniversalMinutes> dusk =
            core::sunAtDepression(place.latitude, -place.longitudeWest, day, depression, core::SunSide::evening);
        ASSERT_EQ(dusk.has_value(), reference.has_value()) << place.name << " " << depression << " " << day;
        if (!dusk) continue;
        double minutes = *dusk - core::midnightOf(day);
        double difference = std::remainder(minutes - *reference, 24 * 60);
        EXPECT_LE(std::fabs(difference), 3) << place.name << " " << depression << " degrees, "
                                            << date.year << "-" << date.month << "-" << date.day;
      }
    }
  }
}

// Far north in June the sun stays above 8.5 degrees below the horizon all
// night although it sets: Havdalah by degrees has no time there.
TEST(SolarSeries, NoDuskWhereTheSummerNightStaysLight) {
  auto dusk = [](core::GregorianDate date, double depression) {
    return core::sunAtDepression(60.17, 24.94, core::dayNumberOf(date), depression, core::SunSide::evening);
  };
  EXPECT_TRUE(dusk({2024, 6, 21}, core::sunriseDepression));  // Helsinki
  EXPECT_FALSE(dusk({2024, 6, 21}, 8.5));
  EXPECT_TRUE(dusk({2024, 12, 21}, 8.5));
}

}  // namespace
