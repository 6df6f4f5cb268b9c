// Menu item 4: the result box compared row by row with the whole screen,
// the Jewish dates and the entry fields left for a table of dates, and the
// bell-only refusals of the month and day prompts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "readings/sun_parameters.h"
#include "report_fixture.h"
#include "screens/gregorian_to_jewish.h"
#include "support/test_names.h"

namespace {

class GregorianToJewishTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    useNewYorkSunFile();
  }

  // The whole of menu item 4 for the date, with a key for its last prompt.
  void enterDate(int year, int month, int day) {
    queueKeys(std::to_string(year) + "\r" + std::to_string(month) + "\r" + std::to_string(day) + "\r" + "x");
    gregorianToJewish(context);
    EXPECT_EQ(queuedKeyCount(), 0u);
  }
};

std::string glyph(int code) { return std::string(1, static_cast<char>(code)); }
std::string repeated(int code, int count) { return std::string(count, static_cast<char>(code)); }

// A row of the result box: the frame's sides at columns 10 and 70 around
// 59 columns of text, within the 80 columns of the screen.
std::string boxRow(const std::string& inside) {
  std::string row = std::string(9, ' ') + glyph(186) + inside + std::string(59 - inside.size(), ' ') + glyph(186);
  return row + std::string(10, ' ');
}

// The whole screen after menu item 4: the double frame from column 10, row
// 6 to column 70, row 16 (and the rows the settings of the sunset file
// add below), the lines inside it from row 7, and the key prompt at
// column 25 of row 25.
std::vector<std::string> resultScreen(const std::vector<std::string>& lines, int addedRows = 0) {
  const std::string blank(80, ' ');
  std::vector<std::string> rows(25, blank);
  const int bottom = 16 + addedRows;
  rows[5] = std::string(9, ' ') + glyph(201) + repeated(205, 59) + glyph(187) + std::string(10, ' ');
  for (int row = 7; row < bottom; ++row) {
    std::size_t index = static_cast<std::size_t>(row - 7);
    rows[row - 1] = boxRow(index < lines.size() ? lines[index] : "");
  }
  rows[bottom - 1] = std::string(9, ' ') + glyph(200) + repeated(205, 59) + glyph(188) + std::string(10, ' ');
  std::string prompt = std::string(24, ' ') + "Press any key to continue... ";
  rows[24] = prompt + std::string(80 - prompt.size(), ' ');
  return rows;
}

void expectScreen(const std::vector<std::string>& expected) {
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(screenRow(row), expected[row - 1]) << "row " << row << "\n" << screenDump();
}

TEST_F(GregorianToJewishTest, ResultBoxForAnAdarIIDate) {
  enterDate(2024, 3, 15);
  expectScreen(resultScreen({
      "Mar 15, 2024 corresponds to: Fri, AdarII 5, 5784",
      "Sabbath reading: Pekudei, Ex 38:21-40:38",
      "Prophets: I Kings 7:51-8:21",
      "Replaced by : I Kings 7:40-50",
      "Sunset in New York is at:  6:04pm EST",
  }));
  // The date in normal colours, the Jewish date in highlight colours.
  unsigned char normal = colourAttribute(White, Blue);
  unsigned char highlight = colourAttribute(LightGreen, Blue);
  EXPECT_TRUE(cellsHaveAttribute(11, 7, 29, normal));
  EXPECT_TRUE(cellsHaveAttribute(40, 7, 19, highlight));
  EXPECT_TRUE(cellsHaveAttribute(10, 6, 61, normal));  // the frame

  EXPECT_EQ(CalendarState.enteredJewishYear, 5785);  // the year that begins in the autumn
  EXPECT_EQ(CalendarState.enteredJewishMonth, 7);
  EXPECT_EQ(CalendarState.enteredJewishDay, 5);
  EXPECT_EQ(CalendarState.enteredGregYear, 2024);
  EXPECT_EQ(CalendarState.enteredGregMonth, 3);
  EXPECT_EQ(CalendarState.enteredGregDay, 15);
}

TEST_F(GregorianToJewishTest, ResultBoxForANewYearOnASaturday) {
  enterDate(2023, 9, 16);
  expectScreen(resultScreen({
      "Sep 16, 2023 corresponds to: Sat, Tishri 1, 5784",
      "Rosh Hashanah I",
      "Sabbath reading: Rosh Hashanah, Gen 21:1-34, Num 29:1-6",
      "Prophets: Rosh Hashanah, I Sam 1:1-2:10",
      "Sunset in New York is at:  6:04pm EST",
  }));
  EXPECT_EQ(CalendarState.enteredJewishMonth, 1);
  EXPECT_EQ(CalendarState.enteredJewishDay, 1);
}

// The day's observances on the row below the date, in the highlight
// colours, as kept in the Diaspora or, with the Israel switch, in Israel.
TEST_F(GregorianToJewishTest, TheDaysObservancesStandBelowTheDate) {
  struct Case {
    bool israel;
    int month, day;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {false, 4, 21, {"Apr 21, 2027 corresponds to: Wed, Nisan 14, 5787", "Erev Pesach, Fast of the Firstborn",
                      "Sabbath reading: Pesach 5, Ex 33:12-34:26, Num 28:19-25",
                      "Prophets: HH Pesach 5, Ezek 36:37-37:14", "Sunset in New York is at:  6:41pm EST"}},
      {true, 4, 23, {"Apr 23, 2027 corresponds to: Fri, Nisan 16, 5787", "Pesach II (Hol Hamoed)",
                     "Sabbath reading: Pesach 5, Ex 33:12-34:26, Num 28:19-25",
                     "Prophets: HH Pesach 5, Ezek 36:37-37:14", "Sunset in New York is at:  6:44pm EST"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[1]);
    resetConsoleForTest();
    context.israel = c.israel;
    enterDate(2027, c.month, c.day);
    expectScreen(resultScreen(c.lines));
    EXPECT_TRUE(cellsHaveAttribute(11, 8, static_cast<int>(c.lines[1].size()), colourAttribute(LightGreen, Blue)));
  }
}

// A blank screen with one double frame, and texts at screen columns and rows.
struct PlacedText {
  int column, row;
  std::string text;
};

std::vector<std::string> framedScreen(int left, int top, int right, int bottom,
                                      const std::vector<PlacedText>& texts) {
  std::vector<std::string> rows(25, std::string(80, ' '));
  for (int column = left + 1; column < right; ++column)
    rows[top - 1][column - 1] = rows[bottom - 1][column - 1] = frameHorizontal;
  for (int row = top + 1; row < bottom; ++row)
    rows[row - 1][left - 1] = rows[row - 1][right - 1] = frameVertical;
  rows[top - 1][left - 1] = frameTopLeft;
  rows[top - 1][right - 1] = frameTopRight;
  rows[bottom - 1][left - 1] = frameBottomLeft;
  rows[bottom - 1][right - 1] = frameBottomRight;
  for (const PlacedText& placed : texts) rows[placed.row - 1].replace(placed.column - 1, placed.text.size(), placed.text);
  return rows;
}

void expectRecordedScreen(const std::vector<std::string>& shown, const std::vector<std::string>& expected) {
  ASSERT_EQ(shown.size(), expected.size());
  for (std::size_t row = 0; row < expected.size(); ++row)
    EXPECT_EQ(shown[row], expected[row]) << "row " << row + 1;
}

// Each screen of menu item 4 for 15 March 2024, whole and row by row, as
// it stands when the first key of each answer is read: the year prompt in
// its box, the month list in its frame, then the day prompt over the
// month prompt. The result box follows (above).
TEST_F(GregorianToJewishTest, EachScreenOfTheQuestionsRowByRow) {
  auto keys = std::make_shared<RecordedKeys>();
  keys->keys = "2024\r3\r15\rx";
  feedRecordedKeys(keys);
  gregorianToJewish(context);
  ASSERT_EQ(keys->screens.size(), keys->keys.size());

  SCOPED_TRACE("the year prompt");
  expectRecordedScreen(keys->screens[0], framedScreen(10, 8, 70, 13, {{12, 12, "Enter a year between 1583 and 3239: 2024"}}));

  std::vector<PlacedText> monthList = {{30, 6, "2024 is a leap year."}};
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const int lengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) {
    std::string number = (m < 10 ? " " : "") + std::to_string(m);
    monthList.push_back({20, 7 + m, std::string(10, ' ') + number + ") " + months[m - 1] + "     " +
                                        std::to_string(lengths[m - 1]) + " days"});
  }
  SCOPED_TRACE("the month list");
  std::vector<PlacedText> monthPrompt = monthList;
  monthPrompt.push_back({20, 21, "   Select a month by number: 3"});
  expectRecordedScreen(keys->screens[5], framedScreen(18, 5, 61, 23, monthPrompt));

  SCOPED_TRACE("the day prompt");
  std::vector<PlacedText> dayPrompt = monthList;
  dayPrompt.push_back({20, 21, "   Enter the day of the month: 15"});
  expectRecordedScreen(keys->screens[7], framedScreen(18, 5, 61, 23, dayPrompt));
}

// The tallest result: the day's observances and six lines of readings
// below the date, and the sunset, all inside the box, which grows by a row.
TEST_F(GregorianToJewishTest, SixLinesOfReadingsKeepTheDateInTheBox) {
  enterDate(2025, 12, 20);
  std::vector<std::string> rows = screenRows();
  EXPECT_EQ(rows[6].substr(10, 49), "Dec 20, 2025 corresponds to: Sat, Kislev 30, 5786");
  EXPECT_EQ(rows[7].substr(10, 30), "Rosh Hodesh Tevet, Hanukkah VI");
  EXPECT_EQ(rows[8].substr(10, 39), "Sabbath reading: Mi-Kez, Gen 41:1-44:17");
  EXPECT_EQ(rows[13].substr(10, 43), "Also: RH, add Isa 66:1 & 24, Sam 20:18 & 42");
  EXPECT_EQ(rows[14].substr(10, 37), "Sunset in New York is at:  4:31pm EST");
  EXPECT_EQ(static_cast<unsigned char>(rows[16][9]), 200);
}

// The readings of Dec 20, 2025 (Kislev 30, 5786: a Sabbath of Rosh Hodesh
// in Hanukkah), the tallest there are, below the date line and the day's
// observances; with the sunset line they take a row more than the box at
// its smallest.
const std::vector<std::string> tallestReadings = {
    "Dec 20, 2025 corresponds to: Sat, Kislev 30, 5786",
    "Rosh Hodesh Tevet, Hanukkah VI",
    "Sabbath reading: Mi-Kez, Gen 41:1-44:17",
    "            and: Rosh Hodesh, Num 28:9-15",
    "Also: Hanukkah 6, Num 7:42-47",
    "Prophets: I Kings 3:15-4:1",
    "Replaced by : Sab1 Hanukkah, Zech 2:14-4:7",
    "Also: RH, add Isa 66:1 & 24, Sam 20:18 & 42",
};

std::vector<std::string> plus(std::vector<std::string> lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// Below the tallest readings each line takes one row: a line that took
// two would push the date out of the box. A zone name, or the path
// of a sunset file that cannot be read, too long for the row is cut and
// ends in "..." (the path keeps its end, where the file's name is).
TEST_F(GregorianToJewishTest, ALineAboutTheSunsetFileTooLongForTheRowIsCut) {
  const std::string folder = "a-folder-with-a-rather-long-name-for-a-sunset-file";
  std::filesystem::create_directory(scratch->file(folder));
  struct Case {
    std::string zone;      // line 6
    std::string filePath;  // the sunset file read; empty: the file in place
    std::string line;      // the last line in the box
  };
  const Case cases[] = {
      // 58 columns: the most that leaves the cursor on the row below.
      {"America/Argentina/San_Luiz", "", "Unknown time zone \"America/Argentina/San_Luiz\" in ozek.sun"},
      {"America/Argentina/San_Luizz", "", "Unknown time zone \"America/Argentina/San_L...\" in ozek.sun"},
      {std::string(255, 'Z'), "", "Unknown time zone \"" + std::string(23, 'Z') + "...\" in ozek.sun"},
      {"", folder + "/ozek.sun", "Can't read ...set-file/ozek.sun: No such file or directory"},
  };
  for (const Case& c : cases) {
    resetConsoleForTest();
    writeFileBytes(scratch->file("ozek.sun"), newYorkParameters + c.zone + "\n");
    context.sunFile = c.filePath.empty() ? "ozek.sun" : c.filePath;
    enterDate(2025, 12, 20);
    expectScreen(resultScreen(plus(tallestReadings, {c.line}), 1));
  }
}

struct DateCase {
  int year, month, day;
  std::string jewishDate;  // the highlighted part of the date line
  std::int16_t enteredJewishMonth;  // its number in the year's month list
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.year << "-" << c.month << "-" << c.day; }

class GregorianToJewishDates : public GregorianToJewishTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(GregorianToJewishDates, FindsTheJewishDate) {
  const DateCase& c = GetParam();
  enterDate(c.year, c.month, c.day);
  std::string line = trimmedRow(7);
  EXPECT_EQ(line.substr(line.find(" corresponds to: ") + 17, c.jewishDate.size() + 1), c.jewishDate + " ");
  EXPECT_EQ(CalendarState.enteredJewishYear, c.year + 3761);
  EXPECT_EQ(CalendarState.enteredJewishMonth, c.enteredJewishMonth);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeDates, GregorianToJewishDates,
    ::testing::Values(
        //       date            Jewish date                 month
        DateCase{2024, 2, 29, "Thu, Adar 20, 5784",          6},
        DateCase{2023, 9, 15, "Fri, Elul 29, 5783",         12},
        DateCase{2024, 10, 2, "Wed, Elul 29, 5784",         13},
        DateCase{2024, 10, 3, "Thu, Tishri 1, 5785",         1},
        DateCase{2000, 2, 29, "Tue, Adar 23, 5760",          6},
        DateCase{1583, 1, 1,  "Sat, Tevet 7, 5343",          4},
        DateCase{3239, 12, 31, "Sat, Tevet 14, 7000",        4}),
    [](const auto& info) { return dateTestName(info.param.year, info.param.month, info.param.day); });

// The month list and the day prompt, in the window of the month list.
class GregorianPromptsTest : public ReportTest {
 protected:
  void openMonthWindow() {
    drawFrame(1, 18, 5, 61, 23);
    window(20, 6, 60, 22);
  }
};

std::string monthLine(const char* number, const char* name, int days) {
  return std::string("          ") + number + ") " + name + "     " + std::to_string(days) + " days";
}

TEST_F(GregorianPromptsTest, MonthListOfALeapYear) {
  openMonthWindow();
  queueKeys("2\r");
  EXPECT_EQ(selectGregorianMonth(2024), 2);
  EXPECT_EQ(CalendarState.enteredGregMonth, 2);
  const std::vector<std::string> list = {
      "          2024 is a leap year.", "",
      monthLine(" 1", "Jan", 31), monthLine(" 2", "Feb", 29), monthLine(" 3", "Mar", 31),
      monthLine(" 4", "Apr", 30), monthLine(" 5", "May", 31), monthLine(" 6", "Jun", 30),
      monthLine(" 7", "Jul", 31), monthLine(" 8", "Aug", 31), monthLine(" 9", "Sep", 30),
      monthLine("10", "Oct", 31), monthLine("11", "Nov", 30), monthLine("12", "Dec", 31),
      "", "   Select a month by number: 2", ""};
  for (int row = 1; row <= 17; ++row) {
    std::string inside = textAt(20, 5 + row, 41);
    inside.erase(inside.find_last_not_of(' ') + 1);
    EXPECT_EQ(inside, list[row - 1]) << "window row " << row << "\n" << screenDump();
  }
}

TEST_F(GregorianPromptsTest, CenturyYearNotDivisibleBy400IsNotLeap) {
  openMonthWindow();
  queueKeys("2\r");
  selectGregorianMonth(1900);
  EXPECT_EQ(textAt(30, 6, 24), "1900 is not a leap year.");
  EXPECT_EQ(textAt(20, 9, 29), monthLine(" 2", "Feb", 28));
}

TEST_F(GregorianPromptsTest, AMonthOutsideTheListGetsTheBellAndThePromptAgain) {
  openMonthWindow();
  queueKeys("13\r0\r7\r");
  EXPECT_EQ(selectGregorianMonth(2023), 7);
  EXPECT_EQ(CalendarState.enteredGregMonth, 7);
  EXPECT_EQ(bellCount(), 2);
  EXPECT_EQ(textAt(20, 19, 29), monthLine("12", "Dec", 31));  // the list stays
  EXPECT_EQ(textAt(20, 20, 41), std::string(41, ' '));
  EXPECT_EQ(textAt(20, 21, 41), "   Select a month by number: 7" + std::string(11, ' '));
  EXPECT_EQ(textAt(20, 22, 41), std::string(41, ' '));
}

struct DayCase {
  std::int16_t year, month;
  std::string keys;
  std::int16_t day;
  int bells;
};

void PrintTo(const DayCase& c, std::ostream* os) { *os << c.year << "-" << c.month << ", keys " << testNameOf(c.keys); }

class GregorianDayPrompt : public GregorianPromptsTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(GregorianDayPrompt, AcceptsOnlyADayOfTheMonth) {
  const DayCase& c = GetParam();
  openMonthWindow();
  queueKeys(c.keys);
  EXPECT_EQ(promptGregorianDay(c.year, c.month), c.day);
  EXPECT_EQ(CalendarState.enteredGregDay, c.day);
  EXPECT_EQ(bellCount(), c.bells);
  EXPECT_EQ(textAt(20, 21, 31), "   Enter the day of the month: ");
}

INSTANTIATE_TEST_SUITE_P(
    Days, GregorianDayPrompt,
    ::testing::Values(
        //     year  month keys            day bells
        DayCase{2000, 2, "29\r",            29, 0},   // divisible by 400: leap
        DayCase{1900, 2, "29\r28\r",        28, 1},   // a century year: not leap
        DayCase{2024, 2, "30\r29\r",        29, 1},
        DayCase{2023, 2, "29\r1\r",          1, 1},
        DayCase{2023, 4, "31\r0\r30\r",     30, 2},
        DayCase{2023, 12, "31\r",           31, 0}),
    [](const auto& info) {
      return std::to_string(info.param.year) + "_" + std::to_string(info.param.month) + "_keys_" +
             testNameOf(info.param.keys);
    });

}  // namespace

namespace {

// The box below the date, in both colour settings: each label in the
// normal colours, each reading and the sunset time in the highlight
// colours. In monochrome the bright scheme set before the readings
// differs from the normal one, so the labels show that the normal colours
// were set again for them.
TEST_F(GregorianToJewishTest, LabelsInTheNormalColoursValuesInTheHighlight) {
  struct Row {
    int labelWidth, valueWidth;
  };
  const Row rows[] = {
      {0, 30},   // Rosh Hodesh Tevet, Hanukkah VI
      {17, 22},  // Sabbath reading: Mi-Kez, Gen 41:1-44:17
      {17, 24},  //             and: Rosh Hodesh, Num 28:9-15
      {6, 23},   // Also: Hanukkah 6, Num 7:42-47
      {10, 16},  // Prophets: I Kings 3:15-4:1
      {14, 28},  // Replaced by : Sab1 Hanukkah, Zech 2:14-4:7
      {6, 37},   // Also: RH, add Isa 66:1 & 24, Sam 20:18 & 42
      {26, 11},  // Sunset in New York is at:  4:31pm EST
  };
  for (bool monochrome : {false, true}) {
    SCOPED_TRACE(monochrome ? "monochrome" : "colour");
    resetConsoleForTest();
    setMonochromeDisplay(monochrome);
    enterDate(2025, 12, 20);
    const unsigned char normal = monochrome ? colourAttribute(LightGray, Black) : colourAttribute(White, Blue);
    const unsigned char highlight = monochrome ? colourAttribute(White, Black) : colourAttribute(LightGreen, Blue);
    for (int i = 0; i < 8; ++i) {
      const int row = 8 + i;
      EXPECT_TRUE(cellsHaveAttribute(11, row, rows[i].labelWidth, normal)) << "row " << row;
      EXPECT_TRUE(cellsHaveAttribute(11 + rows[i].labelWidth, row, rows[i].valueWidth, highlight)) << "row " << row;
    }
  }
}

// The lines about the sunset in the box: a day without sunset says so; a
// zone the database does not know, its control characters shown, not
// acted on; a sunset file gone since start-up, its folder's UTF-8 letters
// in the PC character set.
TEST_F(GregorianToJewishTest, TheSunsetLineSaysWhatWentWrongOrIsLeftOut) {
  const std::vector<std::string> readings = {
      "Jun 21, 2024 corresponds to: Fri, Sivan 15, 5784",
      "Sabbath reading: Be-Ha'alotkha, Num 8:1-12:16",
      "Prophets: Zech 2:14-4:7",
  };
  struct Case {
    std::string parameters;
    std::string filePath;  // empty: ozek.sun in place
    std::string line;      // empty: no line
  };
  const Case cases[] = {
      {"Tromso\n70.00\n-18.57\n-1\nCET\n", "", "No sunset in Tromso that day"},
      {"Tromso\n70.00\n-18.57\n-1\nCET\nEurope/Oslo\n", "", "No sunset in Tromso that day"},
      {newYorkParameters + "America/New\bYo\rrk\n", "", "Unknown time zone \"America/New\bYo\rrk\" in ozek.sun"},
      {newYorkParameters, "n\xC3\xA9/ozek.sun", "Can't read n\x82/ozek.sun: No such file or directory"},
      // The place's name by its characters; a control character in it is
      // a glyph that moves nothing.
      {"Z\xC3\xBCrich\a\b\n70.00\n-8.33\n-1\nCET\n", "", "No sunset in Z\x81rich\a\b that day"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameters);
    resetConsoleForTest();
    writeFileBytes(scratch->file("ozek.sun"), c.parameters);
    context.sunFile = c.filePath.empty() ? "ozek.sun" : c.filePath;
    enterDate(2024, 6, 21);
    std::vector<std::string> lines = readings;
    if (!c.line.empty()) lines.push_back(c.line);
    expectScreen(resultScreen(lines));
  }
}

// A letter the PC set lacks ("ø") is shown as itself, a wide cell
// (which a terminal without UTF-8 draws as '?'), not as a '?' of its own.
TEST_F(GregorianToJewishTest, APlaceNameShowsItsOwnLetters) {
  writeFileBytes(scratch->file("ozek.sun"), "Troms\xC3\xB8\n70.00\n-18.57\n-1\nCET\nEurope/Oslo\n");
  enterDate(2024, 6, 21);
  const std::string line = "No sunset in Troms? that day";
  int row = 1;
  while (row <= ScreenRows && rowText(row).find(line) == std::string::npos) ++row;
  ASSERT_LE(row, ScreenRows) << "no line \"" << line << "\"";
  const int column = static_cast<int>(rowText(row).find(line)) + 1 + static_cast<int>(line.find('?'));
  EXPECT_EQ(cellAt(column, row).wide, U'\u00F8');
  EXPECT_EQ(cellAt(column + 1, row).character, ' ');
}

// With the Israel switch item 4 shows the Israeli cycle: on Nisan 22,
// 5779, the Diaspora's Pesach 8, Israel reads Aharei Mot.
TEST_F(GregorianToJewishTest, InIsraelTheWeekReadsTheIsraeliCycle) {
  context.israel = true;
  enterDate(2019, 4, 27);
  expectScreen(resultScreen({
      "Apr 27, 2019 corresponds to: Sat, Nisan 22, 5779",
      "Sabbath reading: Aharei Mot, Lev 16:1-18:30",
      "Prophets: Ezek 22:1-19",
      "Replaced by : Amos 9:7-15",
      "Sunset in New York is at:  6:48pm EST",
  }));
}

// A latitude written in decimal degrees where degrees.minutes are read
// gives the message in place of the sunset, on as many rows as it takes;
// no Havdalah time is worked out from it either.
TEST_F(GregorianToJewishTest, ALineThatCannotBeMeantShowsItsMessageInPlaceOfTheSunset) {
  writeFileBytes(scratch->file("ozek.sun"), "New York\n40.7128\n74.0060\n5\nEST\n\nhavdalah 50 minutes\n");
  enterDate(2025, 12, 20);
  expectScreen(resultScreen(plus(tallestReadings, {"ozek.sun line 2: 40.7128 is not degrees.minutes: write",
                                                   "40.42 for 40 degrees 42 minutes, or 40.7128N"}),
                            2));
}

}  // namespace

namespace {

const std::string sunsetDec2025 = "Sunset in New York is at:  4:31pm EST";  // Dec 19 and 20
const std::vector<std::string> saturdayBox = plus(tallestReadings, {sunsetDec2025});

// The settings after the sixth line of the sunset file add their lines
// below the sunset, and the box grows by as many rows, so that even below
// the tallest readings every line stays inside it. Without settings the
// box is as before; a Friday's candles come before sunset, a Saturday
// ends with Havdalah.
TEST_F(GregorianToJewishTest, CandleLightingAndHavdalahBelowTheSunset) {
  const std::string settings = "\ncandle-lighting 18 minutes\nhavdalah 50 minutes\n";
  std::vector<std::string> friday = saturdayBox;  // a Friday shows the coming Sabbath's readings
  friday[0] = "Dec 19, 2025 corresponds to: Fri, Kislev 29, 5786";
  friday[1] = "Hanukkah V";
  struct Case {
    std::string parameters;
    int day;
    std::vector<std::string> lines;
    int addedRows;
  };
  const Case cases[] = {
      {newYorkParameters + settings, 19, plus(friday, {"Candle lighting: 4:13pm EST"}), 2},
      {newYorkParameters + settings, 20, plus(saturdayBox, {"Havdalah: 5:21pm EST"}), 2},
      {newYorkParameters + "\nhavdalah 50 minutes\n", 19, friday, 1},
      {newYorkParameters + "\ncandle-lighting 18 minutes\n", 20, saturdayBox, 1},
      {newYorkParameters + "America/New_York\n" + settings, 20, plus(saturdayBox, {"Havdalah: 5:21pm EST"}), 2},
      {newYorkParameters + "\n" + settings + "candles 18 minutes\nhavdalah soon\n", 20,
       plus(saturdayBox, {"Havdalah: 5:21pm EST", "Unknown setting \"candles\" in ozek.sun"}), 3},
      {newYorkParameters + "\nhavdalah 50\n", 20, plus(saturdayBox, {"Bad value \"50\" for havdalah in ozek.sun"}), 2},
      // 58 columns at most, the file's text cut to what the row leaves.
      {newYorkParameters + "\n" + std::string(100, 'c') + " 18 minutes\n", 20,
       plus(saturdayBox, {"Unknown setting \"" + std::string(25, 'c') + "...\" in ozek.sun"}), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameters);
    resetConsoleForTest();
    writeFileBytes(scratch->file("ozek.sun"), c.parameters);
    enterDate(2025, 12, c.day);
    expectScreen(resultScreen(c.lines, c.addedRows));
  }
}

}  // namespace

namespace {

// The evening's line keeps to its row: with a short place name the
// sunset line fits, and the longer "Candle lighting after " line cuts the
// zone's name from the file, which may hold any bytes.
TEST_F(GregorianToJewishTest, TheEveningLineIsCutToItsRow) {
  const std::string zone = std::string(29, 'Z') + "\x07Z";  // the bell rings in the sunset line
  writeFileBytes(scratch->file("ozek.sun"), "A\n40.45\n73.59\n5\n" + zone + "\n\nhavdalah 50 minutes\n");
  enterDate(2024, 10, 17);  // the first day of Succoth, a Thursday
  std::vector<std::string> rows = screenRows();
  const auto sunset = std::find_if(rows.begin(), rows.end(),
                                   [](const std::string& row) { return row.find("Sunset in A") != std::string::npos; });
  ASSERT_NE(sunset, rows.end()) << screenDump();
  EXPECT_EQ(sunset->substr(10, 57), "Sunset in A is at:  5:11pm " + std::string(30, 'Z'));
  const std::string& evening = *(sunset + 1);
  // 50 minutes after the sunset of 5:11:44pm EST
  EXPECT_EQ(evening.substr(10, 59), "Candle lighting after 6:02pm " + std::string(26, 'Z') + "... ");  // the last column free
  EXPECT_EQ(static_cast<unsigned char>((sunset + 2)->at(9)), 186) << screenDump();  // still inside the box
}

}  // namespace

namespace {

// Every line counts when the box is sized, and each keeps to its row: a
// place name too long for the sunset line is cut like the other texts of
// the sunset file, so that with the tallest readings, Havdalah and a
// message about a setting the date still heads the box and the frame
// closes below the last line. (24 Dec 2022: Hanukkah on the Sabbath of
// Rosh Hodesh, Kislev 30.)
TEST_F(GregorianToJewishTest, EveryLineStaysInsideTheBoxWhateverThePlaceName) {
  const std::vector<std::string> dec2022 = {
      "Dec 24, 2022 corresponds to: Sat, Kislev 30, 5783",
      "Rosh Hodesh Tevet, Hanukkah VI",
      "Sabbath reading: Mi-Kez, Gen 41:1-44:17",
      "            and: Rosh Hodesh, Num 28:9-15",
      "Also: Hanukkah 6, Num 7:42-47",
      "Prophets: I Kings 3:15-4:1",
      "Replaced by : Sab1 Hanukkah, Zech 2:14-4:7",
      "Also: RH, add Isa 66:1 & 24, Sam 20:18 & 42",
  };
  const std::string settings = "\ncandle-lighting 18 minutes\nhavdalah 50 minutes\nshabbos 1 minute\n";
  struct Case {
    std::string name;
    std::string sunsetLine;
  };
  const Case cases[] = {
      {std::string(29, 'n'), "Sunset in " + std::string(29, 'n') + " is at:  4:33pm EST"},
      {std::string(42, 'n'), "Sunset in " + std::string(26, 'n') + "... is at:  4:33pm EST"},
      {std::string(255, 'n'), "Sunset in " + std::string(26, 'n') + "... is at:  4:33pm EST"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.size());
    resetConsoleForTest();
    writeFileBytes(scratch->file("ozek.sun"), c.name + "\n40.45\n73.59\n5\nEST\n" + settings);
    enterDate(2022, 12, 24);
    expectScreen(resultScreen(plus(dec2022, {c.sunsetLine, "Havdalah: 5:23pm EST",
                                             "Unknown setting \"shabbos\" in ozek.sun"}),
                              3));
  }
}

}  // namespace

namespace {

// 1 March 2025, Adar 1: the day's observances and six lines of readings
// fill the box and a row more, and a place name too long for the sunset
// line is cut on its row, so the line stays the box's last and the frame
// closes below the cursor's row as on any other day.
TEST_F(GregorianToJewishTest, AWrappingPlaceNameKeepsTheSmallestBoxWhole) {
  writeFileBytes(scratch->file("ozek.sun"),
                 "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch\n53.13\n4.12\n0\nGMT\n");
  enterDate(2025, 3, 1);
  expectScreen(resultScreen({
      "Mar 1, 2025 corresponds to: Sat, Adar 1, 5785",
      "Rosh Hodesh Adar, Shabbat Shekalim",
      "Sabbath reading: Terumah, Ex 25:1-27:19",
      "            and: Rosh Hodesh, Num 28:9-15",
      "Also: Shekalim, Ex 30:11-16",
      "Prophets: I Kings 5:26-6:13",
      "Replaced by : Shekalim, II Kings 12:1-17",
      "Also: Sab RH, add Isa 66:1 & 24",
      "Sunset in Llanfairpwllgwyngyllgogery... is at:  5:54pm GMT",
  }, 1));
}

}  // namespace
