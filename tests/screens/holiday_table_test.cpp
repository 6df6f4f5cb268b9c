// The holidays of a year as values: over every year of the range, each
// holiday's Gregorian date is the day of its Jewish date, its label names
// that Jewish date, and the rules leave no holiday on a day it may not
// fall on.
#include <gtest/gtest.h>

#include <string>

#include "core/calendar_core.h"
#include "core/name_tables.h"
#include "screens/date_text.h"
#include "screens/holiday_table.h"

namespace {

constexpr std::int16_t firstJewishYear = 5344;
constexpr std::int16_t lastJewishYear = 7000;
constexpr std::int16_t friday = 5;
constexpr std::int16_t saturday = 6;

// The day of the month that a label names: "Yom Haatzmaut Iyyar 4, " -> 4.
int labelDay(std::string_view label) { return std::stoi(std::string(label.substr(19, 2))); }

TEST(YearHolidaysTest, EveryHolidayOfEveryYearFallsOnTheDayItsLabelNames) {
  for (std::int16_t year = firstJewishYear; year <= lastJewishYear; ++year) {
    std::size_t previousRow = 0;
    bool first = true;
    for (const Holiday& holiday : yearHolidays(year, false)) {
      SCOPED_TRACE(std::to_string(year) + " " + std::string(holiday.label));
      EXPECT_TRUE(first || holiday.row > previousRow);
      first = false;
      previousRow = holiday.row;
      EXPECT_EQ(holiday.label.size(), holidayLabelLength);
      EXPECT_EQ(holiday.jewishDate.year, year);
      EXPECT_EQ(labelDay(holiday.label), holiday.jewishDate.day);
      const core::DayNumber day = core::dayNumberOf(holiday.jewishDate);
      const core::GregorianDate date = core::gregorianDateOf(day);
      EXPECT_EQ(holiday.date.year, date.year);
      EXPECT_EQ(holiday.date.month, date.month);
      EXPECT_EQ(holiday.date.day, date.day);
      EXPECT_EQ(core::weekdayOf(holiday.dayNumber), core::weekdayOf(day));
      if (holiday.row == yomHaatzmautRow) {
        EXPECT_NE(core::weekdayOf(holiday.dayNumber), friday);
        EXPECT_NE(core::weekdayOf(holiday.dayNumber), saturday);
      }
      if (holiday.row == tishaBavRow) {
        EXPECT_NE(core::weekdayOf(holiday.dayNumber), saturday);
      }
    }
  }
}

TEST(YearHolidaysTest, ListsEveryRowOnceExceptTheModernDaysBeforeTheirFirstYears) {
  struct Case {
    std::int16_t year;
    std::size_t count;
  };
  const Case cases[] = {
      {5708, 13},  // 1948: neither Yom Hashoah nor Yom Haatzmaut
      {5710, 14},  // 1950: Yom Haatzmaut only
      {5711, 15},
      {5784, 15},
  };
  for (const Case& c : cases) EXPECT_EQ(yearHolidays(c.year, false).size(), c.count) << c.year;
}

// Yom Haatzmaut off Friday and the Sabbath from the start; off Monday
// from 5764, the first year of the law of 2004.
TEST(YearHolidaysTest, YomHaatzmautMovesByTheLawOfItsYear) {
  struct Case {
    std::int16_t year;
    std::string line;
  };
  const Case cases[] = {
      {5757, "Yom Haatzmaut Iyyar 5, Mon, May 12, 1997"},
      {5764, "Yom Haatzmaut Iyyar 6, Tue, Apr 27, 2004"},
      {5784, "Yom Haatzmaut Iyyar 6, Tue, May 14, 2024"},
      {5772, "Yom Haatzmaut Iyyar 4, Thu, Apr 26, 2012"},
      {5761, "Yom Haatzmaut Iyyar 3, Thu, Apr 26, 2001"},
      {5785, "Yom Haatzmaut Iyyar 3, Thu, May  1, 2025"},
  };
  for (const Case& c : cases) {
    for (const Holiday& holiday : yearHolidays(c.year, false)) {
      if (holiday.row == yomHaatzmautRow) {
        EXPECT_EQ(std::string(holiday.label) + dateText(holiday.date), c.line);
      }
    }
  }
  for (std::int16_t year = 5764; year <= lastJewishYear; ++year)
    EXPECT_NE(core::weekdayOf(yearHolidays(year, false).at(yomHaatzmautRow).dayNumber), 1) << year;
}

TEST(YearHolidaysTest, PurimIsNamedByTheAdarItFallsIn) {
  for (std::int16_t year = firstJewishYear; year <= lastJewishYear; ++year) {
    const std::vector<Holiday> holidays = yearHolidays(year, false);
    const Holiday& purim = holidays.at(purimRow);
    const bool leap = core::isLeapYear(year);
    EXPECT_EQ(purim.label, leap ? purimAdarIILabel : HolidayTable[purimRow].label) << year;
    EXPECT_EQ(purim.jewishDate.slot, leap ? adarIISlot : adarSlot) << year;
  }
}

// Each holiday falls in the year listed, in order of day: Hanukkah, in
// January from 3032 on in some years, is listed in the year it falls in
// (3031 has none, 3032 two).
TEST(GregorianYearHolidaysTest, HolidaysFallInTheYearInOrderFromTuBishvatToHanukkah) {
  int januaryHanukkahs = 0;
  for (std::int16_t year = 1583; year <= 3239; ++year) {
    const std::vector<Holiday> holidays = gregorianYearHolidays(year, false);
    ASSERT_FALSE(holidays.empty());
    const bool januaryHanukkah = holidays.front().row == hanukkahRow;
    januaryHanukkahs += januaryHanukkah;
    EXPECT_EQ(holidays[januaryHanukkah ? 1 : 0].label, HolidayTable[tuBShevatRow].label) << year;
    EXPECT_EQ(holidays.front().jewishDate.year, year + 3760);
    EXPECT_EQ(holidays.back().jewishDate.year, year + 3761);
    const bool hanukkahLeaves = core::gregorianDateOf(core::dayNumberOf(core::JewishDate{
                                    static_cast<std::int16_t>(year + 3761), 3, 25})).year != year;
    EXPECT_EQ(holidays.back().row, hanukkahLeaves ? simchatTorahRow : hanukkahRow) << year;
    for (std::size_t i = 0; i < holidays.size(); ++i) {
      EXPECT_EQ(holidays[i].date.year, year) << holidays[i].label;
      if (i > 0) {
        EXPECT_LT(core::dayNumberOf(holidays[i - 1].jewishDate), core::dayNumberOf(holidays[i].jewishDate))
            << year << " " << holidays[i].label;
      }
    }
  }
  EXPECT_GT(januaryHanukkahs, 0);
  EXPECT_EQ(gregorianYearHolidays(3031, false).back().row, simchatTorahRow);
  const std::vector<Holiday> both = gregorianYearHolidays(3032, false);
  EXPECT_EQ(both.front().row, hanukkahRow);
  EXPECT_EQ(both.front().date.year * 10000 + both.front().date.month * 100 + both.front().date.day, 30320101);
  EXPECT_EQ(both.back().row, hanukkahRow);
}

}  // namespace

namespace {

// Returns the holiday of the row in the year, which must be listed.
Holiday holidayOfRow(std::int16_t year, bool israel, std::size_t row) {
  for (const Holiday& holiday : yearHolidays(year, israel))
    if (holiday.row == row) return holiday;
  ADD_FAILURE() << "no row " << row << " in " << year;
  return {};
}

std::string lineOf(const Holiday& holiday) { return std::string(holiday.label) + dateText(holiday.date); }

// Yom Hashoah follows the Israeli law in the Diaspora too.
TEST(IsraeliHolidaysTest, SimchatTorahAndYomHashoahAsKeptInIsrael) {
  struct Case {
    std::int16_t year;
    std::size_t row;
    std::string diaspora, israel;
  };
  const Case cases[] = {
      {5785, simchatTorahRow, "Simchat Torah Tish 23, Fri, Oct 25, 2024", "Simchat Torah Tish 22, Thu, Oct 24, 2024"},
      {5784, yomHashoahRow, "Yom Hashoah    Nis 28, Mon, May  6, 2024", "Yom Hashoah    Nis 28, Mon, May  6, 2024"},
      {5775, yomHashoahRow, "Yom Hashoah    Nis 27, Thu, Apr 16, 2015", "Yom Hashoah    Nis 27, Thu, Apr 16, 2015"},
      {5776, yomHashoahRow, "Yom Hashoah    Nis 27, Thu, May  5, 2016", "Yom Hashoah    Nis 27, Thu, May  5, 2016"},
      {5771, yomHashoahRow, "Yom Hashoah    Nis 28, Mon, May  2, 2011", "Yom Hashoah    Nis 28, Mon, May  2, 2011"},
      {5713, yomHashoahRow, "Yom Hashoah    Nis 28, Mon, Apr 13, 1953", "Yom Hashoah    Nis 28, Mon, Apr 13, 1953"},
      {5761, yomHashoahRow, "Yom Hashoah    Nis 26, Thu, Apr 19, 2001", "Yom Hashoah    Nis 26, Thu, Apr 19, 2001"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lineOf(holidayOfRow(c.year, false, c.row)), c.diaspora);
    EXPECT_EQ(lineOf(holidayOfRow(c.year, true, c.row)), c.israel);
  }
}

// Every other line is the Diaspora's (Yom Hashoah, which never touches
// the Sabbath or the day after it, included); in Israel Simchat Torah is
// Sh'mini Atzeret's day.
TEST(IsraeliHolidaysTest, EveryYearDiffersOnlyWhereTheIsraeliRulesSay) {
  for (std::int16_t year = firstJewishYear; year <= lastJewishYear; ++year) {
    const std::vector<Holiday> diaspora = yearHolidays(year, false);
    const std::vector<Holiday> israel = yearHolidays(year, true);
    ASSERT_EQ(diaspora.size(), israel.size()) << year;
    for (std::size_t i = 0; i < israel.size(); ++i) {
      SCOPED_TRACE(std::to_string(year) + " " + lineOf(israel[i]));
      ASSERT_EQ(israel[i].row, diaspora[i].row);
      if (israel[i].row == simchatTorahRow) {
        EXPECT_EQ(israel[i].jewishDate.day, 22);
      } else {
        if (israel[i].row == yomHashoahRow) {
          EXPECT_NE(core::weekdayOf(israel[i].dayNumber), friday);
          EXPECT_NE(core::weekdayOf(israel[i].dayNumber), 0);
          EXPECT_LE(std::abs(israel[i].jewishDate.day - 27), 1);
        }
        EXPECT_EQ(lineOf(israel[i]), lineOf(diaspora[i]));
      }
      EXPECT_EQ(labelDay(israel[i].label), israel[i].jewishDate.day);
    }
  }
}

}  // namespace
