// The Jewish date over a run of years: the lists in a file compared line
// by line with dates worked out from the calendar's rules, the month list
// and day prompt on the screen, the paging of a long list on the screen,
// the heading of the anniversary list, and the range stop past 7000.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/orderly_stop.h"
#include "platform/program_end.h"
#include "report_fixture.h"
#include "screens/jewish_to_gregorian.h"
#include "screens/shared_prompts.h"

namespace {

// The text inside the prompt box on a row (1-based) of a recorded screen,
// without the blanks after it.
std::string promptBoxText(const std::vector<std::string>& screen, int row) {
  std::string text = screen[row - 1].substr(11, 58);
  return text.erase(text.find_last_not_of(' ') + 1);
}

struct RunCase {
  const char* name;
  std::string keys;  // year, month number, day and count, each ended by Enter
  std::vector<std::string> lines;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

const std::vector<RunCase> runReports = {
    // Heshvan 30 of a full year runs into Kislev 1 when Heshvan has 29 days.
    {"Heshvan30", "5783\r2\r30\r4\r",
     {
         "The dates corresponding to Heshvan 30, 5783 are:",
         "",
         "Thu, Nov 24, 2022",
         "Tue, Nov 14, 2023",
         "Sun, Dec  1, 2024",
         "Fri, Nov 21, 2025",
         "",
     }},
    // Adar II falls on Adar in a common year.
    {"AdarII14", "5784\r7\r14\r3\r",
     {
         "The dates corresponding to AdarII 14, 5784 are:",
         "",
         "Sun, Mar 24, 2024",
         "Fri, Mar 14, 2025",
         "Tue, Mar  3, 2026",
         "",
     }},
    // Adar I 30 runs into Nisan 1 in a common year.
    {"AdarI30", "5784\r6\r30\r2\r",
     {
         "The dates corresponding to Adar 30, 5784 are:",
         "",
         "Sun, Mar 10, 2024",
         "Sun, Mar 30, 2025",
         "",
     }},
    {"OneYear", "5784\r1\r1\r1\r",
     {
         "The date corresponding to Tishri 1, 5784 is:",
         "",
         "Sat, Sep 16, 2023",
         "",
     }},
    {"NoYears", "5784\r1\r1\r0\r",
     {
         "The date corresponding to Tishri 1, 5784 is:",
         "",
         "",
     }},
};

class RunReportTest : public ReportTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunReportTest, FileHoldsTheListLineByLine) {
  const RunCase& run = GetParam();
  queueKeys(run.keys + toFile("run") + "x");

  jewishToGregorian(context);

  const std::string bytes = readFileBytes("run.sav");
  EXPECT_EQ(splitLines(bytes), run.lines);
  EXPECT_EQ(bytes, joinLines(run.lines));
  EXPECT_EQ(queuedKeyCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(KnownDates, RunReportTest, ::testing::ValuesIn(runReports),
                         [](const auto& info) { return std::string(info.param.name); });

class JewishToGregorianTest : public ReportTest {
 protected:
  // Window rows (screen columns 21 to 59) of the month list, trimmed.
  static std::vector<std::string> monthListRows(const std::vector<std::string>& screen) {
    std::vector<std::string> rows;
    for (int row = 4; row <= 22; ++row) {
      std::string text = screen[row - 1].substr(20, 39);
      text.erase(text.find_last_not_of(' ') + 1);
      rows.push_back(text);
    }
    return rows;
  }
};

TEST_F(JewishToGregorianTest, CommonYearListsTwelveMonthsWithNisanAsSeven) {
  auto keys = std::make_shared<RecordedKeys>();
  keys->keys = "5783\r2\r30\r1\rsx";
  feedRecordedKeys(keys);

  jewishToGregorian(context);

  const std::vector<std::string> expected = {
      "      5783 is not a leap year.",
      "      The year type is \"Full\"",
      "      The months are:",
      "",
      "       1)  Tishri     30 days",
      "       2)  Heshvan    30 days",
      "       3)  Kislev     30 days",
      "       4)  Tevet      29 days",
      "       5)  Shevat     30 days",
      "       6)  Adar       29 days",
      "       7)  Nisan      30 days",
      "       8)  Iyyar      29 days",
      "       9)  Sivan      30 days",
      "      10)  Tammuz     29 days",
      "      11)  Av         30 days",
      "      12)  Elul       29 days",
      "",
      "",
      "       Select a month by number: 1",
  };
  const std::vector<std::string>& screen = keys->screens[5];  // the month number's first key
  EXPECT_EQ(monthListRows(screen), expected);
  EXPECT_EQ(screen[2].substr(19, 41)[0], frameTopLeft);
  EXPECT_EQ(screen[22].substr(59, 1)[0], frameBottomRight);
}

TEST_F(JewishToGregorianTest, LeapYearListsThirteenMonthsAndScrollsTheYearLineAway) {
  auto keys = std::make_shared<RecordedKeys>();
  keys->keys = "5784\r7\r14\r1\rsx";
  feedRecordedKeys(keys);

  jewishToGregorian(context);

  const std::vector<std::string> expected = {
      "      The year type is \"Deficient-Leap\"",  // fills the 39 columns and wraps
      "",
      "      The months are:",
      "       1)  Tishri    30 days",
      "       2)  Heshvan   29 days",
      "       3)  Kislev    29 days",
      "       4)  Tevet     29 days",
      "       5)  Shevat    30 days",
      "       6)  Adar      30 days",
      "       7)  AdarII    29 days",
      "       8)  Nisan     30 days",
      "       9)  Iyyar     29 days",
      "      10)  Sivan     30 days",
      "      11)  Tammuz    29 days",
      "      12)  Av        30 days",
      "      13)  Elul      29 days",
      "",
      "",
      "       Select a month by number: 1",
  };
  EXPECT_EQ(monthListRows(keys->screens[5]), expected);
}

TEST_F(JewishToGregorianTest, MonthNumberOutsideTheListRingsAndShowsTheListAgain) {
  queueKeys("5783\r13\r0\r7\r1\r1\r" + toFile("nisan") + "x");

  jewishToGregorian(context);

  EXPECT_EQ(bellCount(), 2);
  EXPECT_EQ(CalendarState.enteredJewishMonth, 7);
  EXPECT_EQ(splitLines(readFileBytes("nisan.sav")).at(0),
            "The date corresponding to Nisan 1, 5783 is:");
}

TEST_F(JewishToGregorianTest, DayPromptRefusesDaysOutsideTheMonth) {
  auto keys = std::make_shared<RecordedKeys>();
  keys->keys = "5784\r2\r30\r0\r29\r1\rsx";
  feedRecordedKeys(keys);

  jewishToGregorian(context);

  // The box when the third day answer began: its last four lines.
  const std::vector<std::string>& screen = keys->screens[12];
  EXPECT_EQ(promptBoxText(screen, 9), "Date must not be greater than 29.");
  EXPECT_EQ(promptBoxText(screen, 10), "Enter the day of the month: 0");
  EXPECT_EQ(promptBoxText(screen, 11), "Date must not be less than 1.");
  EXPECT_EQ(promptBoxText(screen, 12), "Enter the day of the month: 0");
  EXPECT_EQ(bellCount(), 2);
  EXPECT_EQ(CalendarState.enteredJewishDay, 29);
}

TEST_F(JewishToGregorianTest, FortyDatesOnTheScreenPauseAfterTheEighteenthAndThirtySixth) {
  auto keys = std::make_shared<RecordedKeys>();
  keys->keys = "5784\r1\r1\r40\rsabx";
  feedRecordedKeys(keys);

  jewishToGregorian(context);

  ASSERT_EQ(keys->next, keys->keys.size());  // every key was asked for: two pauses and the end
  const std::size_t firstPause = keys->keys.size() - 3;
  const std::string prompt = "Press any key to continue... ";
  const std::string dateIndent(15, ' ');

  const std::vector<std::string>& first = keys->screens[firstPause];
  EXPECT_EQ(first[22].substr(15, prompt.size()), prompt);
  EXPECT_EQ(first[21].substr(15, 32), dateIndent + "Sat, Sep  8, 2040");  // 5801, the 18th
  EXPECT_EQ(first[20].substr(15, 32), dateIndent + "Mon, Sep 19, 2039");

  const std::vector<std::string>& second = keys->screens[firstPause + 1];
  EXPECT_EQ(second[22].substr(15, prompt.size()), prompt);
  EXPECT_EQ(second[21].substr(15, 32), dateIndent + "Thu, Sep 19, 2058");  // 5819, the 36th
  EXPECT_EQ(second[0][14], frameTopLeft);
  EXPECT_EQ(second[23][64], frameBottomRight);

  EXPECT_EQ(textAt(16, 22, 32), dateIndent + "Thu, Oct  5, 2062");  // the 40th
  EXPECT_EQ(trimmedRow(25), std::string(24, ' ') + "Press any key to continue...");
}

TEST_F(JewishToGregorianTest, FortyDatesInAFileDoNotPause) {
  // Only the final key is given: a pause would run out of keys.
  queueKeys("5784\r1\r1\r40\r" + toFile("forty") + "x");

  jewishToGregorian(context);

  const std::vector<std::string> lines = splitLines(readFileBytes("forty.sav"));
  ASSERT_EQ(lines.size(), 2u + 40u + 1u);
  EXPECT_EQ(lines[2], "Sat, Sep 16, 2023");
  EXPECT_EQ(lines[19], "Sat, Sep  8, 2040");  // the 18th: Tishri 1, 5801
  EXPECT_EQ(lines[41], "Thu, Oct  5, 2062");  // the 40th: Tishri 1, 5823
  EXPECT_EQ(queuedKeyCount(), 0u);
}

TEST_F(JewishToGregorianTest, ShortListOnTheScreenStandsInItsFrame) {
  queueKeys("5783\r2\r30\r4\rsx");

  jewishToGregorian(context);

  EXPECT_EQ(screenRow(1).substr(14, 51),
            std::string(1, frameTopLeft) + std::string(49, frameHorizontal) + frameTopRight);
  EXPECT_EQ(trimmedRow(2).substr(14), std::string(1, frameVertical) + std::string(49, ' ') + frameVertical);
  EXPECT_EQ(textAt(16, 3, 49), "The dates corresponding to Heshvan 30, 5783 are: ");
  EXPECT_EQ(textAt(16, 5, 32), "               Thu, Nov 24, 2022");
  EXPECT_EQ(textAt(16, 8, 32), "               Fri, Nov 21, 2025");
  EXPECT_EQ(textAt(16, 9, 32), std::string(32, ' '));
}

TEST_F(JewishToGregorianTest, LeavesTheEntriesAndTheFirstDateAsDefaults) {
  queueKeys("5783\r2\r30\r4\r" + toFile("defaults") + "x");

  jewishToGregorian(context);

  EXPECT_EQ(CalendarState.enteredJewishYear, 5783);
  EXPECT_EQ(CalendarState.enteredJewishMonth, 2);
  EXPECT_EQ(CalendarState.enteredJewishDay, 30);
  EXPECT_EQ(CalendarState.enteredYearCount, 4);
  EXPECT_EQ(CalendarState.enteredGregYear, 2022);
  EXPECT_EQ(CalendarState.enteredGregMonth, 11);
  EXPECT_EQ(CalendarState.enteredGregDay, 24);
}

TEST_F(JewishToGregorianTest, AnniversaryListBeginsWithItsHeading) {
  queueKeys("4\r" + toFile("yahrzeit") + "x");

  listAnniversaryDates({{5784, adarIISlot, 5}, "In memory of a friend"}, context);

  EXPECT_EQ(splitLines(readFileBytes("yahrzeit.sav")),
            (std::vector<std::string>{
                "In memory of a friend",
                "The dates corresponding to AdarII 5, 5784 are:",
                "",
                "Fri, Mar 15, 2024",
                "Wed, Mar  5, 2025",  // Adar 5 of a common year
                "Sun, Feb 22, 2026",
                "Sun, Mar 14, 2027",  // Adar II again
                "",
            }));
}

TEST_F(JewishToGregorianTest, EmptyHeadingOnTheScreenLeavesAnEmptyLine) {
  queueKeys("1\rsx");

  listAnniversaryDates({{5784, adarIISlot, 5}, ""}, context);

  EXPECT_EQ(textAt(16, 2, 49), std::string(49, ' '));
  EXPECT_EQ(textAt(16, 3, 49), std::string(49, ' '));
  EXPECT_EQ(textAt(16, 4, 44), "The date corresponding to AdarII 5, 5784 is:");
  EXPECT_EQ(textAt(16, 6, 32), "               Fri, Mar 15, 2024");
}

// A count that would run past 7000 is refused with the largest count,
// and the bell, and asked again; the list then ends with the year 7000.
TEST_F(JewishToGregorianTest, CountPromptRefusesARunPastTheYear7000) {
  auto keys = std::make_shared<RecordedKeys>();
  keys->keys = "6990\r1\r1\r20\r11\r" + toFile("tail") + "x";
  feedRecordedKeys(keys);

  jewishToGregorian(context);

  // The box when the second count began: its last three lines.
  const std::vector<std::string>& screen = keys->screens[12];
  EXPECT_EQ(promptBoxText(screen, 10), "For how many successive years ? 20");
  EXPECT_EQ(promptBoxText(screen, 11), "Count must not be more than 11: the last year is 7000.");
  EXPECT_EQ(promptBoxText(screen, 12), "For how many successive years ? 20");
  EXPECT_EQ(bellCount(), 1);
  EXPECT_EQ(CalendarState.enteredYearCount, 11);

  const std::vector<std::string> lines = splitLines(readFileBytes("tail.sav"));
  ASSERT_EQ(lines.size(), 2u + 11u + 1u);
  EXPECT_EQ(lines[0], "The dates corresponding to Tishri 1, 6990 are:");
  EXPECT_EQ(lines[12].substr(lines[12].size() - 4), "3239");  // Tishri 1, 7000
}

TEST_F(JewishToGregorianTest, CountPromptAtTheYear7000TakesOneYearAtMost) {
  queueKeys("7000\r1\r1\r2\r1\r" + toFile("last") + "x");

  jewishToGregorian(context);

  EXPECT_EQ(bellCount(), 1);
  EXPECT_EQ(splitLines(readFileBytes("last.sav")).size(), 2u + 1u + 1u);
}

// Whatever else reaches the engine's range stop in the middle of a report
// (here a stop moved down to 5786) ends the program without committing
// the part written: the earlier file of that name stays as it was and no
// temporary file is left.
TEST_F(JewishToGregorianTest, RangeStopInTheMiddleOfAReportLeavesTheEarlierFile) {
  writeFileBytes("old.sav", "the earlier report\n");
  context.progress.checkYearRange = [](std::int16_t year) {
    if (year > 5786) stopProgram("Year out of range..");
  };
  queueKeys("5784\r1\r1\r5\rfold\rYx");

  try {
    jewishToGregorian(context);
    FAIL() << "the run should have ended the program";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 1);
  }

  EXPECT_EQ(readFileBytes("old.sav"), "the earlier report\n");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"old.sav"});
}

// The month chosen by its number in the year's list is the month listed
// under that number: in a common year 7 is Nisan, in a leap year Adar II.
TEST_F(JewishToGregorianTest, MonthNumbersNameTheMonthsOfThatYearsList) {
  struct Case {
    const char* year;
    const char* number;
    const char* title;
  };
  const Case cases[] = {
      {"5783", "6", "Adar 1, 5783"},   {"5783", "7", "Nisan 1, 5783"},  {"5783", "12", "Elul 1, 5783"},
      {"5784", "6", "Adar 1, 5784"},   {"5784", "7", "AdarII 1, 5784"}, {"5784", "13", "Elul 1, 5784"},
  };
  for (const Case& c : cases) {
    const std::string file = std::string("m") + c.year + "n" + c.number;
    queueKeys(std::string(c.year) + "\r" + c.number + "\r1\r1\r" + toFile(file) + "x");
    jewishToGregorian(context);
    EXPECT_EQ(splitLines(readFileBytes(file + ".sav")).at(0),
              std::string("The date corresponding to ") + c.title + " is:") << c.year << " number " << c.number;
  }
}

}  // namespace
