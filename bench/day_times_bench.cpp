// Speed of the times of the day: a whole year of them at one place (New
// York, 2027), as moments of universal time (the solar calculator and the
// table of times over it), and the same put on the place's clock as ISO
// date-times with their offset. Each checks one answer and ends with an
// error on a wrong one. bench/time_day_times_peer.py runs these beside
// @hebcal/core's Zmanim computing the same.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/calendar_core.h"
#include "core/day_times.h"
#include "readings/local_time.h"

namespace {

constexpr double latitude = 40.7128, longitude = -74.006;
const core::DayNumber firstDay = core::dayNumberOf(core::GregorianDate{2027, 1, 1});
constexpr int daysInYear = 365;
// Sunrise on 21 April 2027: 10:08:35 universal time by the reference.
const core::UniversalMinutes sunriseOfApril21 = core::midnightOf(core::dayNumberOf(core::GregorianDate{2027, 4, 21})) +
                                                10 * 60 + 8 + 35 / 60.0;

void BM_DayTimesYear(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<core::DayTimes> year;
    year.reserve(daysInYear);
    for (core::DayNumber day = firstDay; day < firstDay + daysInYear; ++day)
      year.push_back(core::dayTimesOf(latitude, longitude, day));
    benchmark::DoNotOptimize(year.data());
    const std::optional<core::UniversalMinutes> sunrise = year[110][core::DayTime::sunrise];
    if (!sunrise || std::fabs(*sunrise - sunriseOfApril21) > 1) return state.SkipWithError("wrong sunrise");
  }
}
BENCHMARK(BM_DayTimesYear)->Unit(benchmark::kMillisecond);

void BM_DayTimesYearOnTheClock(benchmark::State& state) {
  const PlaceZone zone{"America/New_York", 0, ""};
  for (auto _ : state) {
    std::vector<core::UniversalMinutes> moments;
    moments.reserve(daysInYear * core::dayTimeCount);
    for (core::DayNumber day = firstDay; day < firstDay + daysInYear; ++day)
      for (const std::optional<core::UniversalMinutes>& moment : core::dayTimesOf(latitude, longitude, day).moments)
        if (moment) moments.push_back(*moment);
    const std::optional<std::vector<LocalTime>> clock = localTimesOf(zone, moments);
    if (!clock) return state.SkipWithError("no America/New_York in the time zone database");
    std::vector<std::string> texts;
    texts.reserve(clock->size());
    for (const LocalTime& time : *clock) texts.push_back(isoDateTime(time));
    benchmark::DoNotOptimize(texts.data());
    if (texts[110 * core::dayTimeCount + 2] != "2027-04-21T06:09:00-04:00") return state.SkipWithError("wrong sunrise");
  }
}
BENCHMARK(BM_DayTimesYearOnTheClock)->Unit(benchmark::kMillisecond);

}  // namespace
