// The Gregorian leap rule and month lengths, and the days of a Jewish year
// counted from its Tishri 1 (core::dayOfYear) against an independent count.
#include <gtest/gtest.h>

#include "core/calendar_core.h"
#include "core/gregorian_months.h"
#include "core/month_tables.h"
#include "reference_calendar.h"

namespace {

// 1900 divides by 4 and by 100 but leaves 300 over 400, so it is common; 2000 leaves nothing and
// is leap. 1988 and 1987 stand for the years where only the division by 4 decides.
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
  // The counter is an int because a 16-bit one could never pass 32767, and the loop would not end.
  for (int year = -32768; year <= 32767; ++year) {
    // The remainder of a negative year is zero exactly when the division is, so the same
    // expression holds below zero: -400 is leap, -100 is not.
    const bool rule = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    ASSERT_EQ(isGregorianLeap(static_cast<std::int16_t>(year)), rule) << year;
  }
}

TEST(GregorianLeapTest, ValidDatesEndAtTheMonthsLength) {
  EXPECT_TRUE(isValidGregorianDate(2024, 2, 29));
  EXPECT_FALSE(isValidGregorianDate(2023, 2, 29));
  EXPECT_FALSE(isValidGregorianDate(1900, 2, 29));
  EXPECT_TRUE(isValidGregorianDate(2023, 12, 31));
  EXPECT_FALSE(isValidGregorianDate(2023, 4, 31));
  EXPECT_FALSE(isValidGregorianDate(2023, 13, 1));
  EXPECT_FALSE(isValidGregorianDate(2023, 0, 1));
  EXPECT_FALSE(isValidGregorianDate(2023, 1, 0));
}

TEST(MonthTablesTest, YearTypesHaveTheirLengths) {
  // The index is the year type, which starts at 1; entry 0 only fills the place. Types 1 to 3 are
  // the common lengths, 4 to 6 the leap ones.
  const std::int16_t lengths[] = {0, 353, 354, 355, 383, 384, 385};
  for (std::int16_t type = 1; type <= 6; ++type)
    EXPECT_EQ(jewishYearLength(type), lengths[type]) << type;
}

// The Gregorian date and weekday of a day of a Jewish year.
struct DayOfYear {
  // Counted from zero: Tishri 1 has offset 0, and the last day of a 354-day year has 353.
  std::int16_t offset;
  core::GregorianDate date;
  std::int16_t weekday;
};

// The offset depends on the year's type alone; added to the day number of Tishri 1 it gives the
// day from which both the date and the weekday are read.
DayOfYear dayOfYearOf(std::int16_t jewishYear, std::int16_t slot, std::int16_t day) {
  const core::YearFacts facts = core::yearFacts(jewishYear);
  const std::int16_t offset = core::dayOfYear(facts.yearType, slot, day);
  return {offset, core::gregorianDateOf(facts.newYear + offset), core::weekdayOf(facts.newYear + offset)};
}

TEST(DayOfYearTest, KnownDatesOfTheYear) {
  struct Case {
    std::int16_t jewishYear, slot, day;
    std::int16_t offset;
    std::int16_t gregYear, gregMonth, gregDay, weekday;
    const char* what;
  };
  // 15 Nisan 5748 is slot 8: the six months before it have 30+29+30+29+30+29 = 177 days, slot 7
  // adds none, and 14 more make 191. In the leap year 5749 slot 6 has 30 days of its own, so the
  // 14th of slot 7 falls at 160 + 30 = 190.
  const Case cases[] = {
      // year slot day  offset  Gregorian        weekday
      {5748,  1,  1,    0,  1987,  9, 24, 4, "1 Tishri 5748"},
      {5748,  8, 15,  191,  1988,  4,  2, 6, "15 Nisan 5748, past 29 Feb 1988"},
      {5748,  7, 14,  161,  1988,  3,  3, 4, "14 Adar II of a common year is 14 Adar"},
      {5748,  6, 14,  161,  1988,  3,  3, 4, "14 Adar 5748"},
      {5749,  7, 14,  190,  1989,  3, 21, 2, "14 Adar II 5749"},
      {5749,  6, 14,  160,  1989,  2, 19, 0, "14 Adar I 5749"},
      {5748, 13, 29,  353,  1988,  9, 11, 0, "29 Elul 5748, the last day"},
      {5760, 13, 29,  384,  2000,  9, 29, 5, "29 Elul 5760, last of a 385-day year"},
      {5760,  4, 10,   99,  1999, 12, 19, 0, "10 Tevet 5760, still in 1999"},
      {5784,  2, 30,   59,  2023, 11, 14, 2, "30 Heshvan of a Deficient year runs into Kislev 1"},
  };
  for (const Case& c : cases) {
    const DayOfYear found = dayOfYearOf(c.jewishYear, c.slot, c.day);
    EXPECT_EQ(found.offset, c.offset) << c.what;
    // The parentheses around the date keep the macro from splitting it at its commas.
    EXPECT_EQ(found.date, (core::GregorianDate{c.gregYear, c.gregMonth, c.gregDay})) << c.what;
    EXPECT_EQ(found.weekday, c.weekday) << c.what;
  }
}

// Every day of every year: the month slots in order give consecutive
// offsets, and each offset is the Gregorian day counted independently.
TEST(DayOfYearTest, EveryDayOfEveryYearIsItsGregorianDay) {
  for (std::int16_t jewishYear = 5343; jewishYear <= 7000; ++jewishYear) {
    const core::YearFacts facts = core::yearFacts(jewishYear);
    // This is the reference's own day count. It goes only to the reference's functions, as
    // facts.newYear goes only to the core's, so the two counts need not start from the same day.
    const std::int64_t newYear = newYearDays(jewishYear);
    std::int16_t expectedOffset = 0;
    for (std::int16_t slot = 1; slot <= monthSlotCount; ++slot) {
      // A common year must give slot 7 no days here: dayOfYear counts that slot as Adar, so its
      // offsets would repeat and fail the next check.
      for (std::int16_t day = 1; day <= MonthLengthTable[facts.yearType][slot]; ++day) {
        const std::int16_t offset = core::dayOfYear(facts.yearType, slot, day);
        ASSERT_EQ(offset, expectedOffset) << jewishYear << " slot " << slot << " day " << day;
        const core::GregorianDate date = core::gregorianDateOf(facts.newYear + offset);
        const CivilDate expected = civilFromDays(newYear + offset);
        ASSERT_EQ(date.year, expected.year) << jewishYear << " offset " << offset;
        ASSERT_EQ(date.month, expected.month) << jewishYear << " offset " << offset;
        ASSERT_EQ(date.day, expected.day) << jewishYear << " offset " << offset;
        ASSERT_EQ(core::weekdayOf(facts.newYear + offset), weekdayOfDays(newYear + offset))
            << jewishYear << " offset " << offset;
        ++expectedOffset;
      }
    }
    // By now expectedOffset is the number of days walked. Comparing it with the distance to the
    // next Tishri 1 catches days missing or added at the year's end, which the daily checks cannot
    // see.
    ASSERT_EQ(expectedOffset, newYearDays(jewishYear + 1) - newYear) << jewishYear;
  }
}

TEST(DayOfYearTest, AdarIIOfACommonYearIsAdarInEveryCommonYear) {
  for (std::int16_t jewishYear = 5343; jewishYear <= 7000; ++jewishYear) {
    const core::YearFacts facts = core::yearFacts(jewishYear);
    // In a leap year the two slots are different months, so equal offsets would be wrong there.
    if (facts.leap) continue;
    // Adar of a common year has 29 days; a 30th would already run into Nisan.
    for (std::int16_t day = 1; day <= 29; ++day)
      ASSERT_EQ(core::dayOfYear(facts.yearType, adarIISlot, day), core::dayOfYear(facts.yearType, adarSlot, day))
          << jewishYear << " " << day;
  }
}

}  // namespace
