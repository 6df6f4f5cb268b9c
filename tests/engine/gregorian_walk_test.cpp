#include <gtest/gtest.h>

#include "engine/date_arithmetic.h"
#include "engine/gregorian_walk.h"
#include "engine/leap_state.h"
#include "core/month_tables.h"
#include "engine_fixture.h"
#include "reference_calendar.h"

namespace {

using GregorianWalkTest = EngineTest;

// The calling order of both callers; returns the Jewish date and leaves
// the chosen year in CalendarState.
JewishDate toJewishDate(std::int16_t year, std::int16_t month, std::int16_t day) {
  setUpJewishYear(year + 3761);
  std::int16_t startYear = year;
  if (!isOnOrAfterNewYear(month, day)) {
    setUpJewishYear(year + 3760);
    startYear = year - 1;
  }
  return walkToJewishDate(startYear, year, month, day);
}

TEST_F(GregorianWalkTest, KnownDates) {
  struct Case {
    std::int16_t year, month, day;
    std::int16_t jewishYear, slot, jewishDay, weekday;
    const char* what;
  };
  const Case cases[] = {
      //  Gregorian        Jewish year slot day weekday
      {2023,  9, 16,  5784,  1,  1, 6, "Tishri 1 itself: no step"},
      {2023,  9, 15,  5783, 13, 29, 5, "the day before: Elul 29 of the year before"},
      {2024,  3, 15,  5784,  7,  5, 5, "Adar II of a leap year"},
      {2024,  2, 29,  5784,  6, 20, 4, "Adar I of a leap year, on 29 February"},
      {1988,  4,  2,  5748,  8, 15, 6, "Nisan of a common year is slot 8"},
      {1988,  3, 18,  5748,  6, 29, 5, "the last day of Adar in a common year"},
      {1988,  3, 19,  5748,  8,  1, 6, "then Nisan 1: slot 7 is stepped over"},
      {1583,  1,  1,  5343,  4,  7, 6, "the first supported day"},
      {3239, 12, 31,  7000,  4, 14, 6, "the last supported day"},
  };
  for (const Case& c : cases) {
    const JewishDate date = toJewishDate(c.year, c.month, c.day);
    EXPECT_EQ(CalendarState.jewishYear, c.jewishYear) << c.what;
    EXPECT_EQ(date.slot, c.slot) << c.what;
    EXPECT_EQ(date.day, c.jewishDay) << c.what;
    EXPECT_EQ(date.weekday, c.weekday) << c.what;
  }
}

TEST_F(GregorianWalkTest, OnOrAfterNewYearComparesMonthThenDay) {
  setUpJewishYear(5784);  // Tishri 1 on 16 September 2023
  EXPECT_FALSE(isOnOrAfterNewYear(8, 31));
  EXPECT_FALSE(isOnOrAfterNewYear(9, 15));
  EXPECT_TRUE(isOnOrAfterNewYear(9, 16));
  EXPECT_TRUE(isOnOrAfterNewYear(9, 17));
  EXPECT_TRUE(isOnOrAfterNewYear(10, 1));
  EXPECT_FALSE(isOnOrAfterNewYear(1, 31));
}

// A walk one day at a time would never reach these; it ends at the
// year's last day, 29 Elul 5784 (2 October 2024, a Wednesday).
TEST_F(GregorianWalkTest, ATargetOutsideTheYearEndsAtTheYearsLastDay) {
  struct Case {
    std::int16_t year, month, day;
    const char* what;
  };
  const Case cases[] = {
      {2023,  2, 30, "no date"},
      {2024, 13,  1, "no month"},
      {2023,  9, 15, "the day before Tishri 1"},
      {2024, 10,  3, "Tishri 1 of the next year"},
  };
  setUpJewishYear(5784);
  for (const Case& c : cases) {
    const JewishDate date = walkToJewishDate(2023, c.year, c.month, c.day);
    EXPECT_EQ(date.slot, 13) << c.what;
    EXPECT_EQ(date.day, 29) << c.what;
    EXPECT_EQ(date.weekday, 3) << c.what;
  }
}

// The Jewish date that follows a date by one day.
JewishDate nextJewishDay(std::int16_t jewishYear, std::int16_t type, const JewishDate& d) {
  JewishDate next{d.slot, static_cast<std::int16_t>(d.day + 1),
                  static_cast<std::int16_t>((d.weekday + 1) % 7)};
  if (next.day > MonthLengthTable[type][d.slot]) {
    next.day = 1;
    next.slot = d.slot + 1;
    if (next.slot == adarIISlot && !isJewishLeap(jewishYear)) next.slot = nisanSlot;
    if (next.slot > monthSlotCount) next.slot = 1;
  }
  return next;
}

// A snapshot of CalendarState after findNewYearDate, so that the walk of
// every day of a Gregorian year runs without walking from the anchor again.
struct YearSetUp {
  CalendarStateRecord autumnYear;  // the Jewish year that begins in the autumn
  CalendarStateRecord springYear;  // the one before it
};

YearSetUp setUpGregorianYear(std::int16_t year) {
  YearSetUp setUp;
  setUpJewishYear(year + 3760);
  setUp.springYear = CalendarState;
  setUpJewishYear(year + 3761);
  setUp.autumnYear = CalendarState;
  return setUp;
}

// Every day from 1 January 1583 to 31 December 3239: the walk, then the
// offset and Gregorian date of the Jewish date found, give back the day
// and its weekday; and consecutive days give consecutive Jewish dates.
TEST_F(GregorianWalkTest, EveryDayOfTheRangeRoundTripsAndFollowsTheDayBefore) {
  JewishDate previous{};
  std::int16_t previousYear = 0, previousType = 0;
  bool first = true;
  for (std::int16_t year = 1583; year <= 3239; ++year) {
    const YearSetUp setUp = setUpGregorianYear(year);
    for (std::int16_t month = 1; month <= 12; ++month) {
      const std::int16_t length = GregMonthTable[isGregorianLeap(year)][month];
      for (std::int16_t day = 1; day <= length; ++day) {
        // Given the state the calling order leaves, as in toJewishDate.
        CalendarState = setUp.autumnYear;
        std::int16_t startYear = year;
        if (!isOnOrAfterNewYear(month, day)) {
          CalendarState = setUp.springYear;
          startYear = year - 1;
        }
        const JewishDate date = walkToJewishDate(startYear, year, month, day);
        const std::int64_t days = daysFromCivil(year, month, day);
        ASSERT_EQ(date.weekday, weekdayOfDays(days)) << year << "-" << month << "-" << day;

        const std::int16_t offset = dayOfJewishYear(static_cast<std::uint8_t>(date.slot - 1), date.day);
        std::int16_t backYear = 0, backMonth = 0, backDay = 0, backWeekday = 0;
        dayToGregorian(offset, backYear, backMonth, backDay, backWeekday);
        ASSERT_EQ(backYear, year) << year << "-" << month << "-" << day;
        ASSERT_EQ(backMonth, month) << year << "-" << month << "-" << day;
        ASSERT_EQ(backDay, day) << year << "-" << month << "-" << day;
        ASSERT_EQ(backWeekday, date.weekday) << year << "-" << month << "-" << day;

        if (!first) {
          const JewishDate expected = nextJewishDay(previousYear, previousType, previous);
          ASSERT_EQ(date.slot, expected.slot) << year << "-" << month << "-" << day;
          ASSERT_EQ(date.day, expected.day) << year << "-" << month << "-" << day;
          ASSERT_EQ(date.weekday, expected.weekday) << year << "-" << month << "-" << day;
          const bool newYear = date.slot == 1 && date.day == 1;
          ASSERT_EQ(CalendarState.jewishYear, previousYear + (newYear ? 1 : 0));
        }
        first = false;
        previous = date;
        previousYear = CalendarState.jewishYear;
        previousType = CalendarState.yearType;
      }
    }
  }
  EXPECT_EQ(previousYear, 7000);
}

}  // namespace
