// Menu item 5: the heading, the chained Gregorian-to-Jewish screen and the
// anniversary list on the screen, row by row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readings/sun_parameters.h"
#include "report_fixture.h"
#include "screens/anniversaries.h"
#include "screens/jewish_to_gregorian.h"
#include "support/calendar_reader.h"

namespace {

class AnniversariesTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    useNewYorkSunFile();
  }

  // The heading line, the event of Mar 15, 2024 through menu item 4 (and
  // its key wait), 4 years, the screen as destination, the list's key wait.
  void listFourYears(const std::string& heading) {
    queueKeys(heading + "\r" + "2024\r3\r15\r" + "x" + "4\r" + "\r" + "x");
    showAnniversaries(context);
    EXPECT_EQ(queuedKeyCount(), 0u);
  }

  // The same list to the file headed.sav; returns its first line.
  std::string headingWritten(const std::string& heading) {
    queueKeys(heading + "\r" + "2024\r3\r15\r" + "x" + "4\r" + toFile("headed") + "x");
    showAnniversaries(context);
    return splitLines(readFileBytes("headed.sav")).at(0);
  }
};

// The inside of the list's frame (columns 16 to 64), window row by row
// from screen row 2.
std::vector<std::string> listRows() {
  std::vector<std::string> rows;
  for (int row = 2; row <= 23; ++row) {
    std::string inside = textAt(16, row, 49);
    inside.erase(inside.find_last_not_of(' ') + 1);
    rows.push_back(inside);
  }
  return rows;
}

const std::vector<std::string> fourYears = {
    "The dates corresponding to AdarII 5, 5784 are:",
    "",
    "               Fri, Mar 15, 2024",
    "               Wed, Mar  5, 2025",
    "               Sun, Feb 22, 2026",
    "               Sun, Mar 14, 2027",
};

void expectList(const std::string& heading) {
  std::vector<std::string> expected = {""};
  expected.push_back(heading);
  expected.insert(expected.end(), fourYears.begin(), fourYears.end());
  expected.resize(22);
  EXPECT_EQ(listRows(), expected) << screenDump();
}

TEST_F(AnniversariesTest, ListsTheEventDateOverFourYearsUnderTheHeading) {
  listFourYears("Yahrzeit of the family's elder");
  expectList("Yahrzeit of the family's elder");
  // The first listed date is the entered one, so item 4 offers it again.
  EXPECT_EQ(CalendarState.enteredGregYear, 2024);
  EXPECT_EQ(CalendarState.enteredGregMonth, 3);
  EXPECT_EQ(CalendarState.enteredGregDay, 15);
  EXPECT_EQ(CalendarState.enteredYearCount, 4);
}

TEST_F(AnniversariesTest, EnterAloneLeavesAnEmptyHeadingLine) {
  listFourYears("");
  expectList("");
}

TEST_F(AnniversariesTest, KeepsTheFirst80CharactersOfALongHeading) {
  std::string typed;
  for (int i = 0; i < 100; ++i) typed += static_cast<char>('a' + i % 26);
  EXPECT_EQ(headingWritten(typed), typed.substr(0, 80));
}

TEST_F(AnniversariesTest, BackspaceEditsTheHeading) {
  EXPECT_EQ(headingWritten("Yahrzeit\b\b\b\b\b\b\b\bMemorial"), "Memorial");
}

// Letters the PC's characters lack (Hebrew here) are kept as typed: on
// the screen, in the .ics and the .csv. The .sav, which holds the PC's
// characters only, has '?' for each, and the screen says so once.
TEST_F(AnniversariesTest, HebrewLettersInTheHeadingAreKept) {
  const std::u32string moshe = U"\u05DE\u05E9\u05D4";
  const std::string typed = "Yahrzeit \xD7\x9E\xD7\xA9\xD7\x94";
  const auto queueHeading = [&] {
    queueKeys("Yahrzeit ");
    for (char32_t letter : moshe) queueTypedCharacter(letter);
  };
  const std::string event = "\r2024\r3\r15\rx4\r";

  queueHeading();
  queueKeys(event + "\rx");
  showAnniversaries(context);
  EXPECT_EQ(listRows()[1], "Yahrzeit ???");
  for (std::size_t i = 0; i < moshe.size(); ++i)
    EXPECT_EQ(cellAt(25 + static_cast<int>(i), 3).wide, moshe[i]) << i;
  EXPECT_EQ(bellCount(), 0);

  if (const std::string missing = calendarReaderMissing(); missing.empty()) {
    for (const char* name : {"m.ics", "m.csv"}) {
      resetConsoleForTest();
      queueHeading();
      queueKeys(event + toFile(name) + "x");
      showAnniversaries(context);
      const CalendarRecords records = readCalendarFile(std::string(name).substr(2), name);
      ASSERT_GE(records.size(), 2u) << name;
      EXPECT_EQ(records[1][std::string(name) == "m.ics" ? 3 : 5], typed + ": Adar II 5, 5784") << name;
    }
  }

  resetConsoleForTest();
  queueHeading();
  queueKeys(event + toFile("m") + "x");
  showAnniversaries(context);
  EXPECT_EQ(splitLines(readFileBytes("m.sav")).at(0), "Yahrzeit ???");
  int told = 0;
  for (int row = 1; row <= 25; ++row)
    told += trimmedRow(row).find("Letters of the heading the PC's characters lack are written as ?") !=
            std::string::npos;
  EXPECT_EQ(told, 1) << screenDump();
}

// After the anniversaries, the same list of menu item 3 has no heading.
TEST_F(AnniversariesTest, MenuItem3AfterwardsHasNoHeading) {
  listFourYears("Yahrzeit of the family's elder");
  resetConsoleForTest();
  queueKeys("5784\r7\r5\r1\r\rx");
  jewishToGregorian(context);
  std::vector<std::string> rows = listRows();
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], "The date corresponding to AdarII 5, 5784 is:") << screenDump();
}

}  // namespace
