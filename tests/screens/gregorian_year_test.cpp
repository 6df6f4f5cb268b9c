// The Gregorian year view: whole reports in a file compared line by line
// with dates worked out from the calendar's rules, the screen report row
// by row, and the year prompt.
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "report_fixture.h"
#include "screens/gregorian_year.h"
#include "screens/shared_prompts.h"

namespace {

// One whole expected report. The year is typed at the prompt and also names the output file and
// the test; the lines are what the file must hold, in order and without their line ends, which the
// test puts back with joinLines.
struct GregorianYearCase {
  int year;
  // The order matters: the span sentence comes first, the leap sentence second, then an empty
  // line, the heading, the rule, and the holidays in order of their Gregorian dates.
  std::vector<std::string> lines;
};

// 2024: 14 lines, Purim as Adar II. 1948: no Yom Hashoah or Yom Haatzmaut,
// Tisha B'Av postponed to Sunday Av 10: 12 lines. 1951: Yom Hashoah listed,
// Yom Haatzmaut moved to Thursday Iyyar 4. 3031: its Hanukkah falls in
// 3032, which lists two.
void PrintTo(const GregorianYearCase& c, std::ostream* os) { *os << c.year; }

// The dates show each postponement. In 5784 Nis 27 is a Sunday, so Yom Hashoah stands on Monday
// Nis 28, and Iyyar 5 is a Monday, so Yom Haatzmaut stands on Tuesday Iyyar 6. In 5711 Iyyar 5 is
// a Friday and the day moves back to Thursday. 3032 covers plain Adar, as 6792 has no second Adar.
// The heading's trailing space belongs to the expected bytes.
const std::vector<GregorianYearCase> gregorianYearReports = {
    {2024, {
      "2024 begins in 5784 and ends in 5785.",
      "It is a leap year.",
      "",
      "               H O L I D A Y S ",
      "==============================================",
      "Tu B'Shevat   Shev 15, 5784  Thu, Jan 25, 2024",
      "Purim      Adar II 14, 5784  Sun, Mar 24, 2024",
      "Passover       Nis 15, 5784  Tue, Apr 23, 2024",
      "Yom Hashoah    Nis 28, 5784  Mon, May  6, 2024",
      "Yom Haatzmaut Iyyar 6, 5784  Tue, May 14, 2024",
      "Lag B'Omer   Iyyar 18, 5784  Sun, May 26, 2024",
      "Shavuot        Siv  6, 5784  Wed, Jun 12, 2024",
      "Tisha B'Av      Av  9, 5784  Tue, Aug 13, 2024",
      "Rosh Hashanah Tish  1, 5785  Thu, Oct  3, 2024",
      "Yom Kippur    Tish 10, 5785  Sat, Oct 12, 2024",
      "Succoth       Tish 15, 5785  Thu, Oct 17, 2024",
      "Sh'mini Atz   Tish 22, 5785  Thu, Oct 24, 2024",
      "Simchat Torah Tish 23, 5785  Fri, Oct 25, 2024",
      "Hanukkah       Kis 25, 5785  Thu, Dec 26, 2024",
    }},
    {1948, {
      "1948 begins in 5708 and ends in 5709.",
      "It is a leap year.",
      "",
      "               H O L I D A Y S ",
      "==============================================",
      "Tu B'Shevat   Shev 15, 5708  Mon, Jan 26, 1948",
      "Purim      Adar II 14, 5708  Thu, Mar 25, 1948",
      "Passover       Nis 15, 5708  Sat, Apr 24, 1948",
      "Lag B'Omer   Iyyar 18, 5708  Thu, May 27, 1948",
      "Shavuot        Siv  6, 5708  Sun, Jun 13, 1948",
      "Tisha B'Av      Av 10, 5708  Sun, Aug 15, 1948",
      "Rosh Hashanah Tish  1, 5709  Mon, Oct  4, 1948",
      "Yom Kippur    Tish 10, 5709  Wed, Oct 13, 1948",
      "Succoth       Tish 15, 5709  Mon, Oct 18, 1948",
      "Sh'mini Atz   Tish 22, 5709  Mon, Oct 25, 1948",
      "Simchat Torah Tish 23, 5709  Tue, Oct 26, 1948",
      "Hanukkah       Kis 25, 5709  Mon, Dec 27, 1948",
    }},
    {3031, {
      "3031 begins in 6791 and ends in 6792.",
      "It is not a leap year.",
      "",
      "               H O L I D A Y S ",
      "==============================================",
      "Tu B'Shevat   Shev 15, 6791  Mon, Jan 31, 3031",
      "Purim      Adar II 14, 6791  Thu, Mar 31, 3031",
      "Passover       Nis 15, 6791  Sat, Apr 30, 3031",
      "Yom Hashoah    Nis 27, 6791  Thu, May 12, 3031",
      "Yom Haatzmaut Iyyar 4, 6791  Thu, May 19, 3031",
      "Lag B'Omer   Iyyar 18, 6791  Thu, Jun  2, 3031",
      "Shavuot        Siv  6, 6791  Sun, Jun 19, 3031",
      "Tisha B'Av      Av 10, 6791  Sun, Aug 21, 3031",
      "Rosh Hashanah Tish  1, 6792  Mon, Oct 10, 3031",
      "Yom Kippur    Tish 10, 6792  Wed, Oct 19, 3031",
      "Succoth       Tish 15, 6792  Mon, Oct 24, 3031",
      "Sh'mini Atz   Tish 22, 6792  Mon, Oct 31, 3031",
      "Simchat Torah Tish 23, 6792  Tue, Nov  1, 3031",
    }},
    {3032, {
      "3032 begins in 6792 and ends in 6793.",
      "It is a leap year.",
      "",
      "               H O L I D A Y S ",
      "==============================================",
      "Hanukkah       Kis 25, 6792  Sun, Jan  1, 3032",
      "Tu B'Shevat   Shev 15, 6792  Sat, Feb 18, 3032",
      "Purim         Adar 14, 6792  Sun, Mar 18, 3032",
      "Passover       Nis 15, 6792  Tue, Apr 17, 3032",
      "Yom Hashoah    Nis 28, 6792  Mon, Apr 30, 3032",
      "Yom Haatzmaut Iyyar 6, 6792  Tue, May  8, 3032",
      "Lag B'Omer   Iyyar 18, 6792  Sun, May 20, 3032",
      "Shavuot        Siv  6, 6792  Wed, Jun  6, 3032",
      "Tisha B'Av      Av  9, 6792  Tue, Aug  7, 3032",
      "Rosh Hashanah Tish  1, 6793  Thu, Sep 27, 3032",
      "Yom Kippur    Tish 10, 6793  Sat, Oct  6, 3032",
      "Succoth       Tish 15, 6793  Thu, Oct 11, 3032",
      "Sh'mini Atz   Tish 22, 6793  Thu, Oct 18, 3032",
      "Simchat Torah Tish 23, 6793  Fri, Oct 19, 3032",
      "Hanukkah       Kis 25, 6793  Wed, Dec 19, 3032",
    }},
    {1951, {
      "1951 begins in 5711 and ends in 5712.",
      "It is not a leap year.",
      "",
      "               H O L I D A Y S ",
      "==============================================",
      "Tu B'Shevat   Shev 15, 5711  Mon, Jan 22, 1951",
      "Purim      Adar II 14, 5711  Thu, Mar 22, 1951",
      "Passover       Nis 15, 5711  Sat, Apr 21, 1951",
      "Yom Hashoah    Nis 27, 5711  Thu, May  3, 1951",
      "Yom Haatzmaut Iyyar 4, 5711  Thu, May 10, 1951",
      "Lag B'Omer   Iyyar 18, 5711  Thu, May 24, 1951",
      "Shavuot        Siv  6, 5711  Sun, Jun 10, 1951",
      "Tisha B'Av      Av 10, 5711  Sun, Aug 12, 1951",
      "Rosh Hashanah Tish  1, 5712  Mon, Oct  1, 1951",
      "Yom Kippur    Tish 10, 5712  Wed, Oct 10, 1951",
      "Succoth       Tish 15, 5712  Mon, Oct 15, 1951",
      "Sh'mini Atz   Tish 22, 5712  Mon, Oct 22, 1951",
      "Simchat Torah Tish 23, 5712  Tue, Oct 23, 1951",
      "Hanukkah       Kis 25, 5712  Mon, Dec 24, 1951",
    }},
};

// ReportTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class GregorianYearReportTest : public ReportTest,
                                public ::testing::WithParamInterface<GregorianYearCase> {};

// Runs once for each entry of gregorianYearReports and checks the saved file, not the screen.
TEST_P(GregorianYearReportTest, FileHoldsTheReportLineByLine) {
  const GregorianYearCase& report = GetParam();
  const std::string year = std::to_string(report.year);
  // Every key is queued before the view starts, in the order it asks for them. For 2024 that is
  // the year with Return, the keys toFile makes for the name g2024, and a last x.
  queueKeys(year + "\r" + toFile("g" + year) + "x");

  showGregorianYear(context);

  const std::string bytes = readFileBytes("g" + year + ".sav");
  EXPECT_EQ(splitLines(bytes), report.lines);
  // Splitting gives a readable difference by line; comparing the joined text as well pins the line
  // ends and the end of the file, which the split form may not show.
  EXPECT_EQ(bytes, joinLines(report.lines));
  // An empty queue proves that the view took the whole key sequence; a prompt dropped from it
  // would leave keys behind.
  EXPECT_EQ(queuedKeyCount(), 0u);
}

// The year becomes the test's suffix, and gtest needs suffixes to be unique, so a year may stand
// in the table only once.
INSTANTIATE_TEST_SUITE_P(KnownYears, GregorianYearReportTest,
                         ::testing::ValuesIn(gregorianYearReports),
                         [](const auto& info) { return std::to_string(info.param.year); });

// A separate fixture class, because gtest wants all tests of one suite to share the same class and
// these take no parameter.
class GregorianYearTest : public ReportTest {};

TEST_F(GregorianYearTest, ScreenReportListsTheHolidaysInsideTheFrameWithTheHintBelow) {
  // Exactly 22 entries, one for each row inside the frame: five lines of head, fourteen holidays,
  // two empty rows and the hint. The loop below indexes by row, so a shorter list would be read
  // past its end.
  const std::vector<std::string> inside = {
      "                  2024 begins in 5784 and ends in 5785.",
      "                  It is a leap year.",
      "",
      "                                H O L I D A Y S",
      "                 ==============================================",
      "                 Tu B'Shevat   Shev 15, 5784  Thu, Jan 25, 2024",
      "                 Purim      Adar II 14, 5784  Sun, Mar 24, 2024",
      "                 Passover       Nis 15, 5784  Tue, Apr 23, 2024",
      "                 Yom Hashoah    Nis 28, 5784  Mon, May  6, 2024",
      "                 Yom Haatzmaut Iyyar 6, 5784  Tue, May 14, 2024",
      "                 Lag B'Omer   Iyyar 18, 5784  Sun, May 26, 2024",
      "                 Shavuot        Siv  6, 5784  Wed, Jun 12, 2024",
      "                 Tisha B'Av      Av  9, 5784  Tue, Aug 13, 2024",
      "                 Rosh Hashanah Tish  1, 5785  Thu, Oct  3, 2024",
      "                 Yom Kippur    Tish 10, 5785  Sat, Oct 12, 2024",
      "                 Succoth       Tish 15, 5785  Thu, Oct 17, 2024",
      "                 Sh'mini Atz   Tish 22, 5785  Thu, Oct 24, 2024",
      "                 Simchat Torah Tish 23, 5785  Fri, Oct 25, 2024",
      "                 Hanukkah       Kis 25, 5785  Thu, Dec 26, 2024",
      "",
      "",
      "   For more information ask about 5784 or 5785 from Item 2 on Main Menu.",
  };
  queueKeys("2024\rsx");

  // The rows are read after the view returns, so these checks rely on its last screen still being
  // up.
  showGregorianYear(context);

  EXPECT_EQ(screenRow(1), frameTopRow()) << screenDump();
  // Row 2 matches entry 0 and row 23 matches entry 21.
  for (int row = 2; row <= 23; ++row)
    EXPECT_EQ(screenRow(row), framedRow(inside[row - 2])) << "row " << row << "\n" << screenDump();
  EXPECT_EQ(screenRow(24), frameBottomRow());
  // The key prompt sits below the frame, on the last row of the screen.
  EXPECT_EQ(trimmedRow(25), std::string(24, ' ') + "Press any key to continue...");
}

// Two Hanukkahs make a fifteenth line: the hint follows it after no
// empty line, still inside the frame.
TEST_F(GregorianYearTest, AYearWithTwoHanukkahsKeepsTheHintInsideTheFrame) {
  queueKeys("3032\rsx");

  showGregorianYear(context);

  EXPECT_EQ(screenRow(7), framedRow("                 Hanukkah       Kis 25, 6792  Sun, Jan  1, 3032")) << screenDump();
  // The first holiday is on row 7, so the fifteenth lands on row 7 + 14 = 21. In 2024 the last one
  // is on row 20.
  EXPECT_EQ(screenRow(21), framedRow("                 Hanukkah       Kis 25, 6793  Wed, Dec 19, 3032")) << screenDump();
  // One empty row remains here where 2024 has two, which is how the hint keeps its place on row
  // 23.
  EXPECT_EQ(screenRow(22), framedRow(""));
  EXPECT_EQ(screenRow(23),
            framedRow("   For more information ask about 6792 or 6793 from Item 2 on Main Menu."));
  EXPECT_EQ(screenRow(24), frameBottomRow());
}

TEST_F(GregorianYearTest, WithAFileTheScreenShowsTheHintOnRowNine) {
  queueKeys("1948\r" + toFile("g1948") + "x");

  showGregorianYear(context);

  EXPECT_EQ(screenRow(1), frameTopRow());
  // With the report sent to a file, the frame holds just the hint and the name of the written
  // file; every other row must be empty, so no holiday may show.
  for (int row = 2; row <= 23; ++row) {
    std::string inside = row == 9 ? "   For more information ask about 5708 or 5709 from Item 2 on Main Menu." : "";
    // The view is expected to print the full resolved path. canonical throws if the file does not
    // exist, so this also fails the test when nothing was written.
    if (row == 23) inside = " Written to " + std::filesystem::canonical("g1948.sav").string();
    EXPECT_EQ(screenRow(row), framedRow(inside)) << "row " << row << "\n" << screenDump();
  }
  EXPECT_EQ(screenRow(24), frameBottomRow());
}

TEST_F(GregorianYearTest, LeavesBothYearsAsDefaults) {
  queueKeys("2024\rsx");

  showGregorianYear(context);

  EXPECT_EQ(CalendarState.enteredGregYear, 2024);
  // Of the two Jewish years that 2024 touches, 5784 and 5785, the earlier one is kept.
  EXPECT_EQ(CalendarState.enteredJewishYear, 5784);
}

TEST_F(GregorianYearTest, LeapSentenceFollowsTheGregorianRule) {
  struct Case {
    const char* year;
    const char* sentence;
  };
  // One case for each branch: 1900 divides by 100 but not by 400, 2000 divides by 400, and 2023
  // does not divide by 4.
  const Case cases[] = {
      {"1900", "It is not a leap year."},
      {"2000", "It is a leap year."},
      {"2023", "It is not a leap year."},
  };
  for (const Case& c : cases) {
    // Each pass names its file after its year, so no pass can read the report of another.
    queueKeys(std::string(c.year) + "\r" + toFile(c.year) + "x");
    showGregorianYear(context);
    // The leap sentence is the second line; at() throws on a report that is too short instead of
    // reading past it.
    EXPECT_EQ(splitLines(readFileBytes(std::string(c.year) + ".sav")).at(1), c.sentence) << c.year;
  }
}

TEST_F(GregorianYearTest, PromptRefusesYearsOutsideItsRangeAndAcceptsItsEnds) {
  // 1582 and 3240 lie one step outside the range and 1583 is its lower end. The prompt asks again
  // after each refusal, so one call takes all three answers.
  queueKeys("1582\r3240\r1583\r");
  EXPECT_EQ(promptGregorianYear(), 1583);
  EXPECT_EQ(CalendarState.enteredGregYear, 1583);
  // One bell for each refused year, and none for the accepted one.
  EXPECT_EQ(bellCount(), 2);
  // The box, rows 9 to 12 from column 12: the last four of its lines,
  // the accepted answer's line end having scrolled it once more.
  EXPECT_EQ(textAt(12, 9, 40), "Enter a year between 1583 and 3239: 3240");
  // Six lines went through the box: the prompt with 1582, its message, the prompt with 3240, this
  // message, the prompt with 1583, and an empty line. The first two have scrolled away.
  EXPECT_EQ(textAt(12, 10, 38), "The year must not be greater than 3239");
  EXPECT_EQ(textAt(12, 11, 40), "Enter a year between 1583 and 3239: 1583");
  EXPECT_EQ(textAt(12, 12, 58), std::string(58, ' '));

  queueKeys("3239\r");
  EXPECT_EQ(promptGregorianYear(), 3239);
  // The box starts at column 12 and ends on row 12, so these values show that the prompt put the
  // window back to the full screen's left and bottom edges.
  EXPECT_EQ(currentWindow().left, 1);
  EXPECT_EQ(currentWindow().bottom, 25);
}

// A Gregorian year Y begins in Jewish year Y + 3760 and ends in Y + 3761: 1583 gives 5343 and
// 5344, 3239 gives 6999 and 7000. Both files are read only after the second run, so they need
// different names.
TEST_F(GregorianYearTest, EndsOfTheRangeSpanTheFirstAndLastJewishYears) {
  queueKeys("1583\r" + toFile("first") + "x");
  showGregorianYear(context);
  queueKeys(std::string("3239\r") + toFile("last") + "x");
  showGregorianYear(context);
  EXPECT_EQ(splitLines(readFileBytes("first.sav")).at(0), "1583 begins in 5343 and ends in 5344.");
  EXPECT_EQ(splitLines(readFileBytes("last.sav")).at(0), "3239 begins in 6999 and ends in 7000.");
}

}  // namespace
