// The facts of a Jewish year: Tishri 1, its weekday, the year's type and
// length, for known years and against an independent count of days.
#include <gtest/gtest.h>

#include "core/calendar_core.h"
#include "core/molad_time.h"
#include "core/month_tables.h"
#include "core_printers.h"
#include "reference_calendar.h"

namespace {

TEST(YearFactsTest, TishriOneOfTheKnownYears) {
  struct Case {
    std::int16_t year, month, day;
  };
  const Case cases[] = {
      // year   month day
      {5343,   9, 27},  // the first anchor year
      {5700,   9, 14},
      {5701,  10,  3},
      {5748,   9, 24},
      {5749,   9, 12},
      {6100,  10,  5},  // an anchor year with day count 35
      {7000,   9, 20},  // 101 years from the last anchor
  };
  for (const Case& c : cases) {
    const core::YearFacts facts = core::yearFacts(c.year);
    EXPECT_EQ(facts.newYearDate, (core::GregorianDate{static_cast<std::int16_t>(c.year - 3761), c.month, c.day}))
        << c.year;
  }
}

TEST(YearFactsTest, YearTypeOfTheKnownYears) {
  struct Case {
    std::int16_t year, type;
    bool leap;
  };
  const Case cases[] = {
      // year  type (weekday gap to the next Tishri 1)
      {5748,  2, false},  // 4
      {5749,  4, true},   // 5
      {5760,  6, true},   // 0
      {5700,  6, true},   // 0
      {5784,  4, true},
      {5785,  3, false},
  };
  for (const Case& c : cases) {
    const core::YearFacts facts = core::yearFacts(c.year);
    EXPECT_EQ(facts.yearType, c.type) << c.year;
    EXPECT_EQ(facts.leap, c.leap) << c.year;
    EXPECT_EQ(facts.length, jewishYearLength(c.type)) << c.year;
  }
}

// Every year of the range against an independent count of days: the date
// and weekday of Tishri 1, the molad and the year's length.
TEST(YearFactsTest, EveryYearOfTheRangeAgreesWithTheReferenceCount) {
  for (std::int16_t year = 5343; year <= 7000; ++year) {
    const core::YearFacts facts = core::yearFacts(year);
    const std::int64_t days = newYearDays(year);
    const CivilDate expected = civilFromDays(days);
    ASSERT_EQ(facts.year, year);
    ASSERT_EQ(facts.newYearDate.year, expected.year) << year;
    ASSERT_EQ(expected.year, year - 3761) << year;
    ASSERT_EQ(facts.newYearDate.month, expected.month) << year;
    ASSERT_EQ(facts.newYearDate.day, expected.day) << year;
    ASSERT_EQ(facts.newYearWeekday, weekdayOfDays(days)) << year;
    ASSERT_EQ(core::dayNumberOf(facts.newYearDate), facts.newYear) << year;
    const ReferenceMolad molad = moladOfYear(year);
    ASSERT_EQ(core::moladOf(year), (MoladTime{static_cast<std::int16_t>(molad.weekday),
                                              static_cast<std::int16_t>(molad.hour),
                                              static_cast<std::int16_t>(molad.minute),
                                              static_cast<std::int16_t>(molad.part)}))
        << year;
    const std::int64_t length = newYearDays(year + 1) - days;
    ASSERT_EQ(facts.length, length) << year;
    ASSERT_EQ(jewishYearLength(facts.yearType), length) << year;
  }
}

TEST(YearFactsTest, EveryYearHasOneOfSixTypesAndNoBarredNewYear) {
  for (std::int16_t year = 5343; year <= 7000; ++year) {
    const core::YearFacts facts = core::yearFacts(year);
    ASSERT_GE(facts.yearType, 1) << year;
    ASSERT_LE(facts.yearType, 6) << year;
    ASSERT_EQ(facts.leap, facts.yearType >= 4) << year;
    ASSERT_NE(facts.newYearWeekday, sunday) << year;
    ASSERT_NE(facts.newYearWeekday, 3) << year;  // Wednesday
    ASSERT_NE(facts.newYearWeekday, friday) << year;
  }
}

}  // namespace
