// The engine's year for the screens: the core's facts, with the range
// check and the progress around the computation, in that order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/new_year_date.h"

namespace {

// The hooks below are lambdas without captures, so they record their calls in this shared list,
// which the test clears first.
std::vector<std::string> progressCalls;

TEST(NewYearDateTest, ProgressIsToldInOrderAroundTheComputation) {
  progressCalls.clear();
  YearProgress progress;
  progress.checkYearRange = [](std::int16_t year) { progressCalls.push_back("check " + std::to_string(year)); };
  progress.started = [] { progressCalls.push_back("started"); };
  progress.finished = [] { progressCalls.push_back("finished"); };
  const core::YearFacts facts = findNewYearDate(6150, progress);
  EXPECT_EQ(progressCalls, (std::vector<std::string>{"check 6150", "started", "finished"}));
  // The Gregorian year of Tishri 1 is the Jewish year less 3761: 6150 - 3761 = 2389.
  EXPECT_EQ(facts.newYearDate, (core::GregorianDate{2389, 9, 21}));
  EXPECT_EQ(facts.year, 6150);
}

// Thrown by the test's range check in place of ending the program, so that the test can see that
// control left findNewYearDate there.
struct RangeStop {
  std::int16_t year;
};

TEST(NewYearDateTest, ARangeCheckThatEndsTheProgramStopsBeforeTheProgress) {
  YearProgress progress;
  progress.checkYearRange = [](std::int16_t year) {
    if (year < 5343 || year > 7000) throw RangeStop{year};
  };
  progress.started = [] { FAIL() << "progress started"; };
  // 5342 and 7001 lie just outside the accepted range. Reaching the started hook would fail the
  // test.
  for (std::int16_t year : {5342, 7001, -1, 0}) EXPECT_THROW(findNewYearDate(year, progress), RangeStop) << year;
}

TEST(NewYearDateTest, WithoutProgressItIsTheCoresYear) {
  // A default YearProgress sets no hooks, and the computation must still run. The years are both
  // range ends and one between.
  for (std::int16_t year : {5343, 5784, 7000}) {
    const core::YearFacts found = findNewYearDate(year, YearProgress{});
    const core::YearFacts expected = core::yearFacts(year);
    EXPECT_EQ(found.newYear, expected.newYear) << year;
    EXPECT_EQ(found.yearType, expected.yearType) << year;
  }
}

}  // namespace
