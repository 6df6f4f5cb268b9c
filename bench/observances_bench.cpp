// The observance table applied to every Gregorian year of the range, in
// one process: the measure bench/time_observances.py sets beside
// @hebcal/core's HebrewCalendar.calendar for the same years.
#include <benchmark/benchmark.h>

#include "core/observances.h"

namespace {

void BM_ObservancesEveryYear(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t count = 0;
    for (std::int16_t year = core::firstObservanceGregorianYear; year <= core::lastObservanceGregorianYear; ++year)
      count += core::gregorianYearObservances(year, {}).size();
    benchmark::DoNotOptimize(count);
    if (count < 130000) state.SkipWithError("too few observances");
  }
  state.SetLabel("1583-3239, Diaspora");
}
BENCHMARK(BM_ObservancesEveryYear)->Unit(benchmark::kMillisecond);

}  // namespace
