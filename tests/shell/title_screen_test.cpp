// The title screen on the in-memory screen, in colour and in monochrome.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "shell/title_screen.h"
#include "shell_fixture.h"
#include "textui/toolkit.h"

namespace {

// The inner text of a framed row, without the blanks around it.
std::string innerText(int row) {
  // Columns 2 to 79, which leaves out the frame characters in columns 1 and 80.
  std::string text = textAt(2, row, 78);
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Columns of blanks left and right of the inner text of a row.
int leftMargin(int row) { return static_cast<int>(textAt(1, row, 80).find_first_not_of(" \xBA")); }
// Both margins count the frame cell as well as the blanks, so they can be compared directly. The
// row must hold some text, which the caller asserts first.
int rightMargin(int row) {
  return 79 - static_cast<int>(textAt(1, row, 80).find_last_not_of(" \xBA"));
}

// The parameter is true for the monochrome display and false for colour; each test runs once with
// either.
class TitleScreenTest : public ShellTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The key is queued before the screen is shown, because showTitleScreen waits for one and
  // returns only after it.
  void showWithOneKey() {
    setMonochromeDisplay(GetParam());
    queueKeys("x");
    showTitleScreen();
  }
  // The background is in the high digit and the text in the low one: 0x07 is light grey on black,
  // 0x1F white on blue.
  unsigned char normal() const { return GetParam() ? 0x07 : 0x1F; }
};

TEST_P(TitleScreenTest, IsFramedWithTheTitleCentredAndTheVersionOnRow6) {
  showWithOneKey();
  EXPECT_EQ(queuedKeyCount(), 0u);  // the one key was waited for
  EXPECT_EQ(screenRow(1), frameTopRow()) << screenDump();
  EXPECT_EQ(screenRow(24), frameBottomRow());
  for (int row = 2; row <= 23; ++row) {
    EXPECT_EQ(cellAt(1, row).character, 0xBA) << "row " << row;
    EXPECT_EQ(cellAt(80, row).character, 0xBA) << "row " << row;
    EXPECT_EQ(cellAt(2, row).character, ' ') << "text touches the frame on row " << row;
    EXPECT_EQ(cellAt(79, row).character, ' ') << "text touches the frame on row " << row;
  }

  // Three title lines in capitals with blanks between the letters, centred.
  for (int row = 2; row <= 4; ++row) {
    const std::string title = innerText(row);
    // An empty title would pass the loop below without a single check.
    ASSERT_FALSE(title.empty()) << "row " << row;
    for (std::size_t i = 0; i < title.size(); ++i) {
      const bool blank = title[i] == ' ';
      if (!blank) {
        // The cast is needed because isupper is undefined for a negative char.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(title[i]))) << "row " << row;
      }
      // The last letter has no character after it to check.
      if (!blank && i + 1 < title.size()) {
        EXPECT_EQ(title[i + 1], ' ') << "row " << row;
      }
    }
    // An odd number of spare columns cannot be shared equally: the 7 characters of "O Z E K" leave
    // 73 of 80, so 36 and 37.
    EXPECT_LE(std::abs(leftMargin(row) - rightMargin(row)), 1) << "row " << row;
  }
  EXPECT_EQ(innerText(2), "O Z E K");
  EXPECT_EQ(innerText(5), "");
  EXPECT_EQ(screenRow(6), framedRow("                                    Ver 7.3"));
}

TEST_P(TitleScreenTest, CreditsNameTheYearsWhereToReportFaultsAndTheRules) {
  showWithOneKey();
  std::string credits;
  // Rows are joined with one blank, so a phrase broken between two rows is still found.
  for (int row = 7; row <= 23; ++row) credits += innerText(row) + " ";
  // The two spans cover the same years, 3761 apart: 1583 + 3761 = 5344 and 3239 + 3761 = 7000.
  EXPECT_NE(credits.find("5344 to 7000"), std::string::npos) << credits;
  EXPECT_NE(credits.find("1583 to 3239"), std::string::npos);
  EXPECT_NE(credits.find("issue tracker"), std::string::npos);
  EXPECT_NE(credits.find("Sanctification of the New Moon"), std::string::npos);
  EXPECT_NE(credits.find("Gregorian calendar of the reform of 1582"), std::string::npos);
  EXPECT_NE(credits.find("Almanac for Computers"), std::string::npos);
}

TEST_P(TitleScreenTest, WaitsOnRow25InTheNormalColours) {
  showWithOneKey();
  EXPECT_EQ(textAt(25, 25, 29), "Press any key to continue... ");
  // Row 25 lies below the frame but must have the same colours, as must the blank cells of every
  // row.
  for (int row = 1; row <= 25; ++row)
    EXPECT_TRUE(cellsHaveAttribute(1, row, 80, normal())) << "row " << row;
}

INSTANTIATE_TEST_SUITE_P(Schemes, TitleScreenTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Monochrome" : "Colour"; });

}  // namespace
