/*
 * Checks the arithmetic that turns a month slot and day into an offset from Tishri 1, and that
 * offset into a Gregorian date and weekday, along with the leap rule and month lengths it rests
 * on. Known dates come first, then whole ranges against independently reckoned values. The
 * conversions take no year argument: they work on the year that setUpJewishYear leaves in
 * CalendarState, so that call has to come before them.
 */
#include <gtest/gtest.h>

#include "engine/date_arithmetic.h"
#include "engine/leap_state.h"
#include "core/month_tables.h"
#include "engine_fixture.h"
#include "reference_calendar.h"

namespace {

using DateArithmeticTest = EngineTest;

TEST(GregorianLeapTest, CenturiesAreLeapOnlyWhenDivisibleBy400) {
  struct Case {
    std::int16_t year;
    bool leap;
  };
  const Case cases[] = {
      {1600, true}, {2000, true}, {1700, false}, {1800, false},
      {1900, false}, {2100, false}, {1988, true}, {1987, false},
  };
  for (const Case& c : cases) EXPECT_EQ(isGregorianLeap(c.year), c.leap) << c.year;
}

// The leap test reckons with one division and a mask; every 16-bit year,
// negative ones too, against the rule as it is stated.
TEST(GregorianLeapTest, EveryYearFollowsTheRuleOf4And100And400) {
  // The counter is an int because a 16-bit one could not pass 32767 to end the loop.
  for (int year = -32768; year <= 32767; ++year) {
    // A negative year's remainder is zero or negative, so comparing with zero works for both
    // signs: -100 % 400 is -100, hence no leap year.
    const bool rule = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    ASSERT_EQ(isGregorianLeap(static_cast<std::int16_t>(year)), rule) << year;
  }
}

TEST(MonthTablesTest, YearTypesHaveTheirLengths) {
  // Index 0 is a filler, since types start at 1. Types 1 to 3 are common years, 4 to 6 leap years.
  const std::int16_t lengths[] = {0, 353, 354, 355, 383, 384, 385};
  for (std::int16_t type = 1; type <= 6; ++type)
    EXPECT_EQ(jewishYearLength(type), lengths[type]) << type;
}

TEST_F(DateArithmeticTest, KnownDatesOfTheYear) {
  struct Case {
    std::int16_t jewishYear;
    // The number of month slots before the month, one less than its slot: Nisan is slot 8, so 7,
    // in common years too.
    std::uint8_t slotsBefore;
    std::int16_t day;
    // Days since Tishri 1, which is itself 0. For 15 Nisan 5748 the months before it hold 177
    // days, and 177 + 15 - 1 = 191.
    std::int16_t offset;
    // Weekdays run from 0 for Sunday to 6 for Saturday.
    std::int16_t gregYear, gregMonth, gregDay, weekday;
    const char* what;
  };
  const Case cases[] = {
      // year slots day  offset  Gregorian        weekday
      {5748, 0,  1,    0,  1987,  9, 24, 4, "1 Tishri 5748"},
      {5748, 7,  15, 191,  1988,  4,  2, 6, "15 Nisan 5748, past 29 Feb 1988"},
      {5748, 6,  14, 161,  1988,  3,  3, 4, "14 Adar II of a common year is 14 Adar"},
      {5748, 5,  14, 161,  1988,  3,  3, 4, "14 Adar 5748"},
      {5749, 6,  14, 190,  1989,  3, 21, 2, "14 Adar II 5749"},
      {5749, 5,  14, 160,  1989,  2, 19, 0, "14 Adar I 5749"},
      {5748, 12, 29, 353,  1988,  9, 11, 0, "29 Elul 5748, the last day"},
      {5760, 12, 29, 384,  2000,  9, 29, 5, "29 Elul 5760, last of a 385-day year"},
      {5760, 3,  10,  99,  1999, 12, 19, 0, "10 Tevet 5760, still in 1999"},
  };
  for (const Case& c : cases) {
    setUpJewishYear(c.jewishYear);
    const std::int16_t offset = dayOfJewishYear(c.slotsBefore, c.day);
    EXPECT_EQ(offset, c.offset) << c.what;
    std::int16_t year = 0, month = 0, day = 0, weekday = 0;
    dayToGregorian(offset, year, month, day, weekday);
    EXPECT_EQ(year, c.gregYear) << c.what;
    EXPECT_EQ(month, c.gregMonth) << c.what;
    EXPECT_EQ(day, c.gregDay) << c.what;
    EXPECT_EQ(weekday, c.weekday) << c.what;
  }
}

// Every day of every year: the month slots in order give consecutive
// offsets, and each offset is the Gregorian day counted independently.
TEST_F(DateArithmeticTest, EveryDayOfEveryYearIsItsGregorianDay) {
  for (std::int16_t jewishYear = 5343; jewishYear <= 7000; ++jewishYear) {
    setUpJewishYear(jewishYear);
    const std::int64_t newYear = newYearDays(jewishYear);
    const std::int16_t type = CalendarState.yearType;
    std::int16_t expectedOffset = 0;
    for (std::int16_t slot = 1; slot <= monthSlotCount; ++slot) {
      // In a common year slot 7 must have length 0 and be passed over here; otherwise its days
      // would repeat Adar's offsets and break the count.
      for (std::int16_t day = 1; day <= MonthLengthTable[type][slot]; ++day) {
        const std::int16_t offset = dayOfJewishYear(static_cast<std::uint8_t>(slot - 1), day);
        ASSERT_EQ(offset, expectedOffset) << jewishYear << " slot " << slot << " day " << day;
        std::int16_t year = 0, month = 0, dayOfMonth = 0, weekday = 0;
        dayToGregorian(offset, year, month, dayOfMonth, weekday);
        const CivilDate expected = civilFromDays(newYear + offset);
        ASSERT_EQ(year, expected.year) << jewishYear << " offset " << offset;
        ASSERT_EQ(month, expected.month) << jewishYear << " offset " << offset;
        ASSERT_EQ(dayOfMonth, expected.day) << jewishYear << " offset " << offset;
        ASSERT_EQ(weekday, weekdayOfDays(newYear + offset)) << jewishYear << " offset " << offset;
        ++expectedOffset;
      }
    }
    // The days counted must also reach the next Tishri 1 exactly, which catches a year whose table
    // row is too short or too long.
    ASSERT_EQ(expectedOffset, newYearDays(jewishYear + 1) - newYear) << jewishYear;
  }
}

TEST_F(DateArithmeticTest, AdarIIOfACommonYearIsAdarInEveryCommonYear) {
  for (std::int16_t jewishYear = 5343; jewishYear <= 7000; ++jewishYear) {
    setUpJewishYear(jewishYear);
    if (isJewishLeap(jewishYear)) continue;
    // Adar has 29 days in a common year, so these are all its days.
    for (std::int16_t day = 1; day <= 29; ++day)
      ASSERT_EQ(dayOfJewishYear(6, day), dayOfJewishYear(5, day)) << jewishYear << " " << day;
  }
}

}  // namespace
