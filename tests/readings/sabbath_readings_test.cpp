// The readings written for a date: every line's label and reading, in
// their colours, for the dates worth knowing and for one Sabbath of each
// of the 14 kinds of year; and properties of the tables over every year.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/anchor_table.h"
#include "core/gregorian_months.h"
#include "core/month_tables.h"
#include "core/calendar_core.h"
#include "core/year_offsets.h"
#include "readings/israel_cycle.h"
#include "readings/reading_names.h"
#include "readings/reading_tables.h"
#include "readings/sabbath_readings.h"
#include "readings_fixture.h"
#include "support/test_names.h"

namespace {

using Line = std::pair<std::string, std::string>;  // label, reading

struct ReadingsCase {
  std::int16_t year, month, day;
  std::vector<Line> lines;
  bool israel = false;  // the Israeli cycle
};

void PrintTo(const ReadingsCase& c, std::ostream* os) {
  *os << c.year << "-" << c.month << "-" << c.day << (c.israel ? " in Israel" : "");
}

const std::string torah = "Sabbath reading: ";
const std::string torahAnd = "            and: ";
const std::string also = "Also: ";
const std::string prophets = "Prophets: ";
const std::string replaced = "Replaced by : ";

const std::string roshHashanahTorah = "Rosh Hashanah, Gen 21:1-34, Num 29:1-6";
const std::string roshHashanahProphets = "Rosh Hashanah, I Sam 1:1-2:10";
const std::string pesachSabbathTorah = "Pesach 5, Ex 33:12-34:26, Num 28:19-25";
const std::string pesachSabbathProphets = "HH Pesach 5, Ezek 36:37-37:14";

// Kislev 30, 5786 (Dec 20, 2025): Mi-Kez on Rosh Hodesh in Hanukkah, six
// lines, the same in Israel.
const std::vector<Line> kislev30Readings = {
    {torah, "Mi-Kez, Gen 41:1-44:17"},
    {torahAnd, "Rosh Hodesh, Num 28:9-15"},
    {also, "Hanukkah 6, Num 7:42-47"},
    {prophets, "I Kings 3:15-4:1"},
    {replaced, "Sab1 Hanukkah, Zech 2:14-4:7"},
    {also, "RH, add Isa 66:1 & 24, Sam 20:18 & 42"},
};

// The lines of the date, as label and reading.
std::vector<Line> linesOf(const ReadingsCase& c) {
  std::vector<Line> lines;
  for (const ReadingLine& line : weekReadings(jewishDateOfDay(c.year, c.month, c.day), c.israel))
    lines.emplace_back(line.label, line.text);
  return lines;
}

std::string caseName(const ::testing::TestParamInfo<ReadingsCase>& info) {
  return dateTestName(info.param.year, info.param.month, info.param.day) + (info.param.israel ? "_Israel" : "");
}

class SabbathReadingsTest : public ::testing::TestWithParam<ReadingsCase> {};

TEST_P(SabbathReadingsTest, GivesTheLinesOfTheWeek) {
  EXPECT_EQ(linesOf(GetParam()), GetParam().lines);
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
        ReadingsCase{2025, 12, 20, kislev30Readings},
        ReadingsCase{2025, 11, 1, {{torah, "Lekh Lekha, Gen 12:1-17:27"}, {prophets, "Isa 40:27-41:16"}}},
        // The second day of Shavuot, then Naso, then Hukkat and Balak together.
        ReadingsCase{2026, 5, 23, {{torah, "Shevuot 2,Deut 14:22-16:17,Num 28:26-31"}, {prophets, "Shevuot 2, Hab 3:1-19"}}},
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
                      {also, "Sab RH, add Isa 66:1 & 24"}}},
        // Succoth and Sh'mini Atzeret of 5784 on Sabbaths: Succoth reads
        // to Lev 23:44; the reference of Sh'mini Atzeret ends at Num 30:1.
        ReadingsCase{2023, 9, 30,
                     {{torah, "Succoth 1, Lev 22:26-23:44, Num 29:12-16"}, {prophets, "Succoth 1, Zech 14:1-21"}}},
        ReadingsCase{2023, 10, 7,
                     {{torah, "Sh'mini Atz,Dt 14:22-16:17,Nu 29:35-30:1"}, {prophets, "Sh'mini Atz, I Kings 8:54-66"}}},
        // Nisan 17 on a Sabbath, in two kinds of year (5793, 6602): the
        // Sabbath reading of the middle days of Pesach, not
        // the weekday reading of that day.
        ReadingsCase{2033, 4, 16, {{torah, pesachSabbathTorah}, {prophets, pesachSabbathProphets}}},
        ReadingsCase{2842, 4, 19, {{torah, pesachSabbathTorah}, {prophets, pesachSabbathProphets}}},
        // Toledot, whose range ends at Gen 28:9.
        ReadingsCase{2023, 11, 18, {{torah, "Toledot, Gen 25:19-28:9"}, {prophets, "Mal 1:1-2:7"}}}),
    caseName);

// The Israeli cycle where it parts from the Diaspora's, and where it meets
// it again.
INSTANTIATE_TEST_SUITE_P(
    Israel, SabbathReadingsTest,
    ::testing::Values(
        // 5779: Nisan 22 on a Sabbath, the Diaspora's Pesach 8; Israel reads
        // Aharei Mot alone, with Kedoshim's Prophets reading.
        ReadingsCase{2019, 4, 27,
                     {{torah, "Aharei Mot, Lev 16:1-18:30"}, {prophets, "Ezek 22:1-19"}, {replaced, "Amos 9:7-15"}},
                     true},
        ReadingsCase{2019, 4, 27,
                     {{torah, "Pesach 8, Deut 14:22-16:17, Num 28:19-25"}, {prophets, "Pesach 8, Isa 10:32-12:6"}}},
        // Pinhas on the 17th of Tammuz keeps its own reading; Mattot and
        // Masei, which the Diaspora reads together, are read apart.
        ReadingsCase{2019, 7, 20, {{torah, "Pinhas, Num 25:10-30:1"}, {prophets, "I Kings 18:46-19:21"}}, true},
        ReadingsCase{2019, 7, 27, {{torah, "Mattot, Num 30:2-32:42"}, {prophets, "Jer 1:1-2:3"}}, true},
        ReadingsCase{2019, 8, 3, {{torah, "Masei, Num 33:1-36:13"}, {prophets, "Jer 2:4-28, 3:4"}}, true},
        ReadingsCase{2019, 8, 10, {{torah, "Devarim, Deut 1:1-3:22"}, {prophets, "Isa 1:1-27, Hazon"}}, true},
        // 5349: Tazria and Mezora a week early, still joined, on the eve of
        // Rosh Hodesh.
        ReadingsCase{1589, 4, 15,
                     {{torah, "Tazri'a, Lev 12:1-13:59"},
                      {torahAnd, "Mezora, Lev 14:1-15:33"},
                      {prophets, "II Kings 7:3-20"},
                      {replaced, "Pre-Rosh Hodesh,I Sam 20:18-42"}},
                     true},
        // Shavuot 2 of the Diaspora on a Sabbath: Naso in Israel.
        ReadingsCase{2026, 5, 23, {{torah, "Naso, Num 4:21-7:89"}, {prophets, "Judge 13:2-25"}}, true},
        // Sh'mini Atzeret on a Sabbath is Simchat Torah in Israel.
        ReadingsCase{2023, 10, 7,
                     {{torah, "Ve-Zot ha-Berakhah, Deut 33:1-34:12"},
                      {torahAnd, "Simchat Torah,Gen 1:1-2:3,Num 29:35-30:1"},
                      {prophets, "Josh 1:1-18"}},
                     true},
        // The Sabbath of Succoth's intermediate days: Israel's maftir is
        // the offerings of its own days (Tishri 17, 19 and 20).
        ReadingsCase{2024, 10, 19,
                     {{torah, "HH Succoth 3,Ex 33:12-34:26,Num 29:20-25"}, {prophets, "HH Succoth 3, Ezek 38:18-39:16"}},
                     true},
        ReadingsCase{2024, 10, 19,
                     {{torah, "HH Succoth 3,Ex 33:12-34:26,Num 29:17-22"}, {prophets, "HH Succoth 3, Ezek 38:18-39:16"}}},
        ReadingsCase{2021, 9, 25,
                     {{torah, "HH Succoth 5,Ex 33:12-34:26,Num 29:26-31"}, {prophets, "HH Succoth 5, Ezek 38:18-39:16"}},
                     true},
        ReadingsCase{2019, 10, 19,
                     {{torah, "HH Succoth 6,Ex 33:12-34:26,Num 29:29-34"}, {prophets, "HH Succoth 6, Ezek 38:18-39:16"}},
                     true},
        // The rest of the year as in the Diaspora.
        ReadingsCase{2025, 12, 20, kislev30Readings, true}),
    caseName);

// One Sabbath of each kind of year: schedule, then the Saturday of the week.
INSTANTIATE_TEST_SUITE_P(
    EachSchedule, SabbathReadingsTest,
    ::testing::Values(
        // 0: 5797, Monday, Deficient; week 13.
        ReadingsCase{2036, 12, 20,
                     {{torah, "Mi-Kez, Gen 41:1-44:17"},
                      {torahAnd, "Hanukkah 7, Num 7:48-53"},
                      {prophets, "I Kings 3:15-4:1"},
                      {replaced, "Sab1 Hanukkah, Zech 2:14-4:7"}}},
        // 1: 5781, Saturday, Deficient; week 22.
        ReadingsCase{2021, 2, 13,
                     {{torah, "Mishpatim, Ex 21:1-24:18"},
                      {torahAnd, "Rosh Hodesh, Num 28:9-15"},
                      {also, "Shekalim, Ex 30:11-16"},
                      {prophets, "Jer 34:8-22, 33:25-26"},
                      {replaced, "Shekalim, II Kings 12:1-17"},
                      {also, "Sab RH, add Isa 66:1 & 24"}}},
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
                      {replaced, "Hahodesh, Ezek 45:16-46:18"},
                      {also, "Sab RH, add Isa 66:1 & 24"}}},
        // 4: 5780, Monday, Full; week 25.
        ReadingsCase{2020, 3, 21,
                     {{torah, "Va-Yakhel, Ex 35:1-38:20"},
                      {torahAnd, "Pekudei, Ex 38:21-40:38"},
                      {also, "Hahodesh, Ex 12:1-20"},
                      {prophets, "I Kings 7:51-8:21"},
                      {replaced, "Hahodesh, Ezek 45:16-46:18"}}},
        // 5: 5785, Thursday, Full; week 22 is 1 March 2025 above; week 1:
        ReadingsCase{2024, 10, 5,
                     {{torah, "Ha'azinu, Deut 32:1-52"},
                      {prophets, "II Sam 22:1-51"},
                      {replaced, "Hos14:2-10,Mic7:18-20,Joe2:15-17,Shuva"}}},
        // 6: 5788, Saturday, Full; week 14.
        ReadingsCase{2028, 1, 1,
                     {{torah, "Mi-Kez, Gen 41:1-44:17"},
                      {torahAnd, "Hanukkah 8, Num 7:54-8:4"},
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
                      {also, "Sab RH, add Isa 66:1 & 24"}}},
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
                      {replaced, "Hahodesh, Ezek 45:16-46:18"},
                      {also, "Sab RH, add Isa 66:1 & 24"}}},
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

// The property tests hold in both cycles of readings: the parameter is
// true for the Israeli one.
class ReadingCycle : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(BothCycles, ReadingCycle, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Israel" : "Diaspora"; });

const std::array<ScheduleRow, scheduleCount>& torahTables(bool israel) {
  return israel ? israeliSchedules().torah : TorahSchedule;
}
const std::array<ScheduleRow, scheduleCount>& prophetsTables(bool israel) {
  return israel ? israeliSchedules().prophets : ProphetsSchedule;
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
TEST_P(ReadingCycle, FitEveryYearOfTheRange) {
  const bool israel = GetParam();
  for (std::int16_t year = 5344; year <= 6999; ++year) {
    SCOPED_TRACE("year " + std::to_string(year));
    const std::int16_t nextWeekday = core::yearFacts(static_cast<std::int16_t>(year + 1)).newYearWeekday;
    const core::YearFacts facts = core::yearFacts(year);
    const std::int16_t weekday = facts.newYearWeekday;
    std::uint8_t schedule = readingSchedule(weekday, facts.yearType);
    ASSERT_LT(schedule, fallbackSchedule);

    std::int16_t lastOffset = static_cast<std::int16_t>(jewishYearLength(facts.yearType) - 1);
    std::int16_t lastWeek = readingWeek(lastOffset, weekday);
    ASSERT_EQ(lastWeek, lastWeekOfSchedule[schedule]);
    EXPECT_EQ(torahTables(israel)[schedule][lastWeek - 1], firstSabbathCode(nextWeekday));
    EXPECT_EQ(prophetsTables(israel)[schedule][lastWeek - 1], firstSabbathCode(nextWeekday));
    EXPECT_EQ(torahTables(israel)[schedule][0], firstSabbathCode(weekday));

    for (std::int16_t week = 1; week <= lastWeek; ++week) {
      EXPECT_TRUE(namesExist(torahTables(israel)[schedule][week - 1], TorahNames.data(), TorahNames.size(),
                             torahExtraBase)) << "Torah, week " << week;
      EXPECT_TRUE(namesExist(prophetsTables(israel)[schedule][week - 1], ProphetsNames.data(),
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
    EXPECT_EQ(israeliSchedules().torah[fallbackSchedule][week], 1);
    EXPECT_EQ(israeliSchedules().prophets[fallbackSchedule][week], 1);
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

// ---------------------------------------------------------------------------
// The schedules as a whole, over every Saturday of the supported Gregorian
// years: each Saturday is taken in its own Jewish year, so the week that
// holds it and the codes of that week are the ones menu item 4 shows.

struct Sabbath {
  std::int16_t gregYear, gregMonth, gregDay;
  std::int16_t jewishYear, yearType, offset;  // offset from Tishri 1
  std::int16_t slot, day;                     // the Jewish date
  std::int16_t monthLength;                   // days of that month
  std::int16_t adarOne, nisanOne, kislevOne;  // offsets of those first days; Adar II in a leap year
  std::uint8_t schedule;
  std::int16_t week;
  std::uint16_t torah, prophets;
};

std::string describe(const Sabbath& s) {
  return "Saturday " + std::to_string(s.gregYear) + "-" + std::to_string(s.gregMonth) + "-" +
         std::to_string(s.gregDay) + " (" + std::to_string(s.day) + " of slot " + std::to_string(s.slot) +
         ", " + std::to_string(s.jewishYear) + "; schedule " + std::to_string(s.schedule) + ", week " +
         std::to_string(s.week) + ": Torah " + std::to_string(s.torah) + ", Prophets " +
         std::to_string(s.prophets) + ")";
}

std::int16_t firstDayOffset(std::int16_t yearType, std::int16_t slot) {
  std::int16_t offset = 0;
  for (std::int16_t before = 1; before < slot; ++before) offset += MonthLengthTable[yearType][before];
  return offset;
}

std::vector<Sabbath> collectSabbaths(bool israel) {
  std::vector<Sabbath> sabbaths;
  for (std::int16_t year = firstSupportedYear; year <= lastSupportedYear; ++year) {
    const core::YearFacts facts = core::yearFacts(year);
    const std::int16_t type = facts.yearType;
    const std::int16_t weekday = facts.newYearWeekday;
    const bool leap = type >= 4;
    for (std::int16_t offset = static_cast<std::int16_t>(6 - weekday); offset < jewishYearLength(type);
         offset += 7) {
      Sabbath s{};
      const core::GregorianDate date = core::gregorianDateOf(facts.newYear + offset);
      s.gregYear = date.year;
      s.gregMonth = date.month;
      s.gregDay = date.day;
      if (s.gregYear < firstAcceptedGregYear || s.gregYear > lastAcceptedGregYear) continue;
      s.jewishYear = year;
      s.yearType = type;
      s.offset = offset;
      s.slot = 1;
      std::int16_t rest = offset;
      while (rest >= MonthLengthTable[type][s.slot]) rest -= MonthLengthTable[type][s.slot++];
      s.day = static_cast<std::int16_t>(rest + 1);
      s.monthLength = MonthLengthTable[type][s.slot];
      s.adarOne = firstDayOffset(type, leap ? adarIISlot : adarSlot);
      s.nisanOne = firstDayOffset(type, nisanSlot);
      s.kislevOne = firstDayOffset(type, 3);
      s.schedule = readingSchedule(weekday, type);
      s.week = readingWeek(offset, weekday);
      const WeekCodes codes = weekReadingCodes({year, s.slot, s.day}, israel);
      s.torah = codes.torah;
      s.prophets = codes.prophets;
      sabbaths.push_back(s);
    }
  }
  return sabbaths;
}

const std::vector<Sabbath>& everySabbath(bool israel) {
  static const std::vector<Sabbath> diaspora = collectSabbaths(false);
  static const std::vector<Sabbath> inIsrael = collectSabbaths(true);
  return israel ? inIsrael : diaspora;
}

constexpr std::uint16_t lastPortion = 54;   // portions are 1..54
constexpr std::uint16_t lastFestival = 67;  // festival readings 55..67
constexpr std::uint16_t simchatTorah = 80;  // the festival's readings with Ve-Zot ha-Berakhah
constexpr std::uint16_t portionsReadOnSabbaths = 53;  // the 54th is read on a weekday

// Bereshit to Ha'azinu, one after the other, year after year: no portion
// left out, none read twice, whatever the schedules combine or leave to
// the festivals. Ve-Zot ha-Berakhah, read on a Sabbath only in Israel and
// only on Simchat Torah, stands outside the count: Bereshit follows
// Ha'azinu's Sabbath either way.
TEST_P(ReadingCycle, EverySaturdayReadsThePortionsInOrder) {
  const bool israel = GetParam();
  std::uint16_t previous = 0;
  for (const Sabbath& s : everySabbath(israel)) {
    ReadingReferences torah = splitReadingCode(s.torah);
    for (std::uint16_t portion : {torah.first, torah.second}) {
      if (portion == 0 || portion >= lastPortion) continue;
      if (previous != 0) {
        ASSERT_EQ(portion, previous % portionsReadOnSabbaths + 1) << describe(s);
      }
      previous = portion;
    }
  }
  EXPECT_NE(previous, 0);
}

// A Sabbath in the middle days of Pesach reads the same in every kind of
// year: Ex 33:12-34:26, and Ezek 36:37-37:14.
TEST_P(ReadingCycle, ASabbathInTheMiddleDaysOfPesachHasItsOwnReading) {
  const bool israel = GetParam();
  constexpr std::uint16_t middleDaysSabbath = 56;
  int seen = 0;
  for (const Sabbath& s : everySabbath(israel)) {
    if (s.slot != nisanSlot || s.day < 16 || s.day > 20) continue;
    ++seen;
    EXPECT_EQ(s.torah, middleDaysSabbath) << describe(s);
    EXPECT_EQ(s.prophets, middleDaysSabbath) << describe(s);
  }
  EXPECT_GT(seen, 0);
}

// Sunday to Friday show the readings of the Saturday that ends their
// week. When that Saturday is already in the next Jewish year, the last
// week of the year names its readings by their plain codes: the Prophets
// reading's own part, without what replaces it that Sabbath.
TEST_P(ReadingCycle, EveryDayShowsTheReadingsOfItsSaturday) {
  const bool israel = GetParam();
  struct Day {
    std::int16_t year, offset;
    std::uint16_t torah, prophets;
  };
  std::vector<Day> days;  // every day of the supported years, in order
  for (std::int16_t year = firstSupportedYear; year <= lastSupportedYear; ++year) {
    const core::YearFacts facts = core::yearFacts(year);
    const std::uint8_t schedule = readingSchedule(facts.newYearWeekday, facts.yearType);
    for (std::int16_t offset = 0; offset < jewishYearLength(facts.yearType); ++offset) {
      const std::int16_t week = readingWeek(offset, facts.newYearWeekday);
      days.push_back({year, offset, torahTables(israel)[schedule][week - 1], prophetsTables(israel)[schedule][week - 1]});
    }
  }
  // The first Saturday, from the weekday of the first Tishri 1.
  std::size_t saturday = static_cast<std::size_t>(6 - core::yearFacts(firstSupportedYear).newYearWeekday);
  for (; saturday < days.size(); saturday += 7) {
    for (std::size_t day = saturday >= 6 ? saturday - 6 : 0; day < saturday; ++day) {
      ASSERT_EQ(days[day].torah, days[saturday].torah)
          << "Torah, " << days[day].year << " day " << days[day].offset << ", Saturday " << days[saturday].year
          << " day " << days[saturday].offset;
      const bool nextYear = days[day].year != days[saturday].year;
      const std::uint16_t prophets =
          nextYear ? splitReadingCode(days[saturday].prophets).first : days[saturday].prophets;
      ASSERT_EQ(days[day].prophets, prophets)
          << "Prophets, " << days[day].year << " day " << days[day].offset << ", Saturday "
          << days[saturday].year << " day " << days[saturday].offset;
    }
  }
}

// Which Torah reading each Prophets reading belongs to, by name: the
// Prophets reading of a portion and the one of a festival day.
struct ProphetsOwner {
  std::string_view prophets;  // the ProphetsNames text
  std::string_view torah;     // the title of the TorahNames text it goes with
};

constexpr ProphetsOwner prophetsOwners[] = {
    {"Isa 42:5-43:11", "Bereshit"},
    {"Isa 54:1-55:5", "No'ah"},
    {"Isa 40:27-41:16", "Lekh Lekha"},
    {"II Kings 4:1-37", "Va-Yera"},
    {"I Kings 1:1-31", "Hayyei Sarah"},
    {"Mal 1:1-2:7", "Toledot"},
    {"Hos 12:13-14:10", "Va-Yeze"},
    {"Hos 11:7-12:12", "Va-Yishlah"},
    {"Amos 2:6-3:8", "Va-Yeshev"},
    {"I Kings 3:15-4:1", "Mi-Kez"},
    {"Ezek 37:15-28", "Va-Yiggash"},
    {"I Kings 2:1-12", "Va-Yehi"},
    {"Isa 27:6-28:13, 29:22-23", "Shemot"},
    {"Ezek 28:25-29:21", "Va-Era"},
    {"Jer 46:13-28", "Bo"},
    {"Judge 4:4-5:31", "Be-Shallah"},
    {"Isa 6:1-7:6, 9:5", "Yitro"},
    {"Jer 34:8-22, 33:25-26", "Mishpatim"},
    {"I Kings 5:26-6:13", "Terumah"},
    {"Ezek 43:10-27", "Tezavveh"},
    {"I Kings 18:1-39", "Ki Tissa"},
    {"I Kings 7:40-50", "Va-Yakhel"},
    {"I Kings 7:51-8:21", "Pekudei"},
    {"Isa 43:21-44:23", "Va-Yikra"},
    {"Jer 7:21-8:3, 9:22-23", "Zav"},
    {"II Sam 6:1-7:17", "Shemini"},
    {"II Kings 4:42-5:19", "Tazri'a"},
    {"II Kings 7:3-20", "Mezora"},
    {"Ezek 22:1-19", "Aharei Mot"},
    {"Amos 9:7-15", "Kedoshim"},
    {"Ezek 44:15-31", "Emor"},
    {"Jer 32:6-27", "Be-Har"},
    {"Jer 16:19-17:14", "Be-Hukkotai"},
    {"Hos 2:1-22", "Be-Midbar"},
    {"Judge 13:2-25", "Naso"},
    {"Zech 2:14-4:7", "Be-Ha'alotkha"},
    {"Josh 2:1-24", "Shela Lekha"},
    {"I Sam 11:14-12:22", "Korah"},
    {"Judge 11:1-33", "Hukkat"},
    {"Micah 5:6-6:8", "Balak"},
    {"I Kings 18:46-19:21", "Pinhas"},
    {"Jer 1:1-2:3", "Mattot"},
    {"Jer 2:4-28, 3:4", "Masei"},
    {"Isa 1:1-27, Hazon", "Devarim"},
    {"Isa 40:1-26, Nahamu", "Va-Ethannan"},
    {"Isa 49:14-51:3", "Ekev"},
    {"Isa 54:11-55:5", "Re'eh"},
    {"Isa 51:12-52:12", "Shofetim"},
    {"Isa 54:1-10", "Ki Teze"},
    {"Isa 60:1-22", "Ki Tavo"},
    {"Isa 61:10-63:9", "Nizzavim"},
    {"Hos14:2-10,Mic7:18-20,Joe2:15-17,Shuva", "Va-Yelekh"},
    {"II Sam 22:1-51", "Ha'azinu"},
    {"Josh 1:1-18", "Ve-Zot ha-Berakhah"},
    {"HH Succoth 6, Ezek 38:18-39:16", "HH Succoth 6"},
    {"HH Pesach 5, Ezek 36:37-37:14", "Pesach 5"},
    {"Yom Kippur, Isa 57:14-58:14", "Yom Kippur"},
    {"Shevuot 2, Hab 3:1-19", "Shevuot 2"},
    {"Rosh Hashanah, I Sam 1:1-2:10", "Rosh Hashanah"},
    {"Pesach 1, Josh 5:2-6:1", "Pesach 1"},
    {"Pesach 8, Isa 10:32-12:6", "Pesach 8"},
    {"HH Pesach 3, Ezek 36:37-37:14", "HH Pesach 3"},
    {"Succoth 1, Zech 14:1-21", "Succoth 1"},
    {"Sh'mini Atz, I Kings 8:54-66", "Sh'mini Atz"},
    {"Pesach 7, II Sam 22:1-51", "Pesach 7"},
    {"HH Succoth 5, Ezek 38:18-39:16", "HH Succoth 5"},
    {"HH Succoth 3, Ezek 38:18-39:16", "HH Succoth 3"},
};

// A name's title: the text before its first comma.
std::string_view titleOf(std::string_view name) { return name.substr(0, name.find(',')); }

std::string_view ownerOf(std::string_view prophets) {
  for (const ProphetsOwner& owner : prophetsOwners)
    if (owner.prophets == prophets) return owner.torah;
  return {};
}

// In every week of every schedule, the portion's own Prophets reading
// goes with the Torah reading of that Sabbath: with the festival on a
// festival; of two portions read together, with the later one, but with
// Nizzavim when it is read with Va-Yelekh (the last of the seven Sabbaths
// of consolation).
TEST_P(ReadingCycle, TheProphetsReadingBelongsToTheWeeksTorahReading) {
  const bool israel = GetParam();
  for (std::uint8_t schedule = 0; schedule < fallbackSchedule; ++schedule) {
    for (std::int16_t week = 1; week <= lastWeekOfSchedule[schedule]; ++week) {
      ReadingReferences torah = splitReadingCode(torahTables(israel)[schedule][week - 1]);
      ReadingReferences prophets = splitReadingCode(prophetsTables(israel)[schedule][week - 1]);
      std::string_view owner = ownerOf(ProphetsNames[prophets.first]);
      std::string where = "schedule " + std::to_string(schedule) + ", week " + std::to_string(week);
      ASSERT_FALSE(owner.empty()) << where << ": " << ProphetsNames[prophets.first] << " is no portion's reading";
      const bool twoPortions = torah.second != 0 && torah.second <= lastPortion;
      const bool nizzavimWithVaYelekh = titleOf(TorahNames[torah.first]) == "Nizzavim" && twoPortions;
      const std::uint16_t readFor = twoPortions && !nizzavimWithVaYelekh ? torah.second : torah.first;
      EXPECT_EQ(titleOf(TorahNames[readFor]), owner) << where << ": " << ProphetsNames[prophets.first];
    }
  }
}

// The special Sabbaths of the year, as the readings mark them.
enum SabbathMark : unsigned {
  RoshHodesh = 1u << 0,       // the Saturday is a day of the new moon
  EveOfRoshHodesh = 1u << 1,  // the Sunday after it is
  Shekalim = 1u << 2,         // the Saturday on or before Adar 1 (Adar II in a leap year)
  Zakhor = 1u << 3,           // the Saturday before Purim
  Parah = 1u << 4,            // the Saturday before Hahodesh
  Hahodesh = 1u << 5,         // the Saturday on or before Nisan 1
  Hagadol = 1u << 6,          // the Saturday before Pesach
  FirstHanukkah = 1u << 7,    // a Saturday in Hanukkah, up to its seventh day
  SecondHanukkah = 1u << 8,   // its eighth day, the second Saturday in it
  Shuva = 1u << 9,            // between Rosh Hashanah and Yom Kippur
  Repeated = 1u << 10,        // a reading named twice: no day has that
};

void addMark(unsigned& marks, unsigned mark) {
  if (marks & mark) marks |= Repeated;
  marks |= mark;
}

bool isRoshHodesh(std::int16_t slot, std::int16_t day) { return day == 30 || (day == 1 && slot != 1); }

// What the calendar makes of the Saturday; hanukkahDay 1..8, or 0.
unsigned marksOfTheDate(const Sabbath& s, int& hanukkahDay) {
  unsigned marks = 0;
  if (isRoshHodesh(s.slot, s.day)) marks |= RoshHodesh;
  const bool sundayIsDay30 = s.day == 29 && s.monthLength == 30;
  const bool sundayIsDay1 = s.day == s.monthLength;
  if (sundayIsDay30 || (sundayIsDay1 && s.slot != 13)) marks |= EveOfRoshHodesh;
  const int beforeAdar = s.adarOne - s.offset;
  const int beforeNisan = s.nisanOne - s.offset;
  if (beforeAdar >= 0 && beforeAdar <= 6) marks |= Shekalim;
  if (-beforeAdar >= 6 && -beforeAdar <= 12) marks |= Zakhor;
  if (beforeNisan >= 7 && beforeNisan <= 13) marks |= Parah;
  if (beforeNisan >= 0 && beforeNisan <= 6) marks |= Hahodesh;
  if (-beforeNisan >= 7 && -beforeNisan <= 13) marks |= Hagadol;
  const int fromKislev25 = s.offset - (s.kislevOne + 24);
  hanukkahDay = fromKislev25 >= 0 && fromKislev25 < 8 ? fromKislev25 + 1 : 0;
  if (hanukkahDay >= 1 && hanukkahDay <= 7) marks |= FirstHanukkah;
  if (hanukkahDay == 8) marks |= SecondHanukkah;
  if (s.offset >= 2 && s.offset <= 8) marks |= Shuva;
  return marks;
}

// The Torah's additional readings, by title; "Hanukkah n" gives the day.
unsigned marksOfTheTorah(std::uint16_t code, int& hanukkahDay) {
  ReadingReferences r = splitReadingCode(code);
  unsigned marks = 0;
  hanukkahDay = 0;
  for (std::uint16_t added : {r.second, static_cast<std::uint16_t>(r.extra ? r.extra + torahExtraBase : 0)}) {
    if (added <= lastFestival || added == simchatTorah) continue;
    std::string_view title = titleOf(TorahNames[added]);
    if (title == "Rosh Hodesh") addMark(marks, RoshHodesh);
    else if (title == "Shekalim") addMark(marks, Shekalim);
    else if (title == "Zakhor") addMark(marks, Zakhor);
    else if (title == "Parah") addMark(marks, Parah);
    else if (title == "Hahodesh") addMark(marks, Hahodesh);
    else if (title.starts_with("Hanukkah ") && hanukkahDay == 0) hanukkahDay = title.back() - '0';
    else marks |= Repeated;  // a second day of Hanukkah, or no additional reading at all
  }
  return marks;
}

struct ProphetsMark {
  std::string_view name;
  unsigned marks;
};

constexpr ProphetsMark prophetsMarks[] = {
    {"Hos14:2-10,Mic7:18-20,Joe2:15-17,Shuva", Shuva},
    {"Shekalim, II Kings 12:1-17", Shekalim},
    {"Zachor, I Sam 15:2-34", Zakhor},
    {"Parah, Ezek 36:16-38", Parah},
    {"Hahodesh, Ezek 45:16-46:18", Hahodesh},
    {"Hagadol, Mal 3:4-24", Hagadol},
    {"Rosh Hodesh, Isa 66:1-24", RoshHodesh},
    {"Pre-Rosh Hodesh,I Sam 20:18-42", EveOfRoshHodesh},
    {"Sab1 Hanukkah, Zech 2:14-4:7", FirstHanukkah},
    {"Sab2 Hanukkah, I Kings 7:40-50", SecondHanukkah},
    {"Sab RH, add Isa 66:1 & 24", RoshHodesh},
    {"Sab pre-RH, add I Sam 20:18 & 42", EveOfRoshHodesh},
    {"RH, add Isa 66:1 & 24, Sam 20:18 & 42", RoshHodesh | EveOfRoshHodesh},
};

unsigned marksOfProphetsName(std::string_view name) {
  for (const ProphetsMark& mark : prophetsMarks)
    if (mark.name == name) return mark.marks;
  return 0;
}

// The Prophets reading's own part when it is Shuva, what replaces it and
// the added note.
unsigned marksOfTheProphets(std::uint16_t code) {
  ReadingReferences r = splitReadingCode(code);
  unsigned marks = marksOfProphetsName(ProphetsNames[r.first]) & Shuva;
  for (std::uint16_t added : {r.second, static_cast<std::uint16_t>(r.extra ? r.extra + prophetsExtraBase : 0)}) {
    if (added == 0) continue;
    const unsigned addedMarks = marksOfProphetsName(ProphetsNames[added]);
    if (marks & addedMarks) marks |= Repeated;
    marks |= addedMarks;
  }
  return marks;
}

// The Torah's additional readings are those of the day: the new moon,
// the four Sabbaths around Purim and Pesach, the day of Hanukkah.
TEST_P(ReadingCycle, TheTorahAddsTheReadingsOfItsDay) {
  const bool israel = GetParam();
  const unsigned torahMarks = RoshHodesh | Shekalim | Zakhor | Parah | Hahodesh;
  for (const Sabbath& s : everySabbath(israel)) {
    int dayOfHanukkah = 0, readHanukkah = 0;
    unsigned expected = marksOfTheDate(s, dayOfHanukkah) & torahMarks;
    ASSERT_EQ(marksOfTheTorah(s.torah, readHanukkah), expected) << describe(s);
    ASSERT_EQ(readHanukkah, dayOfHanukkah) << describe(s);
  }
}

// The Prophets reading is replaced, or a note added, for the special
// Sabbath of the day, and only then.
TEST_P(ReadingCycle, TheProphetsReadingIsReplacedOnlyOnItsDay) {
  const bool israel = GetParam();
  for (const Sabbath& s : everySabbath(israel)) {
    int dayOfHanukkah = 0;
    ASSERT_EQ(marksOfTheProphets(s.prophets), marksOfTheDate(s, dayOfHanukkah)) << describe(s);
  }
}

// Where a portion read alone gives its Prophets reading up for another
// portion's: Pinhas after the 17th of Tammuz takes the first of the three
// readings of rebuke (that of Mattot; read on the 17th itself, as only
// Israel does, it keeps its own); on a Sabbath with no special
// reading, Pekudei takes Va-Yakhel's, Aharei Mot takes Kedoshim's, and
// Kedoshim then takes the one of Aharei Mot in return.
TEST_P(ReadingCycle, APortionsReadingGivesWayToAnothersOnlyWhereTheCustomHasIt) {
  const bool israel = GetParam();
  std::string_view previousReplacement;
  std::uint16_t previousPortion = 0;
  for (const Sabbath& s : everySabbath(israel)) {
    ReadingReferences torah = splitReadingCode(s.torah);
    ReadingReferences prophets = splitReadingCode(s.prophets);
    const bool alone = torah.first <= lastPortion && (torah.second == 0 || torah.second > lastFestival);
    const std::string_view portion = alone ? titleOf(TorahNames[torah.first]) : std::string_view{};
    int dayOfHanukkah = 0;
    const bool special = marksOfTheDate(s, dayOfHanukkah) != 0;
    const std::int16_t tammuz17 = static_cast<std::int16_t>(firstDayOffset(s.yearType, 11) + 16);

    std::string_view expected;
    if (portion == "Pinhas" && s.offset > tammuz17) expected = "Jer 1:1-2:3";
    else if (portion == "Pekudei" && !special) expected = "I Kings 7:40-50";
    else if (portion == "Aharei Mot" && !special) expected = "Amos 9:7-15";
    else if (portion == "Kedoshim" && !special && titleOf(TorahNames[previousPortion]) == "Aharei Mot" &&
             previousReplacement == "Amos 9:7-15")
      expected = "Ezek 22:1-19";

    const bool byAPortion = prophets.second != 0 && prophets.second <= lastPortion &&
                            ProphetsNames[prophets.second] != ProphetsNames[52];  // Shuva is a special reading
    const std::string_view replacement = byAPortion ? ProphetsNames[prophets.second] : std::string_view{};
    ASSERT_EQ(replacement, expected) << describe(s);
    previousReplacement = replacement;
    previousPortion = alone ? torah.first : 0;
  }
}

}  // namespace
