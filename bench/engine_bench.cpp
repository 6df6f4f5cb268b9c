// Speed of the calendar engine: the longest anchor walk, the longest day
// walk, and every day of the supported range there and back.
#include <benchmark/benchmark.h>

#include "engine/calendar_state.h"
#include "engine/date_arithmetic.h"
#include "engine/gregorian_walk.h"
#include "engine/month_tables.h"
#include "engine/new_year_date.h"

namespace {

void setUpJewishYear(std::int16_t year) { startJewishYear(year); }

// 7000 is 101 passes from its anchor 6900.
void BM_FindNewYearDate7000(benchmark::State& state) {
  for (auto _ : state) {
    findNewYearDate(7000, CalendarState.newYearDay, CalendarState.newYearMonth);
    benchmark::DoNotOptimize(CalendarState.newYearDay);
  }
}
BENCHMARK(BM_FindNewYearDate7000);

// 29 Elul 5760 (29 September 2000), the last day of a 385-day year: 384 steps.
void BM_WalkToLastDayOfFullLeapYear(benchmark::State& state) {
  setUpJewishYear(5760);
  for (auto _ : state) {
    JewishDate date = walkToJewishDate(1999, 2000, 9, 29);
    benchmark::DoNotOptimize(date);
  }
}
BENCHMARK(BM_WalkToLastDayOfFullLeapYear);

// Every day from 1 January 1583 to 31 December 3239 by the converters'
// calling order, then back through dayOfJewishYear and dayToGregorian.
void BM_WholeRangeRoundTrip(benchmark::State& state) {
  for (auto _ : state) {
    long mismatches = 0;
    for (std::int16_t year = 1583; year <= 3239; ++year) {
      for (std::int16_t month = 1; month <= 12; ++month) {
        const std::int16_t length = GregMonthTable[isGregorianLeap(year)][month];
        for (std::int16_t day = 1; day <= length; ++day) {
          setUpJewishYear(year + 3761);
          std::int16_t startYear = year;
          if (!isOnOrAfterNewYear(month, day)) {
            setUpJewishYear(year + 3760);
            startYear = year - 1;
          }
          const JewishDate date = walkToJewishDate(startYear, year, month, day);
          const std::int16_t offset =
              dayOfJewishYear(static_cast<std::uint8_t>(date.slot - 1), date.day);
          std::int16_t y = 0, m = 0, d = 0, w = 0;
          dayToGregorian(offset, y, m, d, w);
          mismatches += (y != year || m != month || d != day);
        }
      }
    }
    benchmark::DoNotOptimize(mismatches);
  }
}
BENCHMARK(BM_WholeRangeRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
