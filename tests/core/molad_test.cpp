#include <gtest/gtest.h>

#include "anchor_walk.h"
#include "core/calendar_core.h"
#include "core/leap_cycle.h"
#include "core/molad_time.h"
#include "core_printers.h"
#include "reference_calendar.h"

namespace {

std::int16_t newYearWeekday(std::int16_t year) { return core::weekdayOf(core::newYearDay(year)); }

// Every year the 16-bit type holds, the supported ones and far beyond: the
// count of months in parts must not overflow or round anywhere.
TEST(MoladTest, MoladAndNewYearWeekdayOfEveryYearEqualTheChunkByChunkSums) {
  for (int year = 1; year <= 32767; ++year) {
    const ChunkByChunkNewYear expected = chunkByChunkNewYear(year);
    ASSERT_EQ(core::moladOf(static_cast<std::int16_t>(year)), expected.molad) << "year " << year;
    ASSERT_EQ(newYearWeekday(static_cast<std::int16_t>(year)), expected.weekday) << "year " << year;
  }
}

// The facts of a year step the count of months to the next year instead
// of counting it anew: both must agree for every year, across every cycle.
TEST(MonthCountTest, SteppingAYearGivesTheCountOfTheNextYear) {
  for (int year = 1; year < 32767; ++year) {
    const MonthCount stepped = nextYearCount(monthCountOf(static_cast<std::int16_t>(year)));
    const MonthCount counted = monthCountOf(static_cast<std::int16_t>(year + 1));
    ASSERT_EQ(stepped.monthsBefore, counted.monthsBefore) << "year " << year;
    ASSERT_EQ(stepped.cycleYear, counted.cycleYear) << "year " << year;
    ASSERT_EQ(counted.monthsBefore, static_cast<std::uint32_t>((235 * (year + 1) - 234) / 19))
        << "year " << year + 1;
  }
}

TEST(MoladTest, AddMoladTimeCarriesEveryFieldIntoTheNext) {
  struct Case {
    MoladTime a, b, sum;
  };
  const Case cases[] = {
      //  a                  b                  sum
      {{0, 0, 0, 0},      {0, 0, 0, 0},      {0, 0, 0, 0}},
      {{0, 0, 0, 17},     {0, 0, 0, 1},      {0, 0, 1, 0}},    // parts into a minute
      {{0, 0, 59, 17},    {0, 0, 0, 1},      {0, 1, 0, 0}},    // minutes into an hour
      {{0, 23, 59, 17},   {0, 0, 0, 1},      {1, 0, 0, 0}},    // hours into a day
      {{6, 23, 59, 17},   {0, 0, 0, 1},      {0, 0, 0, 0}},    // days reduced to the week
      {{6, 23, 59, 17},   {6, 23, 59, 17},   {6, 23, 59, 16}}, // largest operands
      {{0, 23, 11, 6},    {4, 8, 48, 12},    {5, 8, 0, 0}},    // year 1 plus 12 months
  };
  for (const Case& c : cases) {
    EXPECT_EQ(addMoladTime(c.a, c.b), c.sum)
        << c.a.weekday << " " << c.a.hour << ":" << c.a.minute << "." << c.a.part;
  }
}

TEST(MoladTest, AddMoladTimeMayStoreIntoEitherOperand) {
  MoladTime a{3, 20, 50, 10};
  const MoladTime b{5, 5, 15, 10};
  const MoladTime expected = addMoladTime(a, b);
  a = addMoladTime(a, a);
  EXPECT_EQ(a, (MoladTime{0, 17, 41, 2}));  // 6 days + 41 hours: a week and 17 hours
  a = {3, 20, 50, 10};
  a = addMoladTime(a, b);
  EXPECT_EQ(a, expected);
}

TEST(MoladTest, NewYearWeekdayOfTheKnownYears) {
  struct Case {
    std::int16_t year;
    MoladTime molad;
    std::int16_t weekday;
    const char* why;
  };
  const Case cases[] = {
      // year  molad (weekday hour minute part)  Tishri 1
      {1,    {0, 23, 11, 6},  1, "no chunk or interval; noon rule, Sunday to Monday"},
      {5748, {3, 3, 4, 5},    4, "not postponed; Wednesday barred"},
      {5749, {0, 11, 52, 17}, 1, "not postponed; Sunday barred"},
      {5760, {5, 15, 44, 9},  6, "noon rule moves Friday to Saturday"},
      {5701, {2, 20, 28, 0},  4, "noon rule, then Wednesday barred"},
      {5373, {2, 5, 34, 11},  4, "Tuesday rule in a common year, then Wednesday barred"},
      {5766, {1, 10, 48, 12}, 2, "Monday rule after a leap year"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(core::moladOf(c.year), c.molad) << c.year;
    EXPECT_EQ(newYearWeekday(c.year), c.weekday) << c.year << ": " << c.why;
  }
}

// The thresholds of the Tuesday and Monday rules, one part on each side.
TEST(MoladTest, PostponementThresholdsAreExact) {
  // Find common years with a Tuesday molad and years after a leap year
  // with a Monday molad, and compare the rule with the clock time.
  int tuesdays = 0, mondays = 0;
  for (std::int16_t year = 2; year <= 7001; ++year) {
    const MoladTime m = core::moladOf(year);
    const int partOfDay = (m.hour * 60 + m.minute) * 18 + m.part;
    const bool leap = core::isLeapYear(year);
    const bool afterLeap = core::isLeapYear(year - 1);
    if (m.weekday == 2 && !leap && m.hour < 12) {
      ++tuesdays;
      const bool late = partOfDay >= (3 * 60 + 11) * 18 + 6;  // 3:11 and 6 parts
      EXPECT_EQ(newYearWeekday(year), late ? 4 : 2) << year;
    }
    if (m.weekday == 1 && afterLeap && m.hour < 12) {
      ++mondays;
      const bool late = partOfDay >= (9 * 60 + 32) * 18 + 13;  // 9:32 and 13 parts
      EXPECT_EQ(newYearWeekday(year), late ? 2 : 1) << year;
    }
  }
  EXPECT_GT(tuesdays, 0);
  EXPECT_GT(mondays, 0);
}

TEST(MoladTest, MoladOfEveryYearIsTheCountOfLunarMonthsFromYearOne) {
  for (std::int16_t year = 1; year <= 7001; ++year) {
    const ReferenceMolad expected = moladOfYear(year);
    const MoladTime m = core::moladOf(year);
    ASSERT_EQ(m, (MoladTime{static_cast<std::int16_t>(expected.weekday),
                            static_cast<std::int16_t>(expected.hour),
                            static_cast<std::int16_t>(expected.minute),
                            static_cast<std::int16_t>(expected.part)}))
        << "year " << year;
  }
}

TEST(MoladTest, NewYearWeekdayOfEveryYearIsThatOfTheReferenceCount) {
  for (std::int16_t year = 5343; year <= 7001; ++year) {
    ASSERT_EQ(newYearWeekday(year), weekdayOfDays(newYearDays(year))) << year;
  }
}

TEST(LeapCycleTest, KnownYears) {
  struct Case {
    std::int16_t year;
    bool leap;
  };
  const Case cases[] = {
      {5748, false}, {5749, true}, {5760, true},
      {5757, true},  // the 19th year of a cycle
      {5758, false}, {5784, true}, {5785, false},
  };
  for (const Case& c : cases) EXPECT_EQ(core::isLeapYear(c.year), c.leap) << c.year;
}

}  // namespace
