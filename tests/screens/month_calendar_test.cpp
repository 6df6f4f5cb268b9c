// The month calendar on the in-memory screen: the grid row by row for
// months of a leap year's two Adars, a month that starts on a Saturday
// and six-week months; the cursor's keys over month, year and range ends;
// the go-to prompt; the day page with its readings and times.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "report_fixture.h"
#include "screens/day_page.h"
#include "readings/sabbath_times.h"
#include "readings/weekly_portion.h"
#include "screens/month_calendar.h"
#include "screens/month_days.h"
#include "screens/month_view.h"
#include "support/calendar_reader.h"

namespace {

using core::GregorianDate;

constexpr char dividerLeft = static_cast<char>(199);
constexpr char dividerRight = static_cast<char>(182);
constexpr char dividerLine = static_cast<char>(196);

// The cell columns of the seven weekdays.
constexpr int cellColumns[] = {3, 14, 25, 36, 47, 58, 69};

class MonthCalendarTest : public ReportTest {
 protected:
  // The calendar from date with the keys; it stops where the keys run out
  // (or returns, for Esc and q). Returns whether it returned.
  bool run(const GregorianDate& date, const std::string& keys, CalendarSettings settings = {}) {
    queueKeys(keys);
    try {
      runMonthCalendar(core::dayNumberOf(date), std::move(settings));
    } catch (const KeysExhausted&) {
      return false;
    }
    return true;
  }

  // The Gregorian day of the cell in inverse colours, or 0 when none is.
  int cursorDay() {
    const unsigned char inverse = colourAttribute(Black, monochromeDisplay() ? LightGray : Magenta);
    int found = 0;
    for (int row = 4; row <= 15; row += 2)
      for (int column : cellColumns)
        if (cellsHaveAttribute(column, row, 10, inverse) && cellsHaveAttribute(column, row + 1, 10, inverse)) {
          EXPECT_EQ(found, 0) << "two cells under the cursor\n" << screenDump();
          found = std::stoi(textAt(column, row, 2));
        }
    return found;
  }
};

std::string dividerRow() { return dividerLeft + std::string(78, dividerLine) + dividerRight; }

const std::string keyHelpRow =
    "\x1b\x1a\x18\x19 Day/week PgUp/Dn Month T Today G Go to Enter Day P Place E Export Esc Back";

// The screen of a month: the rows inside the frame from row 2 down, the
// divider above the observances at dividerAt.
void expectMonthScreen(const std::vector<std::string>& inside, int dividerAt) {
  EXPECT_EQ(screenRow(1), frameTopRow()) << screenDump();
  for (int row = 2; row <= 23; ++row) {
    const std::size_t index = static_cast<std::size_t>(row - 2);
    const std::string expected =
        row == dividerAt ? dividerRow() : framedRow(index < inside.size() ? inside[index] : "");
    EXPECT_EQ(screenRow(row), expected) << "row " << row << "\n" << screenDump();
  }
  EXPECT_EQ(screenRow(24), frameBottomRow());
  EXPECT_EQ(trimmedRow(25), keyHelpRow);
}

struct MonthScreen {
  const char* name;
  GregorianDate month;
  std::vector<std::string> inside;  // rows 2 on, the divider's row left ""
  int dividerAt;
};

void PrintTo(const MonthScreen& c, std::ostream* os) { *os << c.name; }

class MonthScreens : public MonthCalendarTest, public ::testing::WithParamInterface<MonthScreen> {};

TEST_P(MonthScreens, ShowTheGridRowByRow) {
  run(GetParam().month, "");
  expectMonthScreen(GetParam().inside, GetParam().dividerAt);
}

const std::string weekdays = " Sun        Mon        Tue        Wed        Thu        Fri        Sat";

// A row of the grid from its seven cells (Sunday first), each ten
// columns wide with a blank before it.
std::string cells(const std::vector<std::string>& seven) {
  std::string row;
  for (const std::string& cell : seven) {
    std::string padded = cell;
    padded.resize(10, ' ');
    row += " " + padded;
  }
  return row;
}

// A row of the list below the grid: its left and right entries.
std::string listRow(const std::string& left, const std::string& right = "") {
  std::string row = " " + left;
  row.resize(39, ' ');
  return row + right;
}

INSTANTIATE_TEST_SUITE_P(
    Months, MonthScreens,
    ::testing::Values(
        // Shevat into Adar I of a leap year; five weeks.
        MonthScreen{"February2024", {2024, 2, 1},
                    {
                        " February 2024                                           Shevat - Adar I 5784",
                        weekdays,
                        cells({"", "", "", "", " 1      22", " 2      23", " 3      24"}),
                        cells({"", "", "", "", "", "", "Yitro"}),
                        // Rosh Hodesh on the Sabbath: the portion below, "RH" between the days.
                        cells({" 4      25", " 5      26", " 6      27", " 7      28", " 8      29", " 9      30", "10 RH    1"}),
                        cells({"", "", "", "", "", "RH Adar I", "Mishpatim"}),
                        cells({"11       2", "12       3", "13       4", "14       5", "15       6", "16       7", "17       8"}),
                        cells({"", "", "", "", "", "", "Terumah"}),
                        cells({"18       9", "19      10", "20      11", "21      12", "22      13", "23      14", "24      15"}),
                        cells({"", "", "", "", "", "Purim Kat.", "Tezavveh"}),
                        cells({"25      16", "26      17", "27      18", "28      19", "29      20"}),
                        "",
                        "",
                        listRow(" 9 Fri  Rosh Hodesh Adar I"),
                        listRow("10 Sat  Rosh Hodesh Adar I"),
                        listRow("23 Fri  Purim Katan"),
                    },
                    14},
        // Adar I into Adar II; six weeks.
        MonthScreen{"March2024", {2024, 3, 1},
                    {
                        " March 2024                                             Adar I - Adar II 5784",
                        weekdays,
                        cells({"", "", "", "", "", " 1      21", " 2      22"}),
                        cells({"", "", "", "", "", "", "Ki Tissa"}),
                        cells({" 3      23", " 4      24", " 5      25", " 6      26", " 7      27", " 8      28", " 9      29"}),
                        cells({"", "", "", "", "", "", "Va-Yakhel"}),
                        cells({"10      30", "11       1", "12       2", "13       3", "14       4", "15       5", "16       6"}),
                        cells({"RH Adar II", "RH Adar II", "", "", "", "", "Pekudei"}),
                        cells({"17       7", "18       8", "19       9", "20      10", "21      11", "22      12", "23      13"}),
                        cells({"", "", "", "", "Esther", "", "Va-Yikra"}),
                        cells({"24      14", "25      15", "26      16", "27      17", "28      18", "29      19", "30      20"}),
                        cells({"Purim", "Shushan P.", "", "", "", "", "Zav"}),
                        cells({"31      21"}),
                        "",
                        "",
                        // Fourteen places, nine observances: down the left column first.
                        listRow(" 9 Sat  Shabbat Shekalim", "25 Mon  Shushan Purim"),
                        listRow("10 Sun  Rosh Hodesh Adar II", "30 Sat  Shabbat Parah"),
                        listRow("11 Mon  Rosh Hodesh Adar II"),
                        listRow("21 Thu  Fast of Esther"),
                        listRow("23 Sat  Shabbat Zachor"),
                        listRow("23 Sat  Erev Purim"),
                        listRow("24 Sun  Purim"),
                    },
                    16},
        // The 1st on a Saturday; six weeks.
        MonthScreen{"June2024", {2024, 6, 1},
                    {
                        " June 2024                                                 Iyyar - Sivan 5784",
                        weekdays,
                        cells({"", "", "", "", "", "", " 1      24"}),
                        cells({"", "", "", "", "", "", "Be-Hukkota"}),
                        cells({" 2      25", " 3      26", " 4      27", " 5      28", " 6      29", " 7       1", " 8       2"}),
                        cells({"", "", "", "Y. Yerush.", "", "RH Sivan", "Be-Midbar"}),
                        cells({" 9       3", "10       4", "11       5", "12       6", "13       7", "14       8", "15       9"}),
                        cells({"", "", "Erev Shav.", "Shavuot I", "Shavuot II", "", "Naso"}),
                        cells({"16      10", "17      11", "18      12", "19      13", "20      14", "21      15", "22      16"}),
                        cells({"", "", "", "", "", "", "Be-Ha'alot"}),
                        cells({"23      17", "24      18", "25      19", "26      20", "27      21", "28      22", "29      23"}),
                        cells({"", "", "", "", "", "", "Shela Lekh"}),
                        cells({"30      24"}),
                        "",
                        "",
                        listRow(" 5 Wed  Yom Yerushalayim"),
                        listRow(" 7 Fri  Rosh Hodesh Sivan"),
                        listRow("11 Tue  Erev Shavuot"),
                        listRow("12 Wed  Shavuot I"),
                        listRow("13 Thu  Shavuot II"),
                    },
                    16}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonthCalendarTest, HeadingNamesTheJewishMonthsAndYearsSpanned) {
  struct Case {
    GregorianDate month;
    const char* gregorian;
    const char* jewish;
  };
  const Case cases[] = {
      {{2027, 4, 1}, "April 2027", "Adar II - Nisan 5787"},
      {{2026, 9, 1}, "September 2026", "Elul 5786 - Tishri 5787"},
      {{2027, 2, 1}, "February 2027", "Shevat - Adar I 5787"},
      {{1583, 1, 1}, "January 1583", "Tevet - Shevat 5343"},
      {{3239, 12, 1}, "December 3239", "Kislev - Tevet 7000"},
  };
  for (const Case& c : cases) {
    run(c.month, "");
    EXPECT_EQ(textAt(3, 2, 76).substr(0, std::string(c.gregorian).size()), c.gregorian);
    const std::string jewish = c.jewish;
    EXPECT_EQ(textAt(79 - static_cast<int>(jewish.size()), 2, static_cast<int>(jewish.size())), jewish)
        << screenDump();
  }
}

// Four weeks from a Sunday: the list below the grid begins four rows
// higher than under a six-week month, and has eleven rows.
TEST_F(MonthCalendarTest, AFourWeekMonthLeavesMoreRowsForTheList) {
  run({2026, 2, 1}, "");
  EXPECT_EQ(screenRow(4), framedRow(cells({" 1      14", " 2      15", " 3      16", " 4      17", " 5      18",
                                           " 6      19", " 7      20"})))
      << screenDump();
  EXPECT_EQ(screenRow(10), framedRow(cells({"22       5", "23       6", "24       7", "25       8", "26       9",
                                            "27      10", "28      11"})));
  EXPECT_EQ(screenRow(12), dividerRow());
  EXPECT_EQ(screenRow(13).substr(0, 30), framedRow("  2 Mon  Tu B'Shevat").substr(0, 30));
}

struct CursorCase {
  const char* name;
  GregorianDate start;
  std::string keys;
  const char* heading;  // the month the cursor is in
  int day;              // its Gregorian day
  int bells;
};

void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class CursorKeys : public MonthCalendarTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorKeys, MoveTheCursorAndTheMonthWithIt) {
  const CursorCase& c = GetParam();
  EXPECT_FALSE(run(c.start, c.keys));
  EXPECT_EQ(trimmedRow(2).substr(2, std::string(c.heading).size()), c.heading) << screenDump();
  EXPECT_EQ(cursorDay(), c.day) << screenDump();
  EXPECT_EQ(bellCount(), c.bells);
}

const std::string leftKey = extendedKeyCodes(ScanLeft);
const std::string rightKey = extendedKeyCodes(ScanRight);
const std::string upKey = extendedKeyCodes(ScanUp);
const std::string downKey = extendedKeyCodes(ScanDown);
const std::string pageUp = extendedKeyCodes(ScanPageUp);
const std::string pageDown = extendedKeyCodes(ScanPageDown);

INSTANTIATE_TEST_SUITE_P(
    Keys, CursorKeys,
    ::testing::Values(
        CursorCase{"StartsOnTheDayGiven", {2027, 4, 21}, "", "April 2027", 21, 0},
        CursorCase{"RightOverTheMonthEnd", {2027, 4, 30}, rightKey, "May 2027", 1, 0},
        CursorCase{"LeftOverTheYearEnd", {2027, 1, 1}, leftKey, "December 2026", 31, 0},
        CursorCase{"DownAWeekIntoTheNextYear", {2026, 12, 28}, downKey, "January 2027", 4, 0},
        CursorCase{"UpAWeekOverTheLeapDay", {2024, 3, 3}, upKey, "February 2024", 25, 0},
        CursorCase{"PageDownToAShorterMonth", {2024, 1, 31}, pageDown, "February 2024", 29, 0},
        CursorCase{"PageUpTwiceOverTheYearEnd", {2027, 2, 10}, pageUp + pageUp, "December 2026", 10, 0},
        CursorCase{"NoDayBeforeJanuary1583", {1583, 1, 1}, leftKey + upKey + pageUp, "January 1583", 1, 3},
        CursorCase{"NoDayAfterDecember3239", {3239, 12, 31}, rightKey + downKey + pageDown, "December 3239", 31, 3},
        CursorCase{"BackInsideTheRange", {3239, 12, 31}, rightKey + leftKey, "December 3239", 30, 1},
        CursorCase{"OtherKeysOnlyBeep", {2027, 4, 21}, "x5" + extendedKeyCodes(ScanF1), "April 2027", 21, 3},
        CursorCase{"GoToAYearAndMonth", {2027, 3, 31}, "g2024\r2\r", "February 2024", 29, 0},
        CursorCase{"GoToRefusesAYearOutOfRange", {2027, 4, 5}, "g1582\r1583\r1\r", "January 1583", 5, 1},
        CursorCase{"EscAtGoToLeavesTheMonth", {2027, 4, 5}, "g2024\r\x1b", "April 2027", 5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonthCalendarTest, TodayIsTheSystemDate) {
  EXPECT_FALSE(run({1990, 1, 1}, "t"));
  const GregorianDate today = core::gregorianDateOf(calendarToday());
  EXPECT_EQ(cursorDay(), today.day);
  const std::vector<std::string> after = screenRows();
  EXPECT_FALSE(run(today, ""));
  EXPECT_EQ(screenRows(), after);
}

TEST_F(MonthCalendarTest, EscAndQLeave) {
  for (const char* key : {"\x1b", "q", "Q"}) {
    EXPECT_TRUE(run({2027, 4, 21}, key)) << key;
    EXPECT_EQ(queuedKeyCount(), 0u);
  }
}

class MonthColours : public MonthCalendarTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MonthColours, CursorInInverseTheRestInTheScheme) {
  setMonochromeDisplay(GetParam());
  run({2024, 3, 15}, "");
  EXPECT_EQ(cursorDay(), 15);
  const unsigned char normal = monochromeDisplay() ? colourAttribute(LightGray, Black) : colourAttribute(White, Blue);
  const unsigned char highlight = monochromeDisplay() ? colourAttribute(White, Black) : colourAttribute(LightGreen, Blue);
  EXPECT_TRUE(cellsHaveAttribute(1, 1, 80, normal));       // the frame
  EXPECT_TRUE(cellsHaveAttribute(3, 2, 10, highlight));    // "March 2024"
  EXPECT_TRUE(cellsHaveAttribute(69, 9, 10, highlight));   // Pekudei, the 16th's mark
  EXPECT_TRUE(cellsHaveAttribute(5, 8, 8, normal));        // between the 10th's two days
}

INSTANTIATE_TEST_SUITE_P(Schemes, MonthColours, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Monochrome" : "Colour"; });

}  // namespace

namespace {

// New York on the clock of its zone, candles 18 minutes before sunset.
const std::string newYorkZoneParameters = newYorkParameters + "America/New_York\ncandle-lighting 18 minutes\n";

class DayPageTest : public MonthCalendarTest {
 protected:
  CalendarSettings newYork() {
    writeFileBytes(scratch->file("ozek.sun"), newYorkZoneParameters);
    CalendarSettings settings;
    settings.place = calendarPlace("ozek.sun");
    EXPECT_TRUE(settings.place.has_value());
    return settings;
  }
};

TEST_F(DayPageTest, FridayWithReadingsTimesAndCandles) {
  EXPECT_FALSE(run({2027, 1, 15}, "\r", newYork()));
  const std::vector<std::string> lines = {
      " Jan 15, 2027 corresponds to: Fri, Shevat 7, 5787",
      " At sunset begins: Sat, Shevat 8, 5787",
      "",
      " Readings of the Sabbath, Sat, Jan 16, 2027 (Diaspora):",
      " Sabbath reading: Bo, Ex 10:1-13:16",
      " Prophets: Jer 46:13-28",
      "",
      " Times in New York (EST):",
      " Dawn                5:52am            Midday              12:05pm",
      " Misheyakir          6:17am            Mincha gedola       12:29pm",
      " Sunrise             7:18am            Mincha ketana       2:53pm",
      " Latest Shema (GRA)  9:42am            Plag hamincha       3:53pm",
      " Latest Shema (MGA)  9:06am            Sunset              4:53pm",
      " Latest Tefila (GRA) 10:30am           Nightfall           5:37pm",
      " Latest Tefila (MGA) 10:06am           Candle lighting     4:35pm",
  };
  EXPECT_EQ(screenRow(1), frameTopRow());
  for (int row = 2; row <= 23; ++row) {
    const std::size_t index = static_cast<std::size_t>(row - 2);
    EXPECT_EQ(screenRow(row), framedRow(index < lines.size() ? lines[index] : "")) << "row " << row << "\n"
                                                                                   << screenDump();
  }
  EXPECT_EQ(screenRow(24), frameBottomRow());
  EXPECT_EQ(trimmedRow(25), "Esc Back to the month");
}

// A Sabbath of Rosh Hodesh in Hanukkah: two observances, six lines of
// readings and the times fill every row; the last one, the time of
// Havdalah, is still shown, above the frame's bottom line.
TEST_F(DayPageTest, AFullPageKeepsItsLastLine) {
  writeFileBytes(scratch->file("ozek.sun"), newYorkZoneParameters + "havdalah 50 minutes\n");
  CalendarSettings settings;
  settings.place = calendarPlace("ozek.sun");
  const std::vector<std::string> lines = dayPageLines(core::dayNumberOf(GregorianDate{2019, 12, 28}), settings);
  ASSERT_GE(lines.size(), 22u) << ::testing::PrintToString(lines);
  ASSERT_NE(lines.back().find("Havdalah"), std::string::npos) << lines.back();
  run({2019, 12, 28}, "\r", settings);
  const std::vector<std::string> rows = screenRows();
  EXPECT_NE(std::find(rows.begin(), rows.begin() + 23, framedRow(" " + lines.back())), rows.begin() + 23)
      << screenDump();
  EXPECT_EQ(rows[23], frameBottomRow());
}

// The place's name by its characters: a letter of the PC set as that
// character, another as itself, a control character as a mark that
// moves nothing; never the bytes of its UTF-8 one by one.
TEST_F(DayPageTest, ThePlaceNameShowsItsCharacters) {
  writeFileBytes(scratch->file("ozek.sun"), "Z\xC3\xBCrich\a\b Troms\xC3\xB8\n47.22\n-8.33\n-1\nCET\nEurope/Zurich\n");
  CalendarSettings settings;
  settings.place = calendarPlace("ozek.sun");
  ASSERT_TRUE(settings.place.has_value());
  run({2027, 1, 15}, "\r", settings);
  EXPECT_EQ(screenRow(9), framedRow(" Times in Z\x81rich\a\b Troms? (CET):")) << screenDump();
  EXPECT_EQ(cellAt(26, 9).wide, U'\u00F8') << screenDump();
}

// A Friday of the midnight sun: midday, the one time the sun gives, and
// the candle-lighting it gives none to, said.
TEST_F(DayPageTest, AFridayWithoutSunsetSaysItHasNoCandleLighting) {
  writeFileBytes(scratch->file("ozek.sun"), "Tromso\n69.6492N\n18.9553E\n-1\nCET\nEurope/Oslo\n");
  CalendarSettings settings;
  settings.place = calendarPlace("ozek.sun");
  ASSERT_TRUE(settings.place.has_value());
  const std::vector<std::string> lines = dayPageLines(core::dayNumberOf(GregorianDate{2027, 6, 18}), settings);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"Times in Tromso (CEST):", "Midday              12:45pm",
                                      "Candle lighting: none, the sun does not go down far enough"}));
}

TEST_F(DayPageTest, EscGoesBackToTheMonthOtherKeysBeep) {
  EXPECT_TRUE(run({2027, 1, 15}, "\rx\x1bq", newYork()));
  EXPECT_EQ(bellCount(), 1);
}

TEST_F(DayPageTest, WithoutAZoneLineNoTimes) {
  const std::vector<std::string> lines = dayPageLines(core::dayNumberOf(GregorianDate{2027, 1, 15}), {});
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Prophets: Jer 46:13-28");
  // Nor candles in the month's cells: the Friday shows no mark.
  run({2027, 1, 1}, "");
  EXPECT_EQ(textAt(58, 8, 10), "15       7") << screenDump();
  EXPECT_EQ(textAt(58, 9, 10), std::string(10, ' '));
}

// Days that hold two things: the Sabbath's portion below with Hanukkah
// in the list, Rosh Hodesh beside the portion or the festival, and the
// candles of a festival's Friday and of its eve beside their names
// (the times those of the day page, as the next test checks).
TEST_F(DayPageTest, CellsOfDaysThatHoldTwoThings) {
  struct Case {
    GregorianDate day;
    bool newYork;
    const char* line1;  // the cell's two lines
    const char* line2;
  };
  const Case cases[] = {
      {{2026, 12, 5}, false, " 5      25", "Va-Yeshev "},   // Hanukkah 1
      {{2026, 12, 12}, false, "12       2", "Mi-Kez    "},  // Hanukkah 8
      {{2026, 12, 10}, false, "10 RH   30", "Hanukkah 6"},
      {{2026, 12, 11}, false, "11 RH    1", "Hanukkah 7"},
      {{2026, 12, 11}, true, "11 4:10  1", "Hanukkah 7"},  // the candles before Rosh Hodesh
      {{2027, 1, 9}, false, " 9 RH    1", "Va-Era    "},
      {{2027, 4, 21}, true, "21 7:24 14", "Firstborn "},  // Erev Pesach too, in the list
      {{2027, 4, 23}, true, "23 7:26 16", "Pesach II "},
  };
  for (const Case& c : cases) {
    run(c.day, "", c.newYork ? newYork() : CalendarSettings{});
    const CellPlace place = cellPlace(core::monthGrid(c.day.year, c.day.month), core::dayNumberOf(c.day));
    EXPECT_EQ(textAt(place.column, place.row, 10), c.line1) << c.day.month << "/" << c.day.day << "\n" << screenDump();
    EXPECT_EQ(textAt(place.column, place.row + 1, 10), c.line2) << c.day.month << "/" << c.day.day;
  }
  // Hanukkah's Sabbaths are still named in the list below.
  run({2026, 12, 1}, "");
  EXPECT_NE(screenDump().find(" 5 Sat  Hanukkah I "), std::string::npos) << screenDump();
}

// Over two years of months at New York: every Sabbath that has a weekly
// portion shows it, and every evening that brings candles by the rules of
// the day's times shows their time, on the mark line or beside the days.
TEST_F(DayPageTest, EveryPortionAndEveryCandleLightingIsShown) {
  const CalendarSettings settings = newYork();
  const core::Place place = withCustomaryEvenings(*settings.place);
  for (std::int16_t year = 2026; year <= 2027; ++year)
    for (std::int16_t month = 1; month <= 12; ++month)
      for (const CalendarDay& cell : monthDays(core::monthGrid(year, month), settings).days) {
        const std::string where = std::to_string(month) + "/" + std::to_string(cell.gregorian.day) + "/" +
                                  std::to_string(year);
        if (cell.weekday == 6 && weeklyPortionName(cell.jewish, false)) {
          EXPECT_EQ(cell.markKind, MarkKind::portion) << where << " " << cell.mark;
        }
        const std::optional<SabbathTimeLine> line = sabbathTimeLineOf(place, cell.gregorian, false);
        const bool candles = line && line->label.starts_with("Candle lighting");
        const std::string clock = candles ? line->time.substr(0, line->time.find_first_of("ap")) : "";
        const bool shown = candles && (cell.mark == "C " + clock + "pm" || cell.tag == clock);
        EXPECT_EQ(shown, candles) << where << " mark " << cell.mark << " tag " << cell.tag;
        if (!candles) {
          EXPECT_FALSE(cell.mark.starts_with("C ") || cell.tag.find(':') != std::string::npos) << where;
        }
      }
}

TEST_F(DayPageTest, TheFridayCellShowsCandleLighting) {
  run({2027, 1, 1}, "", newYork());
  EXPECT_EQ(textAt(58, 8, 10), "15       7") << screenDump();
  EXPECT_EQ(textAt(58, 9, 10), "C 4:35pm  ");
}

// The eighth day of Pesach on a Sabbath in the Diaspora is an ordinary
// Sabbath in Israel, which reads the next portion.
TEST_F(DayPageTest, ReadingsOfIsraelUnderTheSwitch) {
  struct Case {
    bool israel;
    const char* heading;
    const char* torah;
  };
  for (const Case& c : {Case{false, "Readings of the Sabbath, Sat, Apr 23, 2022 (Diaspora):",
                             "Sabbath reading: Pesach 8, Deut 14:22-16:17, Num 28:19-25"},
                        Case{true, "Readings of the Sabbath, Sat, Apr 23, 2022 (Israel):",
                             "Sabbath reading: Aharei Mot, Lev 16:1-18:30"}}) {
    CalendarSettings settings;
    settings.israel = c.israel;
    const std::vector<std::string> lines = dayPageLines(core::dayNumberOf(GregorianDate{2022, 4, 20}), settings);
    const auto heading = std::find(lines.begin(), lines.end(), c.heading);
    ASSERT_NE(heading, lines.end()) << ::testing::PrintToString(lines);
    ASSERT_NE(heading + 1, lines.end());
    EXPECT_EQ(heading[1], c.torah);
  }
}

}  // namespace

namespace {

class MonthExportTest : public MonthCalendarTest {};

// e, M for the month, a calendar file: each observance of the month once,
// on its day, read back by a real reader.
TEST_F(MonthExportTest, TheMonthAsACalendarFile) {
  const std::string missing = calendarReaderMissing();
  if (!missing.empty()) GTEST_SKIP() << missing;
  EXPECT_FALSE(run({2024, 3, 15}, "em" + toFile("march.ics") + "x"));
  const CalendarRecords ics = readCalendarFile("list-ics", scratch->file("march.ics"));
  ASSERT_FALSE(ics.empty());
  EXPECT_EQ(ics[0], (std::vector<std::string>{"2.0", "Jewish holidays March 2024, Diaspora"}));
  std::vector<std::string> events;
  for (std::size_t index = 1; index < ics.size(); ++index)
    events.push_back(ics[index][0] + " " + ics[index][1] + " " + ics[index][3] + " " + ics[index][5]);
  EXPECT_EQ(events, (std::vector<std::string>{
                        "2024-03-09 2024-03-10 Shabbat Shekalim shabbat",
                        "2024-03-10 2024-03-11 Rosh Hodesh Adar II roshchodesh",
                        "2024-03-11 2024-03-12 Rosh Hodesh Adar II roshchodesh",
                        "2024-03-21 2024-03-22 Fast of Esther fast",
                        "2024-03-23 2024-03-24 Shabbat Zachor shabbat",
                        "2024-03-23 2024-03-24 Erev Purim erev",
                        "2024-03-24 2024-03-25 Purim holiday",
                        "2024-03-25 2024-03-26 Shushan Purim holiday",
                        "2024-03-30 2024-03-31 Shabbat Parah shabbat",
                    }));
  // Back in the month, on the day it left.
  EXPECT_EQ(cursorDay(), 15);
}

// The calendar file names the span it covers and whose days, in the form
// of ozek --list's files.
TEST_F(MonthExportTest, TheYearsCalendarNamesItsYear) {
  const std::string missing = calendarReaderMissing();
  if (!missing.empty()) GTEST_SKIP() << missing;
  CalendarSettings settings;
  settings.israel = true;
  EXPECT_FALSE(run({2027, 4, 21}, "ey" + toFile("year.ics") + "x", settings));
  const CalendarRecords ics = readCalendarFile("list-ics", scratch->file("year.ics"));
  ASSERT_FALSE(ics.empty());
  EXPECT_EQ(ics[0], (std::vector<std::string>{"2.0", "Jewish holidays 2027, Israel"}));
}

// Y for the whole Gregorian year, as CSV: the first and last rows are
// the year's first and last observances, Pesach I once among them.
TEST_F(MonthExportTest, TheYearAsCsv) {
  const std::string missing = calendarReaderMissing();
  if (!missing.empty()) GTEST_SKIP() << missing;
  EXPECT_FALSE(run({2027, 4, 21}, "ey" + toFile("year.csv") + "x"));
  const CalendarRecords rows = readCalendarFile("csv", scratch->file("year.csv"));
  ASSERT_GT(rows.size(), 60u);
  EXPECT_EQ(rows[1][0], "Rosh Hodesh Shevat");
  EXPECT_EQ(rows[1][4], "2027-01-09");
  EXPECT_EQ(rows.back()[4], "2027-12-31");
  const auto pesach = std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row[0] == "Pesach I"; });
  EXPECT_EQ(pesach, 1);
}

// Where the place names a zone, the evenings' candle-lighting and
// Havdalah and the fasts' beginnings and ends are events at their times,
// on the clock of the zone the file carries.
TEST_F(MonthExportTest, TimedEventsWhereThePlaceHasAZone) {
  const std::string missing = calendarReaderMissing();
  if (!missing.empty()) GTEST_SKIP() << missing;
  writeFileBytes(scratch->file("ozek.sun"), newYorkParameters + "America/New_York\ncandle-lighting 18 minutes\n" +
                                                "havdalah 50 minutes\n");
  CalendarSettings settings;
  settings.place = calendarPlace("ozek.sun");
  EXPECT_FALSE(run({2024, 3, 15}, "em" + toFile("times.ics") + "x", settings));
  const CalendarRecords timed = readCalendarFile("timed-ics", scratch->file("times.ics"));
  ASSERT_FALSE(timed.empty());
  EXPECT_EQ(timed[0], std::vector<std::string>{"America/New_York"});
  std::vector<std::string> events;
  for (std::size_t index = 1; index < timed.size() && events.size() < 4; ++index)
    events.push_back(timed[index][0] + " " + timed[index][1]);
  EXPECT_EQ(events, (std::vector<std::string>{
                        "Candle lighting 2024-03-01T17:30:00-05:00",
                        "Havdalah 2024-03-02T18:39:00-05:00",
                        "Candle lighting 2024-03-08T17:38:00-05:00",
                        "Havdalah 2024-03-09T18:47:00-05:00",
                    }));
  // The Fast of Esther from dawn to nightfall, in summer time.
  std::vector<std::string> fast;
  for (const std::vector<std::string>& event : timed)
    if (event[0].starts_with("Fast")) fast.push_back(event[0] + " " + event[1]);
  ASSERT_EQ(fast.size(), 2u) << ::testing::PrintToString(timed);
  EXPECT_TRUE(fast[0].starts_with("Fast begins 2024-03-21T05:")) << fast[0];
  EXPECT_TRUE(fast[1].starts_with("Fast ends 2024-03-21T19:")) << fast[1];
}

// The timed entries go in order of day with the observances: the Fast of
// Esther's times on its day, not after the month's evenings.
TEST_F(MonthExportTest, TimedEntriesInOrderOfDay) {
  const std::string missing = calendarReaderMissing();
  if (!missing.empty()) GTEST_SKIP() << missing;
  writeFileBytes(scratch->file("ozek.sun"), newYorkZoneParameters);
  CalendarSettings settings;
  settings.place = calendarPlace("ozek.sun");
  EXPECT_FALSE(run({2024, 3, 15}, "em" + toFile("times.csv") + "x", settings));
  const CalendarRecords rows = readCalendarFile("csv", scratch->file("times.csv"));
  ASSERT_GT(rows.size(), 10u);
  const auto column = std::find(rows[0].begin(), rows[0].end(), "Date");
  ASSERT_NE(column, rows[0].end()) << ::testing::PrintToString(rows[0]);
  const std::size_t date = static_cast<std::size_t>(column - rows[0].begin());
  for (std::size_t index = 2; index < rows.size(); ++index)
    EXPECT_LE(rows[index - 1][date], rows[index][date]) << "row " << index << " " << rows[index][0];
  const auto begins = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row[0] == "Fast begins"; });
  ASSERT_NE(begins, rows.end());
  EXPECT_EQ((*begins)[date], "2024-03-21");
}

// On the screen the year's list stops after each screenful until a key.
TEST_F(MonthExportTest, TheYearOnTheScreenAPageAtATime) {
  EXPECT_FALSE(run({2027, 4, 21}, "ey\r"));
  EXPECT_TRUE(trimmedRow(1).starts_with("2027-01-09")) << screenDump();
  EXPECT_NE(trimmedRow(1).find("Rosh Hodesh Shevat"), std::string::npos);
  EXPECT_EQ(trimmedRow(25), "                        Press any key to continue...");
  EXPECT_FALSE(run({2027, 4, 21}, "ey\rx"));
  EXPECT_FALSE(trimmedRow(1).starts_with("2027-01-09")) << screenDump();
  EXPECT_TRUE(trimmedRow(1).starts_with("2027-")) << screenDump();
}

// The destination's box, columns 10-70 of rows 8-13, as the year
// reports draw it: its frame once, and inside it only text.
void expectCleanPromptBox(const std::string& lastLine) {
  const std::string dump = screenDump();
  EXPECT_EQ(textAt(10, 8, 61), frameTopLeft + std::string(59, frameHorizontal) + frameTopRight) << dump;
  for (int row = 9; row <= 12; ++row) {
    EXPECT_EQ(textAt(10, row, 1), std::string(1, frameVertical)) << "row " << row << "\n" << dump;
    EXPECT_EQ(textAt(70, row, 1), std::string(1, frameVertical)) << "row " << row << "\n" << dump;
    for (const char c : textAt(11, row, 59))
      EXPECT_LT(static_cast<unsigned char>(c), 128) << "row " << row << "\n" << dump;
  }
  EXPECT_EQ(textAt(10, 13, 61), frameBottomLeft + std::string(59, frameHorizontal) + frameBottomRight) << dump;
  EXPECT_TRUE(textAt(12, 12, 57).starts_with(lastLine)) << dump;
}

TEST_F(MonthExportTest, TheDestinationBoxIsDrawnClean) {
  EXPECT_FALSE(run({2024, 3, 15}, "ey"));
  expectCleanPromptBox("Send output to Screen/Printer/File (S/P/F)? S");
  EXPECT_FALSE(run({2024, 3, 15}, "eyf"));
  expectCleanPromptBox("8 letters max, no spaces...");
}

TEST_F(MonthExportTest, EscAtTheQuestionWritesNothing) {
  EXPECT_FALSE(run({2024, 3, 15}, "e\x1b"));
  EXPECT_EQ(cursorDay(), 15);
  EXPECT_TRUE(std::filesystem::is_empty(scratch->path()));
}

}  // namespace

namespace {

// Under the Israel switch the month keeps one day of each festival: the
// eighth day of Pesach on the Sabbath of 23 April 2022 is the Diaspora's
// alone, and Israel reads the next portion that day.
TEST_F(MonthCalendarTest, IsraelsDaysUnderTheSwitch) {
  struct Case {
    bool israel;
    const char* mark;
    bool eighthDayListed;
  };
  for (const Case& c : {Case{false, "Pesach 8  ", true}, Case{true, "Aharei Mot", false}}) {
    CalendarSettings settings;
    settings.israel = c.israel;
    run({2022, 4, 1}, "", settings);
    EXPECT_EQ(textAt(69, 10, 10), "23      22") << screenDump();
    EXPECT_EQ(textAt(69, 11, 10), c.mark) << screenDump();
    EXPECT_EQ(screenDump().find("Pesach VIII") != std::string::npos, c.eighthDayListed) << screenDump();
  }
}

}  // namespace

namespace {

// Three towns in the form of the list of places.
const std::string placesFixture =
    "Jerusalem\tYerushalayim\t06\tIL\t31.7690\t35.2163\tAsia/Jerusalem\t801000\n"
    "Lakewood\t\tCO\tUS\t39.7047\t-105.0814\tAmerica/Denver\t152597\n"
    "Lakewood\t\tNJ\tUS\t40.0979\t-74.2176\tAmerica/New_York\t135158\n";

class PlaceChooserTest : public MonthCalendarTest {
 protected:
  void SetUp() override {
    MonthCalendarTest::SetUp();
    writeFileBytes(scratch->file("places.txt"), placesFixture);
    writeFileBytes(scratch->file("ozek.sun"), newYorkParameters + "\ncandle-lighting 18 minutes\n");
    ::setenv("XDG_CONFIG_HOME", scratch->file("config").c_str(), 1);
    settings.placesFile = scratch->file("places.txt");
  }
  void TearDown() override {
    ::unsetenv("XDG_CONFIG_HOME");
    MonthCalendarTest::TearDown();
  }
  CalendarSettings settings;
};

// The second Lakewood of the list: the user's ozek.sun names it and its
// zone and keeps the file's setting, and the month's Fridays light
// candles by it at once.
TEST_F(PlaceChooserTest, ATownChosenIsWrittenAndUsed) {
  EXPECT_FALSE(run({2027, 1, 1}, "pLakewood\r", settings));
  EXPECT_EQ(screenRow(2), framedRow(" Places named \"Lakewood\":")) << screenDump();
  EXPECT_EQ(screenRow(4), framedRow("  1) Lakewood, CO, US  (America/Denver)"));
  EXPECT_EQ(screenRow(6), framedRow("  2) Lakewood, NJ, US  (America/New_York)"));
  EXPECT_EQ(screenRow(7), framedRow(""));
  EXPECT_EQ(screenRow(9), framedRow("  Choose a place by its number, Esc for none:"));

  EXPECT_FALSE(run({2027, 1, 1}, "pLakewood\r2x", settings));
  const std::vector<std::string> lines = splitLines(readFileBytes(scratch->file("ozek.sun")));
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], "Lakewood");
  EXPECT_EQ(lines[5], "America/New_York");
  EXPECT_EQ(lines.back(), "candle-lighting 18 minutes");
  EXPECT_TRUE(textAt(58, 9, 10).starts_with("C 4:")) << screenDump();
}

// Two towns of one name, region and zone: each line adds the town's
// coordinates, and the one chosen is the one written.
TEST_F(PlaceChooserTest, NamesakesAreToldApartByTheirCoordinates) {
  writeFileBytes(scratch->file("places.txt"),
                 "Lakewood Park\t\tFL\tUS\t27.5434\t-80.4023\tAmerica/New_York\t11323\n"
                 "Lakewood Park\t\tFL\tUS\t28.6297\t-81.6023\tAmerica/New_York\t4100\n");
  EXPECT_FALSE(run({2027, 1, 1}, "pLakewood Park\r", settings));
  EXPECT_EQ(screenRow(4), framedRow("  1) Lakewood Park, FL, US  27.5434, -80.4023  (America/New_York)"))
      << screenDump();
  EXPECT_EQ(screenRow(6), framedRow("  2) Lakewood Park, FL, US  28.6297, -81.6023  (America/New_York)"));
  EXPECT_FALSE(run({2027, 1, 1}, "pLakewood Park\r2x", settings));
  const std::vector<std::string> lines = splitLines(readFileBytes(scratch->file("ozek.sun")));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Lakewood Park");
  EXPECT_NE(lines[1].find("28"), std::string::npos) << lines[1];
}

TEST_F(PlaceChooserTest, ANameOfNoTownIsAskedAgainAndEscKeepsThePlace) {
  const std::string before = readFileBytes(scratch->file("ozek.sun"));
  EXPECT_FALSE(run({2027, 1, 1}, "pNowhere\r\x1b", settings));
  EXPECT_EQ(bellCount(), 1);
  EXPECT_EQ(cursorDay(), 1);  // back in the month
  EXPECT_FALSE(run({2027, 1, 1}, "pJerusalem\r\x1b", settings));
  EXPECT_EQ(cursorDay(), 1);
  EXPECT_EQ(readFileBytes(scratch->file("ozek.sun")), before);
  EXPECT_EQ(textAt(58, 9, 10), std::string(10, ' '));  // still no zone: no candles
}

// Towns named in UTF-8 are listed, and the message of the one chosen
// names it, by their characters.
TEST_F(PlaceChooserTest, TownNamesShowTheirCharacters) {
  writeFileBytes(scratch->file("places.txt"),
                 "Z\xC3\xBCrich\tZurich\t25\tCH\t47.3667\t8.5500\tEurope/Zurich\t341730\n"
                 "Troms\xC3\xB8\tTromso\t18\tNO\t69.6496\t18.9570\tEurope/Oslo\t38980\n");
  EXPECT_FALSE(run({2027, 1, 1}, "pZurich\r", settings));
  EXPECT_EQ(screenRow(4), framedRow("  1) Z\x81rich, CH  (Europe/Zurich)")) << screenDump();
  EXPECT_FALSE(run({2027, 1, 1}, "pTromso\r", settings));
  EXPECT_EQ(screenRow(4), framedRow("  1) Troms?, NO  (Europe/Oslo)")) << screenDump();
  EXPECT_EQ(cellAt(12, 4).wide, U'\u00F8');

  run({2027, 1, 1}, "pTromso\r1", settings);
  const std::string dump = screenDump();
  ASSERT_NE(dump.find(" for Troms?, NO."), std::string::npos) << dump;
  EXPECT_EQ(splitLines(readFileBytes(scratch->file("ozek.sun")))[0], "Troms\xC3\xB8");
  bool shownByItself = false;
  for (int row = 1; row <= ScreenRows; ++row) {
    const std::size_t at = rowText(row).find(" for Troms?, NO.");
    if (at != std::string::npos) shownByItself = cellAt(static_cast<int>(at) + 11, row).wide == U'\u00F8';
  }
  EXPECT_TRUE(shownByItself) << dump;
}

TEST_F(PlaceChooserTest, AListThatCannotBeReadIsSaid) {
  settings.placesFile = scratch->file("missing.txt");
  EXPECT_FALSE(run({2027, 1, 1}, "p", settings));
  EXPECT_NE(screenDump().find("Can't read the list of places"), std::string::npos) << screenDump();
}

}  // namespace
