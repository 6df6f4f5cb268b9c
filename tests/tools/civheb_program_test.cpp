#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter_messages.h"
#include "support/paths.h"
#include "support/run_program.h"

namespace {

struct Case {
  std::vector<std::string> args;
  std::string out;  // what the call prints, results and messages (see splitByStream)
  int status;
};

void expectRuns(const std::vector<Case>& cases, const RunOptions& options = {}) {
  for (const Case& c : cases) {
    const ProgramRun run = runProgram(programPath("civheb"), c.args, options);
    std::string shown;
    for (const std::string& a : c.args) {
      shown += '[';
      shown.append(a, 0, 40);
      shown += ']';
    }
    const Streams expected = splitByStream(c.out);
    EXPECT_EQ(run.out, expected.out) << shown;
    EXPECT_EQ(run.err, expected.err) << shown;
    EXPECT_EQ(run.status, c.status) << shown;
  }
}

TEST(CivhebProgram, ConvertsDatesInTheNumericForm) {
  expectRuns({
      // arguments            output             status
      {{"4/2/1988"},          "7/15/5748\n",     0},
      {{"4-2-1988"},          "7/15/5748\n",     0},
      {{"4,2,1988"},          "7/15/5748\n",     0},
      {{"4/2-1988"},          "7/15/5748\n",     0},
      {{"9/16/2023"},         "1/1/5784\n",      0},  // Tishri 1 itself
      {{"9/15/2023"},         "12/29/5783\n",    0},  // the day before
      {{"1/15/2024"},         "5/5/5784\n",      0},  // January: the year begun last autumn
      {{"3/15/2024"},         "13/5/5784\n",     0},  // Adar II is month 13
      {{"2/29/2024"},         "6/20/5784\n",     0},  // Adar I is month 6
      {{"3/3/1988"},          "6/14/5748\n",     0},  // Adar of a common year
      {{"2/29/2000"},         "6/23/5760\n",     0},  // 29 Feb of a century leap year
      {{"1/1/1583"},          "4/7/5343\n",      0},  // the first day
      {{"12/31/3239"},        "4/14/7000\n",     0},  // the last day
      {{" 4/ 2/ 1988"},       "7/15/5748\n",     0},  // blanks before the numbers
      {{"+4/+2/+1988"},       "7/15/5748\n",     0},
      {{"04/02/01988"},       "7/15/5748\n",     0},
  });
}

TEST(CivhebProgram, AnswersEachFaultWithItsMessage) {
  const std::string longYear = "4/2/" + std::string(3000, '9');
  expectRuns({
      // usage: no parameter, two with a date, a year that is not a number
      {{},                    civhebUsage, 1},
      {{"4/2/1988", "x"},     civhebUsage, 1},
      {{""},                  civhebUsage, 1},
      {{"/"},                 civhebUsage, 1},
      {{"-"},                 "",          0},  // batch mode, with nothing to read
      {{"-", "x"},            civhebUsage, 1},
      {{"hello"},             civhebUsage, 1},  // a word without separators
      {{"tt"},                civhebUsage, 1},
      {{"4/2"},               civhebUsage, 1},  // no year
      {{"4/2/"},              civhebUsage, 1},
      {{"4/2/x"},             civhebUsage, 1},
      {{"4/2/1988x"},         civhebUsage, 1},  // text after the year
      {{"4/2/1988 x"},        civhebUsage, 1},
      {{"4/2/1988 "},         civhebUsage, 1},  // a blank after the year
      {{"4/2/19 88"},         civhebUsage, 1},
      {{"4/2/1988\xc3\xa9"},  civhebUsage, 1},  // non-ASCII bytes
      {{"4/-2/1988"},         civhebUsage, 1},  // the sign separates: year "2/1988"
      {{std::string(3000, 'x')}, civhebUsage, 1},
      // the year
      {{"12/31/1582"},        "** The year must not be less than 1583\n", 1},
      {{"1/1/0"},             "** The year must not be less than 1583\n", 1},
      {{"1/1/-99999"},        "** The year must not be less than 1583\n", 1},
      {{"1/1/3240"},          "** The year must not be greater than 3239\n", 1},
      {{"1/1/99999"},         "** The year must not be greater than 3239\n", 1},
      // the 16-bit limits: a number beyond them stays on its own side
      {{"1/1/32767"},         "** The year must not be greater than 3239\n", 1},
      {{"1/1/32768"},         "** The year must not be greater than 3239\n", 1},
      {{"1/1/-32768"},        "** The year must not be less than 1583\n", 1},
      {{"1/1/-32769"},        "** The year must not be less than 1583\n", 1},
      {{"7//5748"},           "** The year must not be greater than 3239\n", 1},
      {{longYear},            "** The year must not be greater than 3239\n", 1},
      {{"13/32/1500"},        "** The year must not be less than 1583\n", 1},  // year first
      // the month
      {{"0/1/2000"},          "** Month must be between 1 and 12.\n", 1},
      {{"13/32/2000"},        "** Month must be between 1 and 12.\n", 1},  // then the month
      {{"4 /2/1988"},         "** Month must be between 1 and 12.\n", 1},
      {{"13/1/2000"},         "** Month must be between 1 and 12.\n", 1},
      {{"99999/1/2000"},      "** Month must be between 1 and 12.\n", 1},
      {{"x/1/2000"},          "** Month must be between 1 and 12.\n", 1},
      {{"/1/2000"},           "** Month must be between 1 and 12.\n", 1},
      // the day
      {{"2/29/1900"},         "** Date must be between 1 and 28\n", 1},
      {{"2/29/2023"},         "** Date must be between 1 and 28\n", 1},
      {{"2/30/2000"},         "** Date must be between 1 and 29\n", 1},
      {{"4/31/2000"},         "** Date must be between 1 and 30\n", 1},
      {{"1/0/2000"},          "** Date must be between 1 and 31\n", 1},
      {{"1/x/2000"},          "** Date must be between 1 and 31\n", 1},
      {{"1/99999/2000"},      "** Date must be between 1 and 31\n", 1},
      {{"1//2000"},           "** Date must be between 1 and 31\n", 1},
      {{"4/2 /1988"},         "** Date must be between 1 and 30\n", 1},
  });
}

// YEAR-MONTH-DAY, known by four digits and a separator first, is the same day as
// MONTH/DAY/YEAR, with the same messages; a month written with four digits
// keeps the month-first reading.
TEST(CivhebProgram, ReadsDatesWrittenYearFirst) {
  expectRuns({
      {{"1988-04-02"},        "7/15/5748\n",     0},
      {{"1988-4-2"},          "7/15/5748\n",     0},
      {{"2024/03/15"},        "13/5/5784\n",     0},  // any separator
      {{"2024,03,15"},        "13/5/5784\n",     0},
      {{"2024/3-15"},         "13/5/5784\n",     0},
      {{"1500/01/01"},        "** The year must not be less than 1583\n", 1},
      {{"2024-03-15"},        "13/5/5784\n",     0},
      {{"2023-09-16"},        "1/1/5784\n",      0},
      {{"1583-01-01"},        "4/7/5343\n",      0},  // the first day
      {{"3239-12-31"},        "4/14/7000\n",     0},  // the last day
      {{"1582-12-31"},        "** The year must not be less than 1583\n", 1},
      {{"3240-01-01"},        "** The year must not be greater than 3239\n", 1},
      {{"9999-99-99"},        "** The year must not be greater than 3239\n", 1},
      {{"2024-13-01"},        "** Month must be between 1 and 12.\n", 1},
      {{"2024-00-10"},        "** Month must be between 1 and 12.\n", 1},
      {{"2024-x-10"},         "** Month must be between 1 and 12.\n", 1},
      {{"2023-02-29"},        "** Date must be between 1 and 28\n", 1},
      {{"2024-02-30"},        "** Date must be between 1 and 29\n", 1},
      {{"2024-04-31"},        "** Date must be between 1 and 30\n", 1},
      {{"2024-04"},           "** Date must be between 1 and 30\n", 1},
      {{"2024-04-02 "},       "** Date must be between 1 and 30\n", 1},
      // month first, as ever
      {{"0004-02-1988"},      "7/15/5748\n",     0},
      {{"0012-02-1988"},      "3/23/5749\n",     0},
      {{"12024-03-15"},       "** The year must not be less than 1583\n", 1},
      {{" 2024-03-15"},       "** The year must not be less than 1583\n", 1},
  });
}

// Only the first 255 characters of the parameter count: a year field that
// ends at the 255th character is read whole, whatever follows it, and one
// character more is cut off.
TEST(CivhebProgram, ReadsAtMost255CharactersOfTheParameter) {
  const std::string prefix = "4/2/";
  const std::string fits = prefix + std::string(247, '0') + "1988";  // 255 characters
  const std::string cut = prefix + std::string(248, '0') + "1988";   // 256: "...198"
  ASSERT_EQ(fits.size(), 255u);
  expectRuns({
      {{fits},                "7/15/5748\n", 0},
      {{fits + "x/1/2"},      "7/15/5748\n", 0},
      {{fits + std::string(5000, 'x')}, "7/15/5748\n", 0},
      {{cut},                 "** The year must not be less than 1583\n", 1},
  });
}

// --hebrew: the same dates and messages, the answer in Hebrew letters;
// with t also the weekday.
TEST(CivhebProgram, WritesTheJewishDateInHebrewLetters) {
  expectRuns({
      {{"--hebrew", "4/2/1988"},        "ט״ו בניסן תשמ״ח\n",  0},
      {{"--hebrew", "1988-04-03"},      "ט״ז בניסן תשמ״ח\n",  0},
      {{"--hebrew", "3/3/1988"},        "י״ד באדר תשמ״ח\n",   0},
      {{"--hebrew", "2/29/2024"},       "כ׳ באדר א׳ תשפ״ד\n", 0},
      {{"--hebrew", "3/15/2024"},       "ה׳ באדר ב׳ תשפ״ד\n", 0},
      {{"--hebrew", "9/16/2023"},       "א׳ בתשרי תשפ״ד\n",   0},
      {{"--hebrew", "1/1/1583"},        "ז׳ בטבת שמ״ג\n",     0},
      {{"--hebrew", "12/31/3239"},      "י״ד בטבת ז׳\n",      0},
      {{"--hebrew", "9/19/3239"},       "כ״ט באלול ו׳תתקצ״ט\n", 0},
      {{"--hebrew", "--hebrew", "4/2/1988"}, "ט״ו בניסן תשמ״ח\n", 0},
      {{"--hebrew", "2/30/2024"},       "** Date must be between 1 and 29\n", 1},
      {{"--hebrew", "1/1/3240"},        "** The year must not be greater than 3239\n", 1},
      {{"--hebrew"},                    civhebUsage, 1},
      {{"--hebrew", "4/2/1988", "x"},   civhebUsage, 1},
      {{"4/2/1988", "--hebrew"},        civhebUsage, 1},  // a switch comes first
      {{"--Hebrew", "4/2/1988"},        civhebUsage, 1},
  });
}

TEST(CivhebProgram, TodayInBothForms) {
  RunOptions options;
  options.fakeTime = "2024-03-15 12:00:00";
  expectRuns({
      {{"t"},                 "Fri, AdarII 5, 5784\n", 0},
      {{"T"},                 "Fri, AdarII 5, 5784\n", 0},
      {{"tb"},                "13/5/5784\n",           0},
      {{"TB"},                "13/5/5784\n",           0},
      {{"Tb"},                "13/5/5784\n",           0},
      {{"tB"},                "13/5/5784\n",           0},
      {{"t", "extra", "x"},   "Fri, AdarII 5, 5784\n", 0},  // the rest is ignored
      {{"tb", "4/2/1988"},    "13/5/5784\n",           0},
      {{"--hebrew", "t"},     "יום שישי, ה׳ באדר ב׳ תשפ״ד\n", 0},
      {{"--hebrew", "tb"},    "ה׳ באדר ב׳ תשפ״ד\n",           0},
  }, options);
  options.fakeTime = "2024-02-29 08:00:00";
  expectRuns({{{"t"}, "Thu, Adar 20, 5784\n", 0}}, options);
  options.fakeTime = "2023-09-16 08:00:00";
  expectRuns({{{"t"}, "Sat, Tishri 1, 5784\n", 0}, {{"--hebrew", "T"}, "שבת, א׳ בתשרי תשפ״ד\n", 0}},
             options);
  // Today is checked like a date given on the command line.
  options.fakeTime = "3300-01-01 12:00:00";
  expectRuns({{{"t"}, "** The year must not be greater than 3239\n", 1}}, options);
  // A year beyond 16 bits is beyond the range, never wrapped: about 40000
  // would wrap below 1583, about 67120 (years of 365 days from now) into
  // the years converted.
  for (const char* time : {"+38000y", "+65140y"}) {
    options.fakeTime = time;
    expectRuns({
        {{"t"},  "** The year must not be greater than 3239\n", 1},
        {{"tb"}, "** The year must not be greater than 3239\n", 1},
    }, options);
  }
}

}  // namespace
