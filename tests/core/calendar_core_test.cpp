// The closed-form core against the anchor walk, step by step as the rules
// are written (anchor_walk.h): every new year 5343-7000 and every day of
// those years, both ways; and Hinnant-style properties over every day the
// types hold.
#include <gtest/gtest.h>

#include <ostream>

#include "anchor_walk.h"
#include "core/calendar_core.h"
#include "core/molad_time.h"
#include "core/month_tables.h"
#include "core_printers.h"
#include "reference_calendar.h"

namespace {

using core::DayNumber;
using core::GregorianDate;
using core::JewishDate;

GregorianDate gregorianOf(const WalkedYear& y) { return {y.gregYear, y.month, y.day}; }
GregorianDate gregorianOf(const WalkedDay& d) { return {d.gregYear, d.gregMonth, d.gregDay}; }
JewishDate jewishOf(const WalkedDay& d) { return {d.jewishYear, d.slot, d.day}; }

TEST(CalendarCoreTest, EveryNewYearOfTheRangeIsWhereTheAnchorWalkPutsIt) {
  for (const WalkedYear& walked : walkedYears()) {
    const core::YearFacts facts = core::yearFacts(walked.year);
    ASSERT_EQ(facts.year, walked.year);
    ASSERT_EQ(facts.newYearDate, gregorianOf(walked)) << walked.year;
    ASSERT_EQ(facts.newYear, core::dayNumberOf(gregorianOf(walked))) << walked.year;
    ASSERT_EQ(core::newYearDay(walked.year), facts.newYear) << walked.year;
    ASSERT_EQ(facts.newYearWeekday, walked.weekday) << walked.year;
    ASSERT_EQ(facts.yearType, walked.yearType) << walked.year;
    ASSERT_EQ(facts.length, jewishYearLength(walked.yearType)) << walked.year;
    ASSERT_EQ(facts.leap, walked.yearType >= 4) << walked.year;
    ASSERT_EQ(core::moladOf(walked.year), walked.molad) << walked.year;
  }
  EXPECT_EQ(walkedYears().size(), 7000u - 5343u + 1u);
}

// The walked days run from Tishri 1 of 5343 to the end of 7000, and hold
// every day of the Gregorian years 1583 to 3239.
TEST(CalendarCoreTest, EveryDayOfTheRangeIsTheWalkedDayBothWays) {
  const std::vector<WalkedDay>& days = walkedDays();
  ASSERT_FALSE(days.empty());
  EXPECT_EQ(gregorianOf(days.front()), (GregorianDate{1582, 9, 27}));
  EXPECT_EQ(gregorianOf(days.back()), (GregorianDate{3240, 10, 7}));
  DayNumber expected = core::dayNumberOf(gregorianOf(days.front()));
  for (const WalkedDay& walked : days) {
    const GregorianDate gregorian = gregorianOf(walked);
    const DayNumber day = core::dayNumberOf(gregorian);
    ASSERT_EQ(day, expected) << "no gap and no overlap between the walked years, at " << ::testing::PrintToString(gregorian);
    ASSERT_EQ(core::gregorianDateOf(day), gregorian);
    ASSERT_EQ(core::jewishDateOf(day), jewishOf(walked)) << ::testing::PrintToString(gregorian);
    ASSERT_EQ(core::dayNumberOf(jewishOf(walked)), day) << ::testing::PrintToString(gregorian);
    ASSERT_EQ(core::weekdayOf(day), walked.weekday) << ::testing::PrintToString(gregorian);
    ++expected;
  }
}

TEST(CalendarCoreTest, KnownYears) {
  struct Case {
    std::int16_t year;
    GregorianDate newYear;
    std::int16_t weekday, type, length;
    bool leap;
  };
  const Case cases[] = {
      // year  Tishri 1          weekday type length leap
      {5343, {1582,  9, 27},   1,     3,   355,  false},  // the first anchor
      {5748, {1987,  9, 24},   4,     2,   354,  false},
      {5749, {1988,  9, 12},   1,     4,   383,  true},
      {5760, {1999,  9, 11},   6,     6,   385,  true},
      {6100, {2339, 10,  5},   4,     2,   354,  false},  // an anchor in October
      {7000, {3239,  9, 20},   2,     5,   384,  true},   // 101 years from its anchor
  };
  for (const Case& c : cases) {
    const core::YearFacts facts = core::yearFacts(c.year);
    EXPECT_EQ(facts.newYearDate, c.newYear) << c.year;
    EXPECT_EQ(facts.newYearWeekday, c.weekday) << c.year;
    EXPECT_EQ(facts.yearType, c.type) << c.year;
    EXPECT_EQ(facts.length, c.length) << c.year;
    EXPECT_EQ(facts.leap, c.leap) << c.year;
  }
}

TEST(CalendarCoreTest, KnownDays) {
  struct Case {
    GregorianDate gregorian;
    DayNumber day;
    JewishDate jewish;
    std::int16_t weekday;
  };
  const Case cases[] = {
      // Gregorian          day number  Jewish             weekday
      {{   1,  1,  1},           1,   {3761, 4, 18},     1},  // the day numbers' first day, a Monday
      {{1988,  4,  2},      725829,   {5748, 8, 15},     6},  // Nisan of a common year is slot 8
      {{2024,  3, 15},      738960,   {5784, 7,  5},     5},  // Adar II
      {{2000,  9, 29},      730392,   {5760, 13, 29},    5},  // the last day of a 385-day year
      {{3239, 12, 31},     1183020,   {7000, 4, 14},     6},  // the last Gregorian day supported
  };
  for (const Case& c : cases) {
    EXPECT_EQ(core::dayNumberOf(c.gregorian), c.day) << ::testing::PrintToString(c.gregorian);
    EXPECT_EQ(core::gregorianDateOf(c.day), c.gregorian) << c.day;
    EXPECT_EQ(core::jewishDateOf(c.day), c.jewish) << c.day;
    EXPECT_EQ(core::dayNumberOf(c.jewish), c.day) << c.day;
    EXPECT_EQ(core::weekdayOf(c.day), c.weekday) << c.day;
  }
}

// Hinnant's test: every day the 16-bit year holds, 1 January of year 1 to
// 31 December 32767; each day is the date after the day before, and the
// weekday steps by one.
TEST(CalendarCoreTest, GregorianDaysFollowEachOtherOverTheWholeType) {
  const DayNumber last = core::dayNumberOf(GregorianDate{32767, 12, 31});
  GregorianDate previous = core::gregorianDateOf(1);
  ASSERT_EQ(previous, (GregorianDate{1, 1, 1}));
  std::int16_t previousWeekday = core::weekdayOf(1);
  for (DayNumber day = 2; day <= last; ++day) {
    const GregorianDate date = core::gregorianDateOf(day);
    const bool leap = previous.year % 4 == 0 && (previous.year % 100 != 0 || previous.year % 400 == 0);
    GregorianDate next{previous.year, previous.month, static_cast<std::int16_t>(previous.day + 1)};
    if (next.day > GregMonthTable[leap][static_cast<std::size_t>(previous.month)]) {
      next.day = 1;
      next.month = static_cast<std::int16_t>(previous.month % 12 + 1);
      if (next.month == 1) ++next.year;
    }
    ASSERT_EQ(date, next) << day;
    ASSERT_EQ(core::dayNumberOf(date), day);
    const std::int16_t weekday = core::weekdayOf(day);
    ASSERT_EQ(weekday, (previousWeekday + 1) % 7) << day;
    previous = date;
    previousWeekday = weekday;
  }
  EXPECT_EQ(previous, (GregorianDate{32767, 12, 31}));
}

// The same for the Jewish calendar, over every year whose facts the types
// hold: each day is the day after the day before within its year's months,
// and each year begins where the independent count of days puts it.
TEST(CalendarCoreTest, JewishDaysFollowEachOtherOverTheWholeType) {
  for (std::int16_t year = 1; year <= 32766; ++year) {
    const core::YearFacts facts = core::yearFacts(year);
    ASSERT_EQ(facts.newYear, newYearDays(year) + 719163) << year;  // that count is from 1970
    ASSERT_NE(facts.yearType, 0) << year;
    DayNumber day = facts.newYear;
    for (std::int16_t slot = 1; slot <= monthSlotCount; ++slot) {
      const std::int16_t length = MonthLengthTable[static_cast<std::size_t>(facts.yearType)][static_cast<std::size_t>(slot)];
      for (std::int16_t d = 1; d <= length; ++d, ++day) {
        const JewishDate date{year, slot, d};
        ASSERT_EQ(core::jewishDateOf(day), date) << day;
        ASSERT_EQ(core::dayNumberOf(date), day) << ::testing::PrintToString(date);
      }
    }
    ASSERT_EQ(day, facts.newYear + facts.length) << year;
  }
}

// Within a year: every offset of every type and back; Adar II of a
// common year is Adar, and a day past a month's end runs on.
TEST(CalendarCoreTest, EveryOffsetOfEveryYearTypeRoundTrips) {
  for (std::int16_t type = 1; type <= 6; ++type) {
    for (std::int16_t offset = 0; offset < jewishYearLength(type); ++offset) {
      const JewishDate date = core::dateInYear(type, offset);
      ASSERT_TRUE(type >= 4 || date.slot != adarIISlot) << "type " << type << " offset " << offset;
      ASSERT_EQ(core::dayOfYear(type, date.slot, date.day), offset) << "type " << type;
    }
  }
  struct Case {
    std::int16_t type, slot, day, offset;
  };
  const Case cases[] = {
      // type slot day offset
      {2,  7, 14, 161},  // 14 Adar II of a common year is 14 Adar
      {2,  6, 14, 161},
      {5,  7, 14, 191},  // a leap year has its Adar II
      {1,  2, 30,  59},  // 30 Heshvan of a Deficient year is 1 Kislev
      {6, 13, 29, 384},  // the last day of a 385-day year
  };
  for (const Case& c : cases)
    EXPECT_EQ(core::dayOfYear(c.type, c.slot, c.day), c.offset) << c.type << " " << c.slot << " " << c.day;
}

}  // namespace
