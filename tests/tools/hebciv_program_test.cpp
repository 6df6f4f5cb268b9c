/*
 * Runs the built hebciv as a separate process and compares its standard output, standard error and
 * exit status with tables of expected results. Each test hands its rows to expectRuns, which
 * starts the program once per row. A row gives the results and messages as one text, and
 * splitByStream sorts its lines into the two streams before the comparison. The order in which
 * lines of different streams were written is therefore not checked.
 */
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
  // 1 in every row that expects a message or the usage text, even when results come before it; 0
  // otherwise, also when nothing is printed.
  int status;
};

// Uses EXPECT throughout, so one failing row does not hide the rows after it, and a row that fails
// reports each stream and the status separately.
void expectRuns(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const ProgramRun run = runProgram(programPath("hebciv"), c.args);
    std::string shown;
    for (const std::string& a : c.args) {
      shown += '[';
      // At most 40 characters of an argument are shown, which keeps inputs of thousands of
      // characters out of the failure text. The brackets make an empty argument visible as [] and
      // show blanks at either end.
      shown.append(a, 0, 40);
      shown += ']';
    }
    // For 12/29/6999 with a count of 3, the two result lines are expected on standard output and
    // the line that begins with "**" on standard error.
    const Streams expected = splitByStream(c.out);
    EXPECT_EQ(run.out, expected.out) << shown;
    EXPECT_EQ(run.err, expected.err) << shown;
    EXPECT_EQ(run.status, c.status) << shown;
  }
}

// The count is the number of consecutive Jewish years, starting with the one given, in which the
// same month and day are converted: 7/15/5748 with 3 answers for 5748, 5749 and 5750. Without a
// count one year is converted. A count of 0 succeeds before the year is judged, which is why 1/1/1
// with 0 prints no message although year 1 is far below 5344.
TEST(HebcivProgram, ConvertsOneYearOrARun) {
  expectRuns({
      // arguments                output                                   status
      {{"7/15/5748"},             "4/2/1988\n",                              0},
      {{"7/15/5748", "1"},        "4/2/1988\n",                              0},
      {{"7-15-5748"},             "4/2/1988\n",                              0},
      {{"7,15,5748"},             "4/2/1988\n",                              0},
      {{" 7/ 15/ 5748", " 3"},  "4/2/1988\n4/20/1989\n4/10/1990\n",        0},  // blanks before
      {{"1/1/5748"},              "9/24/1987\n",                             0},
      {{"12/29/5760"},            "9/29/2000\n",                             0},  // last of 385 days
      {{"4/10/5760"},             "12/19/1999\n",                            0},
      {{"1/1/5344"},              "9/17/1583\n",                             0},  // the first year
      {{"4/14/7000"},             "12/31/3239\n",                            0},
      // month 13: Adar II in leap years, Adar in common ones
      {{"13/14/5748", "4"},       "3/3/1988\n3/21/1989\n3/11/1990\n2/28/1991\n", 0},
      {{"6/14/5748", "2"},        "3/3/1988\n2/19/1989\n",                   0},  // Adar, Adar I
      // a count of 0 or less converts nothing
      {{"7/15/5748", "0"},        "",                                        0},
      {{"7/15/5748", "-5"},       "",                                        0},
      {{"7/15/5748", "-99999"},   "",                                        0},
      {{"7/15/5748", "-32768"},   "",                                        0},
      {{"7/15/5748", "-32769"},   "",                                        0},
      {{"1/1/1", "0"},            "",                                        0},
  });
}

// --iso: the same dates and messages, each answer YYYY-MM-DD.
TEST(HebcivProgram, AnswersInIsoDates) {
  // The switch is not counted as a parameter: a date and a count may still follow it, and giving
  // it twice changes nothing. After the date it stands where the count belongs and is no number,
  // hence the usage text. Messages keep their wording and their bell; only the result lines change
  // form.
  expectRuns({
      {{"--iso", "7/15/5748"},          "1988-04-02\n",                           0},
      {{"--iso", "1/1/5784", "3"},      "2023-09-16\n2024-10-03\n2025-09-23\n", 0},
      {{"--iso", "1/1/5344"},           "1583-09-17\n",                           0},
      {{"--iso", "4/14/7000"},          "3239-12-31\n",                           0},
      {{"--iso", "2/30/5748", "2"},     "1987-11-22\n1988-11-10\n",              0},  // roll-over
      {{"--iso", "--iso", "7/15/5748"}, "1988-04-02\n",                           0},
      {{"--iso", "7/15/5748", "0"},     "",                                        0},
      {{"--iso", "12/29/6999", "3"},    "3239-09-19\n3240-10-07\n** Year must not be greater than 7000\a\n", 1},
      {{"--iso", "14/1/5748"},          "** Month must be between 1 and 12\n",    1},
      {{"--iso"},                       hebcivUsage,                              1},
      {{"--iso", "7/15/5748", "1", "2"}, hebcivUsage,                             1},
      {{"7/15/5748", "--iso"},          hebcivUsage,                              1},  // a switch comes first
  });
}

// A day 30 that a short month lacks becomes the first day of the next month. 2/30/5748 gives
// 11/22/1987, which is 1 Kislev, and 29 days later 3/30/5748 gives 12/21/1987. Months that have 29
// days in every year refuse day 30 instead. The limit is judged anew for each year of a run, so
// 13/30 passes in common 5748 and stops the run in leap 5749, with the first answer kept.
TEST(HebcivProgram, ThirtiethDaysRollOverOnlyWhereTheMonthCanBeShort) {
  expectRuns({
      // 30 Heshvan: 5748 and 5749 have 29 days, 5750 has 30
      {{"2/30/5748", "3"},        "11/22/1987\n11/10/1988\n11/28/1989\n",    0},
      // 30 Kislev: 5749 has 29 days, 5748 and 5750 have 30
      {{"3/30/5748", "3"},        "12/21/1987\n12/9/1988\n12/28/1989\n",     0},
      // 30 Adar of a common year is 1 Nisan; 30 Adar I of 5749 exists
      {{"6/30/5748", "2"},        "3/19/1988\n3/7/1989\n",                   0},
      {{"13/30/5748"},            "3/19/1988\n",                             0},
      // 30 Adar II: common 5748 rolls over, leap 5749 names 29
      {{"13/30/5748", "3"},       "3/19/1988\n** Input date must not be greater than 29.\a\n", 1},
      {{"4/30/5748"},             "** Input date must not be greater than 29.\a\n", 1},
      {{"8/30/5748"},             "** Input date must not be greater than 29.\a\n", 1},
      {{"10/30/5748"},            "** Input date must not be greater than 29.\a\n", 1},
      {{"12/30/5748"},            "** Input date must not be greater than 29.\a\n", 1},
      {{"1/31/5748"},             "** Input date must not be greater than 30.\a\n", 1},
      {{"2/31/5750"},             "** Input date must not be greater than 30.\a\n", 1},
  });
}

// The rows also fix the order of the checks: the number of parameters and the count first, then
// year, month and day. With several faults only the first is named, so 14/0/5343 reports the year
// and 14/0/5748 the month. A field that is missing or is no number counts as 0 and gets the "less
// than" or "between" message of its field. The upper limit in the month message follows the year,
// 12 for common 5748 and 13 for leap 5749.
TEST(HebcivProgram, AnswersEachFaultWithItsMessage) {
  // Numbers beyond 16 bits must saturate: if 32768 wrapped to -32768, the year would be called too
  // small instead of too great. In 7/-1/5748 the sign acts as the second separator, leaving the
  // day empty and "1/5748" as the year, so the year is what gets reported.
  expectRuns({
      // usage
      {{},                        hebcivUsage, 1},
      {{"7/15/5748", "1", "2"},   hebcivUsage, 1},
      {{"7/15/5748", "x"},        hebcivUsage, 1},
      {{"7/15/5748", ""},         hebcivUsage, 1},
      {{"7/15/5748", "3x"},       hebcivUsage, 1},
      {{"7/15/5748", "1 2"},      hebcivUsage, 1},
      {{"7/15/5748", "3 "},       hebcivUsage, 1},  // a blank after the count
      // the year, with the bell
      {{"1/1/5343"},              "** Year must not be less than 5344\a\n", 1},
      {{"7/15"},                  "** Year must not be less than 5344\a\n", 1},
      {{"7/15/x"},                "** Year must not be less than 5344\a\n", 1},
      {{"7/15/5748x"},            "** Year must not be less than 5344\a\n", 1},
      {{"7/15/5748 "},            "** Year must not be less than 5344\a\n", 1},
      {{"14/0/5343"},             "** Year must not be less than 5344\a\n", 1},  // year first
      {{"7/15/57\xc3\xa9"},       "** Year must not be less than 5344\a\n", 1},
      {{""},                      "** Year must not be less than 5344\a\n", 1},
      {{"/"},                     "** Year must not be less than 5344\a\n", 1},
      {{"7/-1/5748"},             "** Year must not be less than 5344\a\n", 1},
      {{std::string(3000, '7')},  "** Year must not be less than 5344\a\n", 1},
      {{"1/1/7001"},              "** Year must not be greater than 7000\a\n", 1},
      {{"1/1/99999"},             "** Year must not be greater than 7000\a\n", 1},
      // the 16-bit limits: a number beyond them stays on its own side
      {{"1/1/32767"},             "** Year must not be greater than 7000\a\n", 1},
      {{"1/1/32768"},             "** Year must not be greater than 7000\a\n", 1},
      {{"1/1/-32768"},            "** Year must not be less than 5344\a\n", 1},
      {{"1/1/-32769"},            "** Year must not be less than 5344\a\n", 1},
      {{"1/32768/5748"},          "** Input date must not be greater than 30.\a\n", 1},
      {{"7//5748"},               "** Input date must not be less than 1.\a\n", 1},
      // a run over 7000 keeps the lines before the message
      {{"12/29/6999", "3"},       "9/19/3239\n10/7/3240\n** Year must not be greater than 7000\a\n", 1},
      {{"1/1/7000", "99999"},     "9/20/3239\n** Year must not be greater than 7000\a\n", 1},
      // the month, without the bell
      {{"0/1/5748"},              "** Month must be between 1 and 12\n", 1},
      {{"14/1/5748"},             "** Month must be between 1 and 12\n", 1},
      {{"14/1/5749"},             "** Month must be between 1 and 13\n", 1},
      {{"99999/1/5748"},          "** Month must be between 1 and 12\n", 1},
      {{"x/1/5748"},              "** Month must be between 1 and 12\n", 1},
      {{"7 /15/5748"},            "** Month must be between 1 and 12\n", 1},
      {{"14/0/5748"},             "** Month must be between 1 and 12\n", 1},  // then the month
      {{"+7/15/5748"},            "4/2/1988\n", 0},
      // the day
      {{"1/0/5748"},              "** Input date must not be less than 1.\a\n", 1},
      {{"1/x/5748"},              "** Input date must not be less than 1.\a\n", 1},
      {{"1/99999/5748"},          "** Input date must not be greater than 30.\a\n", 1},
      {{"7/15 /5748"},            "** Input date must not be less than 1.\a\n", 1},
  });
}

// Only the first 255 characters of each parameter count: a field that ends
// at the 255th character is read whole, whatever follows it, and one
// character more is cut off.
TEST(HebcivProgram, ReadsAtMost255CharactersOfEachParameter) {
  // Leading zeros lengthen the year without changing its value: 5 characters of "7/15/", 246 zeros
  // and 4 digits make 255. With one zero more the final 8 is lost and the year reads as 574, below
  // 5344.
  const std::string fits = "7/15/" + std::string(246, '0') + "5748";  // 255 characters
  const std::string cut = "7/15/" + std::string(247, '0') + "5748";   // 256: "...574"
  // The "9x" added to this in the table lies past the limit. If it were read, the count would be
  // no number and the usage text would appear instead of two years.
  const std::string count = std::string(254, '0') + "2";               // 255 characters
  // The rows below prove something only if the text ends exactly at the limit, so a wrong length
  // stops the test here.
  ASSERT_EQ(fits.size(), 255u);
  expectRuns({
      {{fits},                          "4/2/1988\n", 0},
      {{fits + std::string(5000, 'x')}, "4/2/1988\n", 0},
      {{cut},                           "** Year must not be less than 5344\a\n", 1},
      {{"7/15/5748", count + "9x"},     "4/2/1988\n4/20/1989\n", 0},
  });
}

}  // namespace
