// The Jewish year view: whole reports in a file compared line by line
// with dates worked out from the calendar's rules (and checked against
// published calendars), one screen report compared row by row, and the
// year prompt.
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "report_fixture.h"
#include "screens/jewish_year.h"

namespace {

// One year and the complete text its report must have. The tests type the year and read the lines
// back, so each expected date here stands on its own and is not computed by the program under
// test.
struct JewishYearCase {
  // Serves as typed answer, file name and test name at once. Two cases may not share a year,
  // because Google Test refuses duplicate parameter names.
  int year;
  // The file from top to bottom, blank lines included. A holiday not yet kept has no line at all:
  // 5708 lists 13 holidays and 5710 lists 14, where the other years list 15.
  std::vector<std::string> lines;
};

// 5784: leap, Purim as Adar II. 5772: Yom Haatzmaut moved to Thursday
// Iyyar 4, Tisha B'Av postponed to Sunday Av 10. 5761: Yom Haatzmaut on
// Iyyar 3. 5708: no Yom Haatzmaut (1948) and no Yom Hashoah. 5710:
// Yom Haatzmaut on Iyyar 3, still no Yom Hashoah. 5776: year 19 of the
// cycle.
void PrintTo(const JewishYearCase& c, std::ostream* os) { *os << c.year; }

// Two sums help when adding a year. Each first of the month is the one before it plus that month's
// length: Tishri 1, 5784 on Sat, Sep 16 plus 30 days gives Heshvan 1 on Mon, Oct 16. The place in
// the cycle is the remainder of the year by 19, with 0 written as 19: 5784 leaves 8, 5776 leaves
// 0. A holiday line is a label of 23 characters, its comma and blank included, and a date of 17.
const std::vector<JewishYearCase> jewishYearReports = {
    {5784, {
      "  The Jewish year 5784 begins on Sat, Sep 16, 2023.",
      "  It is year 8 of the 19 year cycle, therefore it is a leap year.",
      "  The type of year is: \"Deficient-Leap\".",
      "",
      "  Month  Length     First-of-Month",
      "  =================================",
      "   Tishri 30     Sat, Sep 16, 2023",
      "  Heshvan 29     Mon, Oct 16, 2023",
      "   Kislev 29     Tue, Nov 14, 2023",
      "    Tevet 29     Wed, Dec 13, 2023",
      "   Shevat 30     Thu, Jan 11, 2024",
      "     Adar 30     Sat, Feb 10, 2024",
      "   AdarII 29     Mon, Mar 11, 2024",
      "    Nisan 30     Tue, Apr  9, 2024",
      "    Iyyar 29     Thu, May  9, 2024",
      "    Sivan 30     Fri, Jun  7, 2024",
      "   Tammuz 29     Sun, Jul  7, 2024",
      "       Av 30     Mon, Aug  5, 2024",
      "     Elul 29     Wed, Sep  4, 2024",
      "",
      "          H O L I D A Y S ",
      "========================================",
      "Rosh Hashanah Tish  1, Sat, Sep 16, 2023",
      "Yom Kippur    Tish 10, Mon, Sep 25, 2023",
      "Succoth       Tish 15, Sat, Sep 30, 2023",
      "Sh'mini Atz   Tish 22, Sat, Oct  7, 2023",
      "Simchat Torah Tish 23, Sun, Oct  8, 2023",
      "Hanukkah       Kis 25, Fri, Dec  8, 2023",
      "Tu B'Shevat   Shev 15, Thu, Jan 25, 2024",
      "Purim      Adar II 14, Sun, Mar 24, 2024",
      "Passover       Nis 15, Tue, Apr 23, 2024",
      "Yom Hashoah    Nis 28, Mon, May  6, 2024",
      "Yom Haatzmaut Iyyar 6, Tue, May 14, 2024",
      "Lag B'Omer   Iyyar 18, Sun, May 26, 2024",
      "Shavuot        Siv  6, Wed, Jun 12, 2024",
      "Tisha B'Av      Av  9, Tue, Aug 13, 2024",
      "Erev RoshHash Elul 29, Wed, Oct  2, 2024",
      "",
    }},
    {5772, {
      "  The Jewish year 5772 begins on Thu, Sep 29, 2011.",
      "  It is year 15 of the 19 year cycle, therefore it is not a leap year.",
      "  The type of year is: \"Normal\".",
      "",
      "  Month  Length     First-of-Month",
      "  =================================",
      "   Tishri 30     Thu, Sep 29, 2011",
      "  Heshvan 29     Sat, Oct 29, 2011",
      "   Kislev 30     Sun, Nov 27, 2011",
      "    Tevet 29     Tue, Dec 27, 2011",
      "   Shevat 30     Wed, Jan 25, 2012",
      "     Adar 29     Fri, Feb 24, 2012",
      "    Nisan 30     Sat, Mar 24, 2012",
      "    Iyyar 29     Mon, Apr 23, 2012",
      "    Sivan 30     Tue, May 22, 2012",
      "   Tammuz 29     Thu, Jun 21, 2012",
      "       Av 30     Fri, Jul 20, 2012",
      "     Elul 29     Sun, Aug 19, 2012",
      "",
      "          H O L I D A Y S ",
      "========================================",
      "Rosh Hashanah Tish  1, Thu, Sep 29, 2011",
      "Yom Kippur    Tish 10, Sat, Oct  8, 2011",
      "Succoth       Tish 15, Thu, Oct 13, 2011",
      "Sh'mini Atz   Tish 22, Thu, Oct 20, 2011",
      "Simchat Torah Tish 23, Fri, Oct 21, 2011",
      "Hanukkah       Kis 25, Wed, Dec 21, 2011",
      "Tu B'Shevat   Shev 15, Wed, Feb  8, 2012",
      "Purim         Adar 14, Thu, Mar  8, 2012",
      "Passover       Nis 15, Sat, Apr  7, 2012",
      "Yom Hashoah    Nis 27, Thu, Apr 19, 2012",
      "Yom Haatzmaut Iyyar 4, Thu, Apr 26, 2012",
      "Lag B'Omer   Iyyar 18, Thu, May 10, 2012",
      "Shavuot        Siv  6, Sun, May 27, 2012",
      "Tisha B'Av      Av 10, Sun, Jul 29, 2012",
      "Erev RoshHash Elul 29, Sun, Sep 16, 2012",
      "",
    }},
    {5761, {
      "  The Jewish year 5761 begins on Sat, Sep 30, 2000.",
      "  It is year 4 of the 19 year cycle, therefore it is not a leap year.",
      "  The type of year is: \"Deficient\".",
      "",
      "  Month  Length     First-of-Month",
      "  =================================",
      "   Tishri 30     Sat, Sep 30, 2000",
      "  Heshvan 29     Mon, Oct 30, 2000",
      "   Kislev 29     Tue, Nov 28, 2000",
      "    Tevet 29     Wed, Dec 27, 2000",
      "   Shevat 30     Thu, Jan 25, 2001",
      "     Adar 29     Sat, Feb 24, 2001",
      "    Nisan 30     Sun, Mar 25, 2001",
      "    Iyyar 29     Tue, Apr 24, 2001",
      "    Sivan 30     Wed, May 23, 2001",
      "   Tammuz 29     Fri, Jun 22, 2001",
      "       Av 30     Sat, Jul 21, 2001",
      "     Elul 29     Mon, Aug 20, 2001",
      "",
      "          H O L I D A Y S ",
      "========================================",
      "Rosh Hashanah Tish  1, Sat, Sep 30, 2000",
      "Yom Kippur    Tish 10, Mon, Oct  9, 2000",
      "Succoth       Tish 15, Sat, Oct 14, 2000",
      "Sh'mini Atz   Tish 22, Sat, Oct 21, 2000",
      "Simchat Torah Tish 23, Sun, Oct 22, 2000",
      "Hanukkah       Kis 25, Fri, Dec 22, 2000",
      "Tu B'Shevat   Shev 15, Thu, Feb  8, 2001",
      "Purim         Adar 14, Fri, Mar  9, 2001",
      "Passover       Nis 15, Sun, Apr  8, 2001",
      "Yom Hashoah    Nis 26, Thu, Apr 19, 2001",
      "Yom Haatzmaut Iyyar 3, Thu, Apr 26, 2001",
      "Lag B'Omer   Iyyar 18, Fri, May 11, 2001",
      "Shavuot        Siv  6, Mon, May 28, 2001",
      "Tisha B'Av      Av  9, Sun, Jul 29, 2001",
      "Erev RoshHash Elul 29, Mon, Sep 17, 2001",
      "",
    }},
    {5708, {
      "  The Jewish year 5708 begins on Mon, Sep 15, 1947.",
      "  It is year 8 of the 19 year cycle, therefore it is a leap year.",
      "  The type of year is: \"Full-Leap\".",
      "",
      "  Month  Length     First-of-Month",
      "  =================================",
      "   Tishri 30     Mon, Sep 15, 1947",
      "  Heshvan 30     Wed, Oct 15, 1947",
      "   Kislev 30     Fri, Nov 14, 1947",
      "    Tevet 29     Sun, Dec 14, 1947",
      "   Shevat 30     Mon, Jan 12, 1948",
      "     Adar 30     Wed, Feb 11, 1948",
      "   AdarII 29     Fri, Mar 12, 1948",
      "    Nisan 30     Sat, Apr 10, 1948",
      "    Iyyar 29     Mon, May 10, 1948",
      "    Sivan 30     Tue, Jun  8, 1948",
      "   Tammuz 29     Thu, Jul  8, 1948",
      "       Av 30     Fri, Aug  6, 1948",
      "     Elul 29     Sun, Sep  5, 1948",
      "",
      "          H O L I D A Y S ",
      "========================================",
      "Rosh Hashanah Tish  1, Mon, Sep 15, 1947",
      "Yom Kippur    Tish 10, Wed, Sep 24, 1947",
      "Succoth       Tish 15, Mon, Sep 29, 1947",
      "Sh'mini Atz   Tish 22, Mon, Oct  6, 1947",
      "Simchat Torah Tish 23, Tue, Oct  7, 1947",
      "Hanukkah       Kis 25, Mon, Dec  8, 1947",
      "Tu B'Shevat   Shev 15, Mon, Jan 26, 1948",
      "Purim      Adar II 14, Thu, Mar 25, 1948",
      "Passover       Nis 15, Sat, Apr 24, 1948",
      "Lag B'Omer   Iyyar 18, Thu, May 27, 1948",
      "Shavuot        Siv  6, Sun, Jun 13, 1948",
      "Tisha B'Av      Av 10, Sun, Aug 15, 1948",
      "Erev RoshHash Elul 29, Sun, Oct  3, 1948",
      "",
    }},
    {5710, {
      "  The Jewish year 5710 begins on Sat, Sep 24, 1949.",
      "  It is year 10 of the 19 year cycle, therefore it is not a leap year.",
      "  The type of year is: \"Deficient\".",
      "",
      "  Month  Length     First-of-Month",
      "  =================================",
      "   Tishri 30     Sat, Sep 24, 1949",
      "  Heshvan 29     Mon, Oct 24, 1949",
      "   Kislev 29     Tue, Nov 22, 1949",
      "    Tevet 29     Wed, Dec 21, 1949",
      "   Shevat 30     Thu, Jan 19, 1950",
      "     Adar 29     Sat, Feb 18, 1950",
      "    Nisan 30     Sun, Mar 19, 1950",
      "    Iyyar 29     Tue, Apr 18, 1950",
      "    Sivan 30     Wed, May 17, 1950",
      "   Tammuz 29     Fri, Jun 16, 1950",
      "       Av 30     Sat, Jul 15, 1950",
      "     Elul 29     Mon, Aug 14, 1950",
      "",
      "          H O L I D A Y S ",
      "========================================",
      "Rosh Hashanah Tish  1, Sat, Sep 24, 1949",
      "Yom Kippur    Tish 10, Mon, Oct  3, 1949",
      "Succoth       Tish 15, Sat, Oct  8, 1949",
      "Sh'mini Atz   Tish 22, Sat, Oct 15, 1949",
      "Simchat Torah Tish 23, Sun, Oct 16, 1949",
      "Hanukkah       Kis 25, Fri, Dec 16, 1949",
      "Tu B'Shevat   Shev 15, Thu, Feb  2, 1950",
      "Purim         Adar 14, Fri, Mar  3, 1950",
      "Passover       Nis 15, Sun, Apr  2, 1950",
      "Yom Haatzmaut Iyyar 3, Thu, Apr 20, 1950",
      "Lag B'Omer   Iyyar 18, Fri, May  5, 1950",
      "Shavuot        Siv  6, Mon, May 22, 1950",
      "Tisha B'Av      Av  9, Sun, Jul 23, 1950",
      "Erev RoshHash Elul 29, Mon, Sep 11, 1950",
      "",
    }},
    {5776, {
      "  The Jewish year 5776 begins on Mon, Sep 14, 2015.",
      "  It is year 19 of the 19 year cycle, therefore it is a leap year.",
      "  The type of year is: \"Full-Leap\".",
      "",
      "  Month  Length     First-of-Month",
      "  =================================",
      "   Tishri 30     Mon, Sep 14, 2015",
      "  Heshvan 30     Wed, Oct 14, 2015",
      "   Kislev 30     Fri, Nov 13, 2015",
      "    Tevet 29     Sun, Dec 13, 2015",
      "   Shevat 30     Mon, Jan 11, 2016",
      "     Adar 30     Wed, Feb 10, 2016",
      "   AdarII 29     Fri, Mar 11, 2016",
      "    Nisan 30     Sat, Apr  9, 2016",
      "    Iyyar 29     Mon, May  9, 2016",
      "    Sivan 30     Tue, Jun  7, 2016",
      "   Tammuz 29     Thu, Jul  7, 2016",
      "       Av 30     Fri, Aug  5, 2016",
      "     Elul 29     Sun, Sep  4, 2016",
      "",
      "          H O L I D A Y S ",
      "========================================",
      "Rosh Hashanah Tish  1, Mon, Sep 14, 2015",
      "Yom Kippur    Tish 10, Wed, Sep 23, 2015",
      "Succoth       Tish 15, Mon, Sep 28, 2015",
      "Sh'mini Atz   Tish 22, Mon, Oct  5, 2015",
      "Simchat Torah Tish 23, Tue, Oct  6, 2015",
      "Hanukkah       Kis 25, Mon, Dec  7, 2015",
      "Tu B'Shevat   Shev 15, Mon, Jan 25, 2016",
      "Purim      Adar II 14, Thu, Mar 24, 2016",
      "Passover       Nis 15, Sat, Apr 23, 2016",
      "Yom Hashoah    Nis 27, Thu, May  5, 2016",
      "Yom Haatzmaut Iyyar 4, Thu, May 12, 2016",
      "Lag B'Omer   Iyyar 18, Thu, May 26, 2016",
      "Shavuot        Siv  6, Sun, Jun 12, 2016",
      "Tisha B'Av      Av 10, Sun, Aug 14, 2016",
      "Erev RoshHash Elul 29, Sun, Oct  2, 2016",
      "",
    }},
};

// Joins the report fixture, which supplies the key queue and the file helpers, with the parameter
// that GetParam returns. Tests without a parameter use the separate fixture further down.
class JewishYearReportTest : public ReportTest,
                             public ::testing::WithParamInterface<JewishYearCase> {};

// Runs the whole view once for each listed year, from the year prompt to the last key, and judges
// it only by the file it leaves.
TEST_P(JewishYearReportTest, FileHoldsTheReportLineByLine) {
  const JewishYearCase& report = GetParam();
  const std::string year = std::to_string(report.year);
  // All answers must be queued before the view starts, in the order it asks: the year with Enter,
  // the choice of a file, and x for the closing key prompt. For 5784 the name given is y5784.
  queueKeys(year + "\r" + toFile("y" + year) + "x");

  showJewishYear(context);

  // The name was typed without an extension; the program adds .sav, so y5784 is read back as
  // y5784.sav.
  const std::string bytes = readFileBytes("y" + year + ".sav");
  // Compared as a list first, so that a failure points to the lines that differ.
  EXPECT_EQ(splitLines(bytes), report.lines);
  // Compared again as raw bytes, so that the line ends and the end of the file have to match too,
  // not just the text between them.
  EXPECT_EQ(bytes, joinLines(report.lines));
  // A key left over would mean that a prompt did not appear; without the closing prompt, for
  // example, the x would still be queued.
  EXPECT_EQ(queuedKeyCount(), 0u);
}

// The year alone becomes the last part of the test name, as in
// KnownYears/JewishYearReportTest.FileHoldsTheReportLineByLine/5784, so one year can be picked
// with a filter. Google Test takes only letters, digits and underscores there, which a positive
// year satisfies.
INSTANTIATE_TEST_SUITE_P(KnownYears, JewishYearReportTest, ::testing::ValuesIn(jewishYearReports),
                         [](const auto& info) { return std::to_string(info.param.year); });

// Adds nothing to the report fixture; it gives the tests that take no parameter a suite of their
// own.
class JewishYearTest : public ReportTest {};

// A leap year with all 15 holidays is the tallest report: the 13 months end two lines before the
// holidays do, and the text still has to fit between the top and bottom of the frame.
TEST_F(JewishYearTest, ScreenReportStandsInTwoColumnsInsideTheFrame) {
  // The 22 rows between the frame lines, without the frame itself. The month column with its gap
  // is 37 characters wide, which is why the last two holidays stand behind 37 blanks. Months are
  // set one column further left than in the file, with one more blank before the length, so the
  // dates start in the same column in both.
  const std::vector<std::string> inside = {
      " The Jewish year 5784 begins on Sat, Sep 16, 2023.",
      " It is year 8 of the 19 year cycle, therefore it is a leap year.",
      " The type of year is: \"Deficient-Leap\".",
      "",
      " Month  Length     First-of-Month              H O L I D A Y S",
      " =================================   ========================================",
      "  Tishri  30     Sat, Sep 16, 2023   Rosh Hashanah Tish  1, Sat, Sep 16, 2023",
      " Heshvan  29     Mon, Oct 16, 2023   Yom Kippur    Tish 10, Mon, Sep 25, 2023",
      "  Kislev  29     Tue, Nov 14, 2023   Succoth       Tish 15, Sat, Sep 30, 2023",
      "   Tevet  29     Wed, Dec 13, 2023   Sh'mini Atz   Tish 22, Sat, Oct  7, 2023",
      "  Shevat  30     Thu, Jan 11, 2024   Simchat Torah Tish 23, Sun, Oct  8, 2023",
      "    Adar  30     Sat, Feb 10, 2024   Hanukkah       Kis 25, Fri, Dec  8, 2023",
      "  AdarII  29     Mon, Mar 11, 2024   Tu B'Shevat   Shev 15, Thu, Jan 25, 2024",
      "   Nisan  30     Tue, Apr  9, 2024   Purim      Adar II 14, Sun, Mar 24, 2024",
      "   Iyyar  29     Thu, May  9, 2024   Passover       Nis 15, Tue, Apr 23, 2024",
      "   Sivan  30     Fri, Jun  7, 2024   Yom Hashoah    Nis 28, Mon, May  6, 2024",
      "  Tammuz  29     Sun, Jul  7, 2024   Yom Haatzmaut Iyyar 6, Tue, May 14, 2024",
      "      Av  30     Mon, Aug  5, 2024   Lag B'Omer   Iyyar 18, Sun, May 26, 2024",
      "    Elul  29     Wed, Sep  4, 2024   Shavuot        Siv  6, Wed, Jun 12, 2024",
      "                                     Tisha B'Av      Av  9, Tue, Aug 13, 2024",
      "                                     Erev RoshHash Elul 29, Wed, Oct  2, 2024",
      "",
  };
  // The year with Enter, s to send the report to the screen, and x for the key prompt at the end.
  queueKeys("5784\rsx");

  showJewishYear(context);

  EXPECT_EQ(screenRow(1), frameTopRow()) << screenDump();
  // Screen rows count from 1 and row 1 is the frame's top, so row 2 is inside[0] and row 23 is
  // inside[21], the last entry. Changing the number of entries means changing this range as well.
  for (int row = 2; row <= 23; ++row)
    EXPECT_EQ(screenRow(row), framedRow(inside[row - 2])) << "row " << row << "\n" << screenDump();
  EXPECT_EQ(screenRow(24), frameBottomRow());
  // The key prompt stands below the frame, on row 25, so it covers no line of the report.
  EXPECT_EQ(trimmedRow(25), std::string(24, ' ') + "Press any key to continue...");
}

// The frame kept whole, the place the report went inside it on its last
// row, and the key prompt: at 80x24 the key row then stands in place of
// the frame's bottom line, and nothing else moves.
TEST_F(JewishYearTest, WithAFileTheScreenShowsTheFrameWhereTheReportWentAndTheKeyPrompt) {
  // Any listed year would do here, since the report's text goes to the file and the screen is
  // expected to show none of it.
  queueKeys("5772\r" + toFile("quiet") + "x");

  showJewishYear(context);

  EXPECT_EQ(screenRow(1), frameTopRow());
  // Rows 2 to 22 must be blank between the frame's sides, which also shows that nothing of the
  // year prompt is left behind.
  for (int row = 2; row <= 22; ++row) EXPECT_EQ(screenRow(row), framedRow("")) << screenDump();
  // The screen names the full path, while the test knows only the relative name. The canonical
  // function needs an existing file and throws otherwise, so it can be called only after the
  // report has been written.
  EXPECT_EQ(screenRow(23),
            framedRow(" Written to " + std::filesystem::canonical("quiet.sav").string()));
  EXPECT_EQ(screenRow(24), frameBottomRow());
  EXPECT_EQ(trimmedRow(25), std::string(24, ' ') + "Press any key to continue...");
}

// A Jewish year spans two Gregorian years. 5784 begins in September 2023 and ends in October 2024,
// and the later one, 5784 - 3760 = 2024, is what is kept.
TEST_F(JewishYearTest, LeavesTheYearAndTheGregorianYearItEndsInAsDefaults) {
  queueKeys("5784\rsx");

  showJewishYear(context);

  EXPECT_EQ(CalendarState.enteredJewishYear, 5784);
  EXPECT_EQ(CalendarState.enteredGregYear, 2024);
}

// Tries one year below the range, one above it and then the lowest one allowed. The recorder keeps
// the screen as it was when each key was asked for, so the prompt can be examined in the middle of
// the run.
TEST_F(JewishYearTest, PromptRefusesYearsOutsideItsRangeAndOffersTheLastYear) {
  auto keys = std::make_shared<RecordedKeys>();
  keys->keys = "5343\r7001\r5344\rsx";
  feedRecordedKeys(keys);

  showJewishYear(context);

  // The box (columns 12 to 69, rows 9 to 12) as it stood when the third
  // answer began: the last four of its lines.
  const std::vector<std::string>& screen = keys->screens[10];
  // The message has 31 characters and 27 blanks fill the box to its width of 58, so this row also
  // proves that no older text remains behind the message.
  EXPECT_EQ(screen[8].substr(11, 58), std::string("Year must not be less than 5344").append(27, ' '));
  // The second question with the answer typed to it, still visible after its refusal.
  EXPECT_EQ(screen[9].substr(11, 45), "Enter Jewish year between 5344 and 7000: 7001");
  EXPECT_EQ(screen[10].substr(11, 31), "Year must not be more than 7000");
  // Nothing has been typed to the third question yet: the 7001 shown is the refused answer,
  // offered again as the default.
  EXPECT_EQ(screen[11].substr(11, 45), "Enter Jewish year between 5344 and 7000: 7001");
  // One ring for 5343 and one for 7001; 5344 is accepted silently.
  EXPECT_EQ(bellCount(), 2);
  // Column 1 is the frame and column 2 the blank that begins each report line, so the text starts
  // at column 3. The date is the earliest that the prompt lets a report begin with.
  EXPECT_EQ(textAt(3, 2, 49), "The Jewish year 5344 begins on Sat, Sep 17, 1583.") << screenDump();
}

// The two limits belong to the range, so neither may be refused, even when it comes from the
// default and no digit is typed.
TEST_F(JewishYearTest, PromptAcceptsTheDefaultWithEnterAtBothEndsOfTheRange) {
  for (std::int16_t year : {std::int16_t{5344}, std::int16_t{7000}}) {
    // Has to be set before the view runs, because the prompt takes its default from here. The bare
    // Enter below then accepts it.
    CalendarState.enteredJewishYear = year;
    queueKeys("\rsx");
    showJewishYear(context);
    // Twenty characters are the 16 of the fixed words and the four digits of the year, enough to
    // tell which year was reported.
    EXPECT_EQ(textAt(3, 2, 20), "The Jewish year " + std::to_string(year)) << screenDump();
    EXPECT_EQ(bellCount(), 0);
  }
}

// With the Israel switch the report of 5784 differs from the Diaspora's in
// two lines: Simchat Torah on Sh'mini Atzeret's day, and Yom Hashoah off
// the Sunday.
TEST_F(JewishYearTest, InIsraelSimchatTorahAndYomHashoahAsKeptThere) {
  // The Diaspora report is written first, before the switch is set, and under its own name, so
  // that both files exist for the comparison.
  queueKeys("5784\r" + toFile("diaspora") + "x");
  showJewishYear(context);
  context.israel = true;
  queueKeys("5784\r" + toFile("israel") + "x");
  showJewishYear(context);

  // Starting from the Diaspora file instead of a typed list means that every line not replaced
  // below must be the same in both reports.
  std::vector<std::string> expected = splitLines(readFileBytes("diaspora.sav"));
  // Changes the expected list in place and matches whole lines, so the spacing of the first text
  // has to be exact. A text that matches no line leaves the list as it was.
  const auto replace = [&](const std::string& from, const std::string& to) {
    for (std::string& line : expected)
      if (line == from) line = to;
  };
  // Simchat Torah moves to the date of the Sh'mini Atzeret line above it. Both lines stay, so the
  // number and order of the holidays do not change.
  replace("Simchat Torah Tish 23, Sun, Oct  8, 2023", "Simchat Torah Tish 22, Sat, Oct  7, 2023");
  // Yom Hashoah reads the same in both reports: Nisan 27 of 5784 is a Sunday, and the day is kept
  // on Monday, Nisan 28, with or without the switch.
  replace("Yom Hashoah    Nis 28, Mon, May  6, 2024", "Yom Hashoah    Nis 28, Mon, May  6, 2024");
  EXPECT_EQ(splitLines(readFileBytes("israel.sav")), expected);
}

}  // namespace
