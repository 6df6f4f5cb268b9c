// Speed of the calendar engine: Tishri 1 of the last supported year, a
// Gregorian date to its Jewish date, and every day of the supported range
// there and back; each through the core (calendar_core.h) and through the
// named calendar operations that ozek's screens call. Every benchmark
// checks its answers and ends with an error on a wrong one.
#include <benchmark/benchmark.h>

#include <string>

#include "core/calendar_core.h"
#include "core/gregorian_months.h"
#include "core/month_tables.h"
#include "engine/new_year_date.h"

namespace {

using core::GregorianDate;

constexpr std::int16_t lastYear = 7000;
constexpr GregorianDate newYearOfLastYear{3239, 9, 20};
// 29 Elul 5760, the last day of a 385-day year: the most days from Tishri 1.
constexpr GregorianDate lastDayOfFullLeapYear{2000, 9, 29};
constexpr core::JewishDate elul29Of5760{5760, 13, 29};

void BM_CoreNewYear7000(benchmark::State& state) {
  std::int16_t year = lastYear;
  for (auto _ : state) {
    benchmark::DoNotOptimize(year);
    const core::YearFacts facts = core::yearFacts(year);
    benchmark::DoNotOptimize(facts);
    if (facts.newYearDate != newYearOfLastYear) return state.SkipWithError("wrong Tishri 1 of 7000");
  }
}
BENCHMARK(BM_CoreNewYear7000);

void BM_FindNewYearDate7000(benchmark::State& state) {
  std::int16_t year = lastYear;
  for (auto _ : state) {
    benchmark::DoNotOptimize(year);
    const core::YearFacts facts = findNewYearDate(year, YearProgress{});
    benchmark::DoNotOptimize(facts);
    if (facts.newYearDate != newYearOfLastYear) return state.SkipWithError("wrong Tishri 1 of 7000");
  }
}
BENCHMARK(BM_FindNewYearDate7000);

void BM_CoreGregorianToJewish(benchmark::State& state) {
  GregorianDate date = lastDayOfFullLeapYear;
  for (auto _ : state) {
    // Each field on its own: the whole six-byte record would be passed as
    // one register operand.
    benchmark::DoNotOptimize(date.year);
    benchmark::DoNotOptimize(date.month);
    benchmark::DoNotOptimize(date.day);
    const core::JewishDate jewish = core::jewishDateOf(core::dayNumberOf(date));
    benchmark::DoNotOptimize(jewish);
    if (jewish != elul29Of5760) return state.SkipWithError("wrong Jewish date of 29 September 2000");
  }
}
BENCHMARK(BM_CoreGregorianToJewish);

// Calls check(year, month, day) for every day from 1 January 1583 to
// 31 December 3239; returns the number of days it found wrong.
template <typename Check>
long countWrongDays(Check check) {
  long wrong = 0;
  for (std::int16_t year = 1583; year <= 3239; ++year) {
    for (std::int16_t month = 1; month <= 12; ++month) {
      const std::int16_t length = GregMonthTable[isGregorianLeap(year)][static_cast<std::size_t>(month)];
      for (std::int16_t day = 1; day <= length; ++day) wrong += !check(GregorianDate{year, month, day});
    }
  }
  return wrong;
}

void reportWrongDays(benchmark::State& state, long wrong) {
  if (wrong != 0) state.SkipWithError((std::to_string(wrong) + " days did not come back").c_str());
}

// Every day to its day number and its Jewish date, and back from the
// Jewish date to the day number and the Gregorian date.
void BM_CoreWholeRangeRoundTrip(benchmark::State& state) {
  for (auto _ : state) {
    const long wrong = countWrongDays([](const GregorianDate& date) {
      const core::JewishDate jewish = core::jewishDateOf(core::dayNumberOf(date));
      return core::gregorianDateOf(core::dayNumberOf(jewish)) == date;
    });
    reportWrongDays(state, wrong);
  }
}
BENCHMARK(BM_CoreWholeRangeRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
