// The readings written for a date: every line's label and reading, in
// their colours, for the dates worth knowing and for one Sabbath of each
// of the 14 kinds of year; and properties of the tables over every year.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/calendar_state.h"
#include "engine/month_tables.h"
#include "engine/new_year_date.h"
#include "readings/reading_names.h"
#include "readings/reading_tables.h"
#include "readings/sabbath_readings.h"
#include "readings_fixture.h"
#include "support/test_names.h"
#include "textui/toolkit.h"

namespace {

using ReadingLine = std::pair<std::string, std::string>;  // label, reading

struct ReadingsCase {
  std::int16_t year, month, day;
  std::vector<ReadingLine> lines;
};

void PrintTo(const ReadingsCase& c, std::ostream* os) {
  *os << c.year << "-" << c.month << "-" << c.day;
}

const std::string torah = "Sabbath reading: ";
const std::string torahAnd = "            and: ";
const std::string also = "Also: ";
const std::string prophets = "Prophets: ";
const std::string replaced = "Replaced by : ";

const std::string roshHashanahTorah = "Rosh Hashanah, Gen 21:1-34, Num 29:1-6";
const std::string roshHashanahProphets = "Rosh Hashanah, I Sam 1:1-2:10";

// Shows the readings of the date in the result box's colours, from the
// top-left corner of the screen.
void showReadingsOf(const ReadingsCase& c) {
  enterGregorianDate(c.year, c.month, c.day);
  gotoXY(1, 1);
  setBrightColour();
  showSabbathReadings();
}

void expectLines(const std::vector<ReadingLine>& lines) {
  int row = 1;
  for (const auto& [label, reading] : lines) {
    SCOPED_TRACE("row " + std::to_string(row));
    int labelWidth = static_cast<int>(label.size());
    int readingWidth = static_cast<int>(reading.size());
    EXPECT_EQ(trimmedRow(row), label + reading);
    EXPECT_TRUE(cellsHaveAttribute(1, row, labelWidth, normalAttribute()));
    EXPECT_TRUE(cellsHaveAttribute(1 + labelWidth, row, readingWidth, highlightAttribute()));
    ++row;
  }
  EXPECT_EQ(trimmedRow(row), "") << screenDump();
  EXPECT_EQ(whereX(), 1);
  EXPECT_EQ(whereY(), row);
  EXPECT_EQ(textAttribute(), normalAttribute());
}

std::string caseName(const ::testing::TestParamInfo<ReadingsCase>& info) {
  return dateTestName(info.param.year, info.param.month, info.param.day);
}

class SabbathReadingsTest : public ScreenTest, public ::testing::WithParamInterface<ReadingsCase> {};

TEST_P(SabbathReadingsTest, WritesTheLinesOfTheWeek) {
  showReadingsOf(GetParam());
  expectLines(GetParam().lines);
}

// The dates of the calendar worth knowing.
INSTANTIATE_TEST_SUITE_P(
    NotableDates, SabbathReadingsTest,
    ::testing::Values(
        // Tishri 1, 5784, a Saturday: week 1 of schedule 9.
        ReadingsCase{2023, 9, 16, {{torah, roshHashanahTorah}, {prophets, roshHashanahProphets}}},
        // The next day is in week 2 and shows the coming Saturday.
        ReadingsCase{2023, 9, 17,
                     {{torah, "Ha'azinu, Deut 32:1-52"},
                      {prophets, "II Sam 22:1-51"},
                      {replaced, "Hos14:2-10,Mic7:18-20,Joe2:15-17,Shuva"}}},
        // Kislev 30, 5786: Mi-Kez on Rosh Hodesh in Hanukkah, six lines.
        ReadingsCase{2025, 12, 20,
                     {{torah, "Mi-Kez, Gen 41:1-44:17"},
                      {torahAnd, "Rosh Hodesh, Num 28:9-15"},
                      {also, "Hanukkah 6, Num 7:42-53"},
                      {prophets, "I Kings 3:15-4:1"},
                      {replaced, "Sab1 Hanukkah, Zech 2:14-4:7"},
                      {also, "RH, add Isa 16:1 & 24, Sam 20:18 & 42"}}},
        ReadingsCase{2025, 11, 1, {{torah, "Lekh Lekha, Gen 12:1-17:27"}, {prophets, "Isa 40:27-41:16"}}},
        // The second day of Shavuot, then Naso, then Hukkat and Balak together.
        ReadingsCase{2026, 5, 23, {{torah, "Shevuot 2, Deut 14:22-16:17"}, {prophets, "Shevuot 2, Hab 3:1-19"}}},
        ReadingsCase{2026, 5, 30, {{torah, "Naso, Num 4:21-7:89"}, {prophets, "Judge 13:2-25"}}},
        ReadingsCase{2026, 6, 27,
                     {{torah, "Hukkat, Num 19:1-22:1"}, {torahAnd, "Balak, Num 22:2-25:9"}, {prophets, "Micah 5:6-6:8"}}},
        // Elul 24 and Elul 29, 5786: the Rosh Hashanah of the next Saturday.
        ReadingsCase{2026, 9, 6, {{torah, roshHashanahTorah}, {prophets, roshHashanahProphets}}},
        ReadingsCase{2026, 9, 11, {{torah, roshHashanahTorah}, {prophets, roshHashanahProphets}}},
        // Elul 29, 5784, week 56: the next year begins on a Thursday.
        ReadingsCase{2024, 10, 2, {{torah, "Ha'azinu, Deut 32:1-52"}, {prophets, "II Sam 22:1-51"}}},
        // Adar 1, 5785: Terumah, Rosh Hodesh and Shekalim.
        ReadingsCase{2025, 3, 1,
                     {{torah, "Terumah, Ex 25:1-27:19"},
                      {torahAnd, "Rosh Hodesh, Num 28:9-15"},
                      {also, "Shekalim, Ex 30:11-16"},
                      {prophets, "I Kings 5:26-6:13"},
                      {replaced, "Shekalim, II Kings 12:1-17"},
                      {also, "Sab RH, add Isa 16:1 & 24"}}},
        // Toledot, whose range ends at Gen 28:9.
        ReadingsCase{2023, 11, 18, {{torah, "Toledot, Gen 25:19-28:9"}, {prophets, "Mal 1:1-2:7"}}}),
    caseName);

// One Sabbath of each kind of year: schedule, then the Saturday of the week.
INSTANTIATE_TEST_SUITE_P(
    EachSchedule, SabbathReadingsTest,
    ::testing::Values(
        // 0: 5797, Monday, Deficient; week 13.
        ReadingsCase{2036, 12, 20,
                     {{torah, "Mi-Kez, Gen 41:1-44:17"},
                      {torahAnd, "Hanukkah 7, Num 7:54-8:4"},
                      {prophets, "I Kings 3:15-4:1"},
                      {replaced, "Sab1 Hanukkah, Zech 2:14-4:7"}}},
        // 1: 5781, Saturday, Deficient; week 22.
        ReadingsCase{2021, 2, 13,
                     {{torah, "Mishpatim, Ex 21:1-24:18"},
                      {torahAnd, "Rosh Hodesh, Num 28:9-15"},
                      {also, "Shekalim, Ex 30:11-16"},
                      {prophets, "Jer 34:8-22, 33:25-26"},
                      {replaced, "Shekalim, II Kings 12:1-17"},
                      {also, "Sab RH, add Isa 16:1 & 24"}}},
        // 2: 5786, Tuesday, Normal; week 30.
        ReadingsCase{2026, 4, 18,
                     {{torah, "Tazri'a, Lev 12:1-13:59"},
                      {torahAnd, "Mezora, Lev 14:1-15:33"},
                      {also, "Rosh Hodesh, Num 28:9-15"},
                      {prophets, "II Kings 7:3-20"},
                      {replaced, "Rosh Hodesh, Isa 66:1-24"}}},
        // 3: 5789, Thursday, Normal; week 26.
        ReadingsCase{2029, 3, 17,
                     {{torah, "Va-Yikra, Lev 1:1-5:26"},
                      {torahAnd, "Rosh Hodesh, Num 28:9-15"},
                      {also, "Hahodesh, Ex 12:1-20"},
                      {prophets, "Isa 43:21-44:23"},
                      {replaced, "Hahodesh, Ezek 45:16-46"},
                      {also, "Sab RH, add Isa 16:1 & 24"}}},
        // 4: 5780, Monday, Full; week 25.
        ReadingsCase{2020, 3, 21,
                     {{torah, "Va-Yakhel, Ex 35:1-38:20"},
                      {torahAnd, "Pekudei, Ex 38:21-40:38"},
                      {also, "Hahodesh, Ex 12:1-20"},
                      {prophets, "I Kings 7:51-8:21"},
                      {replaced, "Hahodesh, Ezek 45:16-46"}}},
        // 5: 5785, Thursday, Full; week 22 is 1 March 2025 above; week 1:
        ReadingsCase{2024, 10, 5,
                     {{torah, "Ha'azinu, Deut 32:1-52"},
                      {prophets, "II Sam 22:1-51"},
                      {replaced, "Hos14:2-10,Mic7:18-20,Joe2:15-17,Shuva"}}},
        // 6: 5788, Saturday, Full; week 14.
        ReadingsCase{2028, 1, 1,
                     {{torah, "Mi-Kez, Gen 41:1-44:17"},
                      {torahAnd, "Hanukkah 8, Num 7:18-29"},
                      {prophets, "I Kings 3:15-4:1"},
                      {replaced, "Sab2 Hanukkah, I Kings 7:40-50"}}},
        // 7: 5790, Monday, Deficient-Leap; week 27.
        ReadingsCase{2030, 3, 16,
                     {{torah, "Va-Yikra, Lev 1:1-5:26"},
                      {torahAnd, "Zakhor, Deut 25:17-19"},
                      {prophets, "Isa 43:21-44:23"},
                      {replaced, "Zachor, I Sam 15:2-34"}}},
        // 8: 5812, Thursday, Deficient-Leap; week 26.
        ReadingsCase{2052, 3, 2,
                     {{torah, "Pekudei, Ex 38:21-40:38"},
                      {torahAnd, "Rosh Hodesh, Num 28:9-15"},
                      {also, "Shekalim, Ex 30:11-16"},
                      {prophets, "I Kings 7:51-8:21"},
                      {replaced, "Shekalim, II Kings 12:1-17"},
                      {also, "Sab RH, add Isa 16:1 & 24"}}},
        // 9: 5784, Saturday, Deficient-Leap; week 26.
        ReadingsCase{2024, 3, 9,
                     {{torah, "Va-Yakhel, Ex 35:1-38:20"},
                      {torahAnd, "Shekalim, Ex 30:11-16"},
                      {prophets, "I Kings 7:40-50"},
                      {replaced, "Shekalim, II Kings 12:1-17"},
                      {also, "Sab pre-RH, add I Sam 20:18 & 42"}}},
        // 10: 5782, Tuesday, Normal-Leap; week 30.
        ReadingsCase{2022, 4, 2,
                     {{torah, "Tazri'a, Lev 12:1-13:59"},
                      {torahAnd, "Rosh Hodesh, Num 28:9-15"},
                      {also, "Hahodesh, Ex 12:1-20"},
                      {prophets, "II Kings 4:42-5:19"},
                      {replaced, "Hahodesh, Ezek 45:16-46"},
                      {also, "Sab RH, add Isa 16:1 & 24"}}},
        // 11: 5803, Monday, Full-Leap; week 29.
        ReadingsCase{2043, 4, 4,
                     {{torah, "Shemini, Lev 9:1-11:47"},
                      {torahAnd, "Parah, Num 19:1-22"},
                      {prophets, "II Sam 6:1-7:17"},
                      {replaced, "Parah, Ezek 36:16-38"}}},
        // 12: 5795, Thursday, Full-Leap; week 43.
        ReadingsCase{2035, 7, 7,
                     {{torah, "Hukkat, Num 19:1-22:1"},
                      {torahAnd, "Rosh Hodesh, Num 28:9-15"},
                      {prophets, "Judge 11:1-33"},
                      {replaced, "Rosh Hodesh, Isa 66:1-24"},
                      {also, "Sab pre-RH, add I Sam 20:18 & 42"}}},
        // 13: 5787, Saturday, Full-Leap; week 13.
        ReadingsCase{2026, 12, 5,
                     {{torah, "Va-Yeshev, Gen 37:1-40:23"},
                      {torahAnd, "Hanukkah 1, Num 7:1-17"},
                      {prophets, "Amos 2:6-3:8"},
                      {replaced, "Sab1 Hanukkah, Zech 2:14-4:7"}}}),
    caseName);

TEST(ReadingCode, SplitsIntoItsReferences) {
  struct Case {
    std::uint16_t code, extra, first, second;
  };
  const Case cases[] = {
      //  code   extra first second
      {      1,   0,    1,    0},
      {     99,   0,   99,    0},
      {    100,   0,    1,    0},
      {   2728,   0,   27,   28},
      {  21068,   2,   10,   68},
      {  30043,   3,   43,    0},
      {  52223,   5,   22,   23},
  };
  for (const Case& c : cases) {
    ReadingReferences references = splitReadingCode(c.code);
    EXPECT_EQ(references.extra, c.extra) << c.code;
    EXPECT_EQ(references.first, c.first) << c.code;
    EXPECT_EQ(references.second, c.second) << c.code;
  }
}

// The schedules' last weeks, as the calendar's 14 kinds of year need them.
constexpr std::int16_t lastWeekOfSchedule[14] = {51, 52, 51, 52, 51, 52, 52, 55, 56, 56, 56, 56, 56, 56};

// The plain code of a year's first Sabbath, from the weekday of its Tishri 1.
std::uint16_t firstSabbathCode(std::int16_t weekday) {
  switch (weekday) {
    case 1: case 2: return 52;
    case 4: return 53;
    case 6: return 59;
    default: return 0;
  }
}

bool namesExist(std::uint16_t code, const std::string_view* names, std::size_t count, std::uint16_t extraBase) {
  ReadingReferences r = splitReadingCode(code);
  auto named = [&](std::size_t index) { return index < count && !names[index].empty(); };
  return named(r.first) && (r.second == 0 || named(r.second)) && (r.extra == 0 || named(r.extra + extraBase));
}

// Every year of the supported range: its kind has a schedule; the schedule
// reaches exactly the week of Elul 29; that week names the next year's
// first Sabbath; and every code looked up names existing readings.
TEST(ReadingTables, FitEveryYearOfTheRange) {
  for (std::int16_t year = 5344; year <= 6999; ++year) {
    SCOPED_TRACE("year " + std::to_string(year));
    findNewYearDate(static_cast<std::int16_t>(year + 1), CalendarState.newYearDay, CalendarState.newYearMonth);
    std::int16_t nextWeekday = CalendarState.newYearWeekday;
    findNewYearDate(year, CalendarState.newYearDay, CalendarState.newYearMonth);
    std::int16_t weekday = CalendarState.newYearWeekday;
    std::uint8_t schedule = readingSchedule(weekday, CalendarState.yearType);
    ASSERT_LT(schedule, fallbackSchedule);

    std::int16_t lastOffset = static_cast<std::int16_t>(jewishYearLength(CalendarState.yearType) - 1);
    std::int16_t lastWeek = readingWeek(lastOffset, weekday);
    ASSERT_EQ(lastWeek, lastWeekOfSchedule[schedule]);
    EXPECT_EQ(TorahSchedule[schedule][lastWeek - 1], firstSabbathCode(nextWeekday));
    EXPECT_EQ(ProphetsSchedule[schedule][lastWeek - 1], firstSabbathCode(nextWeekday));
    EXPECT_EQ(TorahSchedule[schedule][0], firstSabbathCode(weekday));

    for (std::int16_t week = 1; week <= lastWeek; ++week) {
      EXPECT_TRUE(namesExist(TorahSchedule[schedule][week - 1], TorahNames.data(), TorahNames.size(),
                             torahExtraBase)) << "Torah, week " << week;
      EXPECT_TRUE(namesExist(ProphetsSchedule[schedule][week - 1], ProphetsNames.data(),
                             ProphetsNames.size(), prophetsExtraBase)) << "Prophets, week " << week;
    }
  }
}

TEST(ReadingTables, ImpossibleKindsOfYearUseTheFallback) {
  for (std::int16_t weekday : {0, 3, 5})
    for (std::int16_t type = 1; type <= 6; ++type) EXPECT_EQ(readingSchedule(weekday, type), fallbackSchedule);
  for (std::size_t week = 0; week < weeksPerSchedule; ++week) {
    EXPECT_EQ(TorahSchedule[fallbackSchedule][week], 1);
    EXPECT_EQ(ProphetsSchedule[fallbackSchedule][week], 1);
  }
}

TEST(ReadingWeek, ASaturdayClosesItsWeekAndSundayStartsTheNext) {
  // Tishri 1 on a Thursday: offsets 0 and 2 (Thursday, Saturday) are week 1,
  // offset 3 (Sunday) week 2.
  EXPECT_EQ(readingWeek(0, 4), 1);
  EXPECT_EQ(readingWeek(2, 4), 1);
  EXPECT_EQ(readingWeek(3, 4), 2);
  // Tishri 1 on a Saturday is a week of its own.
  EXPECT_EQ(readingWeek(0, 6), 1);
  EXPECT_EQ(readingWeek(1, 6), 2);
  EXPECT_EQ(readingWeek(384, 6), 56);
}

class SabbathReadingsMonochromeTest : public ScreenTest {};

// In monochrome the normal and bright schemes differ, so the labels show
// that the normal colours are set for them.
TEST_F(SabbathReadingsMonochromeTest, LabelsInNormalReadingsInHighlight) {
  monochromeMode = true;
  showReadingsOf({2023, 9, 16, {}});
  unsigned char normal = colourAttribute(LightGray, Black);
  unsigned char highlight = colourAttribute(White, Black);
  EXPECT_TRUE(cellsHaveAttribute(1, 1, static_cast<int>(torah.size()), normal));
  EXPECT_TRUE(cellsHaveAttribute(1 + static_cast<int>(torah.size()), 1,
                                 static_cast<int>(roshHashanahTorah.size()), highlight));
  EXPECT_TRUE(cellsHaveAttribute(1, 2, static_cast<int>(prophets.size()), normal));
  EXPECT_EQ(textAttribute(), normal);
}

}  // namespace
