// Speed of the calendar core (calendar_core.h): Tishri 1 of the last
// supported year; Tishri 1 as a day number over runs of years inside and
// outside the years the peer caches (5000-6999); Gregorian dates to Jewish
// dates, one fixed and a spread of random ones; and every day of the
// supported range there and back. The random dates and years come from
// the same small generator as the peer's (bench/hebcal_core_peer.mjs), so
// both sides get the same inputs. Every benchmark checks its answers and
// ends with an error on a wrong one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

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

// The generator both sides use: x := (x * 1103515245 + 12345) mod 2^31.
struct SpreadGenerator {
  std::uint32_t state = 20240315;
  std::uint32_t next() {
    state = (state * 1103515245u + 12345u) & 0x7fffffffu;
    return state;
  }
};

constexpr int spreadCount = 4096;

// Years first..last in the generator's order, spreadCount of them.
std::vector<std::int16_t> spreadYears(int first, int last) {
  SpreadGenerator generator;
  std::vector<std::int16_t> years;
  for (int i = 0; i < spreadCount; ++i)
    years.push_back(static_cast<std::int16_t>(first + static_cast<int>(generator.next() % (last - first + 1))));
  return years;
}

// Tishri 1 of each year as a day number, the years taken in turn; the sum
// of the day numbers of one turn is checked against the one counted first.
void runNewYearDays(benchmark::State& state, const std::vector<std::int16_t>& years) {
  long expected = 0;
  for (std::int16_t year : years) expected += core::newYearDay(year);
  std::size_t next = 0;
  long sum = 0;
  for (auto _ : state) {
    const core::DayNumber day = core::newYearDay(years[next]);
    benchmark::DoNotOptimize(day);
    sum += day;
    if (++next == years.size()) {
      if (sum != expected) return state.SkipWithError("wrong Tishri 1");
      next = 0;
      sum = 0;
    }
  }
}

// Inside the peer's cache: every lookup of the peer is a cached one.
void BM_CoreNewYearDaysInsideThePeersCache(benchmark::State& state) {
  runNewYearDays(state, spreadYears(5344, 6999));
}
BENCHMARK(BM_CoreNewYearDaysInsideThePeersCache);

// Outside it: the peer computes every one.
void BM_CoreNewYearDaysOutsideThePeersCache(benchmark::State& state) {
  runNewYearDays(state, spreadYears(7000, 8999));
}
BENCHMARK(BM_CoreNewYearDaysOutsideThePeersCache);

// Random Gregorian dates from 1 January 1583 to 31 December 3239 to their
// Jewish dates; each answer is checked by the way back to the day number
// before the runs, and the sum of a turn during them.
void BM_CoreGregorianToJewishRandomDates(benchmark::State& state) {
  const core::DayNumber first = core::dayNumberOf(GregorianDate{1583, 1, 1});
  const core::DayNumber last = core::dayNumberOf(GregorianDate{3239, 12, 31});
  SpreadGenerator generator;
  std::vector<GregorianDate> dates;
  long expected = 0;
  for (int i = 0; i < spreadCount; ++i) {
    const GregorianDate date = core::gregorianDateOf(first + static_cast<core::DayNumber>(generator.next() % (last - first + 1)));
    const core::JewishDate jewish = core::jewishDateOf(core::dayNumberOf(date));
    if (core::gregorianDateOf(core::dayNumberOf(jewish)) != date) return state.SkipWithError("a date did not come back");
    dates.push_back(date);
    expected += jewish.year * 512 + jewish.slot * 32 + jewish.day;
  }
  std::size_t next = 0;
  long sum = 0;
  for (auto _ : state) {
    const core::JewishDate jewish = core::jewishDateOf(core::dayNumberOf(dates[next]));
    benchmark::DoNotOptimize(jewish);
    sum += jewish.year * 512 + jewish.slot * 32 + jewish.day;
    if (++next == dates.size()) {
      if (sum != expected) return state.SkipWithError("wrong Jewish date");
      next = 0;
      sum = 0;
    }
  }
}
BENCHMARK(BM_CoreGregorianToJewishRandomDates);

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
