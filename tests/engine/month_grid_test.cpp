// The month grid and the calendar cursor's moves: a few months by hand,
// every month of the range as a property, and the moves over month, year
// and range ends.
#include <gtest/gtest.h>

#include "core/month_grid.h"

namespace {

using core::GregorianDate;

struct GridCase {
  GregorianDate month;
  int length;
  int firstWeekday;
  int weeks;
};

class MonthGridCases : public ::testing::TestWithParam<GridCase> {};

TEST_P(MonthGridCases, HasItsLengthColumnAndWeeks) {
  const GridCase& c = GetParam();
  const core::MonthGrid grid = core::monthGrid(c.month.year, c.month.month);
  EXPECT_EQ(grid.length, c.length);
  EXPECT_EQ(grid.firstWeekday, c.firstWeekday);
  EXPECT_EQ(grid.weeks, c.weeks);
}

INSTANTIATE_TEST_SUITE_P(
    Months, MonthGridCases,
    ::testing::Values(
        //        month         length  1st's weekday  weeks
        GridCase{{2026, 2, 1},  28,     0,             4},  // Sunday to Saturday, four whole weeks
        GridCase{{2024, 2, 1},  29,     4,             5},  // a leap day
        GridCase{{2024, 6, 1},  30,     6,             6},  // starts on a Saturday
        GridCase{{2027, 5, 1},  31,     6,             6},
        GridCase{{1900, 2, 1},  28,     4,             5},  // no leap day in 1900
        GridCase{{2000, 2, 1},  29,     2,             5},  // but in 2000
        GridCase{{1583, 1, 1},  31,     6,             6},  // the first month of the range
        GridCase{{3239, 12, 1}, 31,     4,             5})); // and its last

// Every month of the range: its cells hold its days once each, in order,
// and the next month begins the day after its last.
TEST(MonthGrid, EveryMonthOfTheRangeFillsItsCellsInOrder) {
  for (std::int16_t year = 1583; year <= 3239; ++year)
    for (std::int16_t month = 1; month <= 12; ++month) {
      const core::MonthGrid grid = core::monthGrid(year, month);
      core::DayNumber expected = grid.first;
      for (int week = 0; week < 6; ++week)
        for (int weekday = 0; weekday < 7; ++weekday) {
          const core::DayNumber day = core::dayInGrid(grid, week, weekday);
          if (day == 0) continue;
          ASSERT_EQ(day, expected) << year << "-" << month;
          ASSERT_EQ(core::weekdayOf(day), weekday);
          ASSERT_LT(week, grid.weeks);
          ++expected;
        }
      ASSERT_EQ(expected, grid.first + grid.length);
      ASSERT_EQ(core::gregorianDateOf(expected).day, 1);
    }
}

struct MoveCase {
  const char* name;
  GregorianDate from;
  int days;    // by days, when months is 0
  int months;
  GregorianDate to;
  bool moved;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class CursorMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CursorMoves, LandOnTheDayOrStayAtTheRangeEnd) {
  const MoveCase& c = GetParam();
  const core::DayNumber from = core::dayNumberOf(c.from);
  const core::CursorMove move = c.months != 0 ? core::moveByMonths(from, c.months) : core::moveByDays(from, c.days);
  EXPECT_EQ(core::gregorianDateOf(move.day), c.to);
  EXPECT_EQ(move.moved, c.moved);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, CursorMoves,
    ::testing::Values(
        //        name                   from              days  months  to                moved
        MoveCase{"DayOverMonthEnd",      {2027, 4, 30},    1,    0,      {2027, 5, 1},     true},
        MoveCase{"DayBackOverYearEnd",   {2027, 1, 1},     -1,   0,      {2026, 12, 31},   true},
        MoveCase{"WeekOverYearEnd",      {2026, 12, 28},   7,    0,      {2027, 1, 4},     true},
        MoveCase{"WeekBackOverLeapDay",  {2024, 3, 3},     -7,   0,      {2024, 2, 25},    true},
        MoveCase{"MonthToShorterMonth",  {2024, 1, 31},    0,    1,      {2024, 2, 29},    true},
        MoveCase{"MonthToFebOfCommon",   {2023, 3, 31},    0,    -1,     {2023, 2, 28},    true},
        MoveCase{"MonthOverYearEnd",     {2026, 12, 15},   0,    1,      {2027, 1, 15},    true},
        MoveCase{"FirstDayBack",         {1583, 1, 1},     -1,   0,      {1583, 1, 1},     false},
        MoveCase{"WeekBackFromFirstWeek",{1583, 1, 6},     -7,   0,      {1583, 1, 6},     false},
        MoveCase{"FirstWeekBackToFirst", {1583, 1, 8},     -7,   0,      {1583, 1, 1},     true},
        MoveCase{"MonthBackFromJan1583", {1583, 1, 20},    0,    -1,     {1583, 1, 20},    false},
        MoveCase{"LastDayOn",            {3239, 12, 31},   1,    0,      {3239, 12, 31},   false},
        MoveCase{"WeekOnFromLastWeek",   {3239, 12, 26},   7,    0,      {3239, 12, 26},   false},
        MoveCase{"MonthOnFromDec3239",   {3239, 12, 1},    0,    1,      {3239, 12, 1},    false},
        MoveCase{"MonthOnIntoDec3239",   {3239, 11, 30},   0,    1,      {3239, 12, 30},   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalendarRange, DaysOutsideAreBroughtToItsEnds) {
  EXPECT_EQ(core::clampToCalendar(core::dayNumberOf(GregorianDate{1582, 12, 31})), core::firstCalendarDay);
  EXPECT_EQ(core::clampToCalendar(core::dayNumberOf(GregorianDate{3240, 1, 1})), core::lastCalendarDay);
  EXPECT_EQ(core::clampToCalendar(core::dayNumberOf(GregorianDate{2027, 4, 21})), core::dayNumberOf(GregorianDate{2027, 4, 21}));
}

}  // namespace
