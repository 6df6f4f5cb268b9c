#include <gtest/gtest.h>

#include <vector>

#include "engine/anchor_table.h"
#include "core/molad_time.h"
#include "core/month_tables.h"
#include "engine/new_year_date.h"
#include "engine/year_type.h"
#include "engine_fixture.h"
#include "reference_calendar.h"

namespace {

using NewYearDateTest = EngineTest;

TEST_F(NewYearDateTest, TishriOneOfTheKnownYears) {
  struct Case {
    std::int16_t year, month, day;
  };
  const Case cases[] = {
      // year   month day
      {5343,   9, 27},  // a base year: one pass
      {5700,   9, 14},
      {5701,  10,  3},
      {5748,   9, 24},
      {5749,   9, 12},
      {6100,  10,  5},  // a base year with day count 35
      {7000,   9, 20},  // 101 passes from 6900
  };
  for (const Case& c : cases) {
    std::int16_t day = 0, month = 0;
    findNewYearDate(c.year, day, month);
    EXPECT_EQ(month, c.month) << c.year;
    EXPECT_EQ(day, c.day) << c.year;
    EXPECT_EQ(CalendarState.cycleYear, c.year % 19) << c.year;
  }
}

TEST_F(NewYearDateTest, YearTypeOfTheKnownYears) {
  struct Case {
    std::int16_t year, type;
  };
  const Case cases[] = {
      // year  type (weekday gap to the next Tishri 1)
      {5748,  2},  // 4
      {5749,  4},  // 5
      {5760,  6},  // 0
      {5700,  6},  // 0
  };
  for (const Case& c : cases) {
    computeYearType(c.year);
    EXPECT_EQ(CalendarState.yearType, c.type) << c.year;
    EXPECT_EQ(CalendarState.cycleYear, c.year % 19) << c.year;
  }
}

TEST_F(NewYearDateTest, GregorianShiftCountsTheLeapDayOfTheFebruaryAfter) {
  struct Case {
    std::int16_t year, shift;
  };
  const Case cases[] = {
      // year  shift
      {5748, -12},  // Normal, 29 Feb 1988: 24 Sep 1987 to 12 Sep 1988
      {5749,  18},  // Deficient-Leap: 12 Sep 1988 to 30 Sep 1989
      {5760,  19},  // Full-Leap, 29 Feb 2000: 11 Sep 1999 to 30 Sep 2000
      {5660,  19},  // Normal-Leap, and 1900 has no 29 February
  };
  for (const Case& c : cases) EXPECT_EQ(gregorianShift(c.year), c.shift) << c.year;
}

// Every year of the range against an independent count of days: the date
// and weekday of Tishri 1, the year's length, and the shift to the next.
TEST_F(NewYearDateTest, EveryYearOfTheRangeAgreesWithTheReferenceCount) {
  for (std::int16_t year = 5343; year <= 7000; ++year) {
    setUpJewishYear(year);
    const std::int64_t days = newYearDays(year);
    const CivilDate expected = civilFromDays(days);
    ASSERT_EQ(expected.year, year - 3761) << year;
    ASSERT_EQ(CalendarState.newYearMonth, expected.month) << year;
    ASSERT_EQ(CalendarState.newYearDay, expected.day) << year;
    ASSERT_EQ(CalendarState.newYearWeekday, weekdayOfDays(days)) << year;
    const ReferenceMolad molad = moladOfYear(year);  // of the year itself, not the next
    ASSERT_EQ(CalendarState.moladOfTishri,
              (MoladTime{static_cast<std::int16_t>(molad.weekday),
                         static_cast<std::int16_t>(molad.hour),
                         static_cast<std::int16_t>(molad.minute),
                         static_cast<std::int16_t>(molad.part)}))
        << year;
    const std::int64_t length = newYearDays(year + 1) - days;
    ASSERT_EQ(jewishYearLength(CalendarState.yearType), length) << year;
    const CivilDate next = civilFromDays(days + length);
    const std::int64_t gregorianLength =
        daysFromCivil(next.year, next.month, next.day) -
        daysFromCivil(next.year - 1, next.month, next.day);
    ASSERT_EQ(gregorianShift(year), length - gregorianLength) << year;
    ASSERT_EQ(CalendarState.cycleYear, year % 19) << year;
  }
}

// findNewYearDate leaves the state that computeYearType of the year
// itself leaves, field by field, whatever the state held before.
TEST_F(NewYearDateTest, FindNewYearDateLeavesTheStateThatComputeYearTypeLeaves) {
  for (std::int16_t year = 5343; year <= 7000; ++year) {
    CalendarState = CalendarStateRecord{};
    computeYearType(year);
    const CalendarStateRecord expected = CalendarState;

    CalendarState = CalendarStateRecord{};
    CalendarState.moladOfTishri = {6, 23, 59, 17};
    CalendarState.newYearWeekday = CalendarState.yearType = CalendarState.cycleYear = 99;
    findNewYearDate(year, CalendarState.newYearDay, CalendarState.newYearMonth);
    ASSERT_EQ(CalendarState.moladOfTishri, expected.moladOfTishri) << year;
    ASSERT_EQ(CalendarState.newYearWeekday, expected.newYearWeekday) << year;
    ASSERT_EQ(CalendarState.yearType, expected.yearType) << year;
    ASSERT_EQ(CalendarState.cycleYear, expected.cycleYear) << year;
  }
}

// No year of the range has an impossible length, so the handling of one
// is checked on its own: the type before stays, and the hook hears of
// the year.
TEST_F(NewYearDateTest, AnImpossibleGapKeepsTheTypeBeforeAndTellsTheHook) {
  static std::vector<std::int16_t> reported;
  reported.clear();
  engineHooks.impossibleYearGap = [](std::int16_t year) { reported.push_back(year); };
  struct Case {
    std::int16_t found, before, expected;
  };
  const Case cases[] = {
      // found before type
      {1, 5, 1}, {3, 1, 3}, {6, 1, 6},  // a type found
      {0, 2, 2}, {0, 4, 4},             // none: the type before stays
  };
  std::int16_t year = 6000;
  for (const Case& c : cases) {
    ++year;
    EXPECT_EQ(settledYearType(year, c.found, c.before), c.expected) << "found " << c.found;
  }
  EXPECT_EQ(reported, (std::vector<std::int16_t>{6004, 6005}));
}

TEST_F(NewYearDateTest, EveryYearHasOneOfSixLengthsAndNoBarredNewYear) {
  for (std::int16_t year = 5343; year <= 7000; ++year) {
    computeYearType(year);
    const std::int16_t type = CalendarState.yearType;
    ASSERT_GE(type, 1) << year;
    ASSERT_LE(type, 6) << year;
    const std::int16_t weekday = CalendarState.newYearWeekday;
    ASSERT_NE(weekday, 0) << year;
    ASSERT_NE(weekday, 3) << year;
    ASSERT_NE(weekday, 5) << year;
    CalendarState.yearType = 0;  // must be set anew by the next year
  }
}

TEST(AnchorTableTest, RangesCoverTheSupportedYearsWithoutGaps) {
  EXPECT_EQ(findAnchor(5342), nullptr);
  EXPECT_EQ(findAnchor(7001), nullptr);
  for (std::int16_t year = 5343; year <= 7000; ++year) {
    const AnchorRow* row = findAnchor(year);
    ASSERT_NE(row, nullptr) << year;
    EXPECT_LE(row->firstYear, year);
    EXPECT_GE(row->lastYear, year);
  }
  EXPECT_EQ(findAnchor(6900)->firstYear, 6900);
  EXPECT_EQ(findAnchor(7000)->firstYear, 6900);  // the longest walk
}

// The hooks through which ozek adds its range stop and progress text.
std::vector<std::string> hookCalls;

TEST_F(NewYearDateTest, HooksAreCalledInOrderAroundTheComputation) {
  hookCalls.clear();
  engineHooks.checkYearRange = [](std::int16_t year) {
    hookCalls.push_back("check " + std::to_string(year));
  };
  engineHooks.walkStarted = [] { hookCalls.push_back("started"); };
  engineHooks.walkFinished = [] {
    hookCalls.push_back("finished " + std::to_string(CalendarState.newYearMonth) + "/" +
                        std::to_string(CalendarState.newYearDay));
  };
  engineHooks.impossibleYearGap = [](std::int16_t year) {
    hookCalls.push_back("gap " + std::to_string(year));
  };
  CalendarState.newYearDay = 99;
  findNewYearDate(6150, CalendarState.newYearDay, CalendarState.newYearMonth);
  EXPECT_EQ(hookCalls, (std::vector<std::string>{"check 6150", "started", "finished 9/21"}));
}

struct RangeStop {
  std::int16_t year;
};

TEST_F(NewYearDateTest, ARangeHookThatEndsTheProgramStopsBeforeTheProgressText) {
  engineHooks.checkYearRange = [](std::int16_t year) {
    if (year < 5343 || year > 7000) throw RangeStop{year};
  };
  engineHooks.walkStarted = [] { FAIL() << "walk started"; };
  for (std::int16_t year : {5342, 7001, -1, 0}) {
    EXPECT_THROW(findNewYearDate(year, CalendarState.newYearDay, CalendarState.newYearMonth),
                 RangeStop)
        << year;
  }
}

TEST_F(NewYearDateTest, WithoutHooksAYearOutsideTheTableChangesNothing) {
  CalendarState.newYearDay = 11;
  CalendarState.newYearMonth = 9;
  CalendarState.yearType = 3;
  for (std::int16_t year : {5342, 7001, -32768, 32767}) {
    findNewYearDate(year, CalendarState.newYearDay, CalendarState.newYearMonth);
    EXPECT_EQ(CalendarState.newYearDay, 11) << year;
    EXPECT_EQ(CalendarState.newYearMonth, 9) << year;
    EXPECT_EQ(CalendarState.yearType, 3) << year;
  }
}

TEST_F(NewYearDateTest, NoYearOfTheRangeHasAnImpossibleGap) {
  static int gaps = 0;
  engineHooks.impossibleYearGap = [](std::int16_t) { ++gaps; };
  for (std::int16_t year = 5343; year <= 7000; ++year) computeYearType(year);
  EXPECT_EQ(gaps, 0);
}

}  // namespace
