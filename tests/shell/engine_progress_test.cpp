// ozek's side of the engine: the progress text around the new-year walk,
// its removal, the year range stops and the impossible-gap report.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/new_year_date.h"
#include "platform/program_end.h"
#include "shell/engine_progress.h"
#include "shell_fixture.h"
#include "textui/toolkit.h"

namespace {

// Checks the hooks that put the engine's progress and errors on the in-memory screen. Some tests
// call a hook function directly; the others call findNewYearDate and let the engine reach the
// hooks through engineHooks. A refused year comes back as a thrown ProgramEnd carrying status and
// message, while progress text and cursor are read back from the screen and from CalendarState.
class EngineProgressTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The base SetUp resets engineHooks to an empty record, so the installation has to follow it.
    installEngineProgress();
  }
};

TEST_F(EngineProgressTest, ShowsBlinkingCalculatingAtColumn32Row22AndKeepsTheBackground) {
  for (bool monochrome : {false, true}) {
    monochromeMode = monochrome;
    setNormalColour();
    clrScr();
    gotoXY(10, 5);
    showCalculating();
    // The expected attribute joins blink 0x80, the scheme's background and bright white 0x0F: 0x9F
    // in colour, 0x8F in monochrome.
    const unsigned char background = monochrome ? 0x00 : 0x10;
    EXPECT_EQ(textAt(32, 22, 16), "Calculating.... ") << screenDump();
    EXPECT_TRUE(cellsHaveAttribute(32, 22, 16, 0x80 | background | 0x0F));
    EXPECT_EQ(textAttribute(), monochrome ? 0x07 : 0x1F) << "normal colours afterwards";
    EXPECT_EQ(CalendarState.cursorColumn, 10);
    EXPECT_EQ(CalendarState.cursorRow, 5);
  }
}

TEST_F(EngineProgressTest, PlacesTheTextByTheCurrentWindow) {
  setNormalColour();
  window(3, 3, 78, 24);  // 76 columns: column (75 div 2) - 7 = 30 of the window
  gotoXY(4, 2);
  showCalculating();
  // Column 30 of a window starting at column 3 is screen column 32, and its row 22 is screen row
  // 24. The saved cursor stays in window coordinates.
  EXPECT_EQ(textAt(32, 24, 16), "Calculating.... ") << screenDump();
  EXPECT_EQ(CalendarState.cursorColumn, 4);
  EXPECT_EQ(CalendarState.cursorRow, 2);
}

TEST_F(EngineProgressTest, TheWalkLeavesRow22BlankAndTheCursorWhereItWas) {
  setNormalColour();
  clrScr();
  gotoXY(1, 22);
  // The whole row is filled first, so the blank row expected later proves that more than the 16
  // cells of the text is cleared.
  writeText(std::string(79, 'X'));
  gotoXY(17, 9);
  std::string shownDuringTheWalk;
  // Each presentation overwrites the string, so the last one made is compared.
  setPresenter([&] { shownDuringTheWalk = textAt(32, 22, 16); });

  findNewYearDate(5748, CalendarState.newYearDay, CalendarState.newYearMonth);

  EXPECT_EQ(shownDuringTheWalk, "Calculating.... ");
  // The year 5748 began on 24 September 1987.
  EXPECT_EQ(CalendarState.newYearDay, 24);
  EXPECT_EQ(CalendarState.newYearMonth, 9);
  EXPECT_EQ(screenRow(22), std::string(80, ' '));
  EXPECT_TRUE(cellsHaveAttribute(1, 22, 80, 0x1F));
  EXPECT_EQ(whereX(), 17);
  EXPECT_EQ(whereY(), 9);
  EXPECT_EQ(CalendarState.cursorColumn, 17);
  EXPECT_EQ(CalendarState.cursorRow, 9);
  EXPECT_EQ(textAttribute(), 0x1F);
}

struct RangeCase {
  std::int16_t year;
  const char* message;  // nullptr: the year is processed
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.year; }

class YearRangeTest : public EngineProgressTest,
                      public ::testing::WithParamInterface<RangeCase> {};

TEST_P(YearRangeTest, StopsOutsideTheSupportedYearsWithStatus1) {
  const RangeCase& given = GetParam();
  clrScr();
  gotoXY(1, 3);
  std::optional<ProgramEnd> ended;
  try {
    findNewYearDate(given.year, CalendarState.newYearDay, CalendarState.newYearMonth);
  } catch (const ProgramEnd& end) {
    ended = end;
  }
  if (given.message == nullptr) {
    EXPECT_FALSE(ended) << "year " << given.year;
    return;
  }
  ASSERT_TRUE(ended) << "year " << given.year;
  EXPECT_EQ(ended->status, 1);
  EXPECT_EQ(ended->message, given.message);
  EXPECT_EQ(trimmedRow(3), given.message) << "written as a line at the cursor";
  EXPECT_EQ(whereY(), 4);
}

// Both limits are tried from either side: 5342 and 5343, 7000 and 7001. Zero gets the "less than
// 5343" message but negative years the "out of range" one, so the order of the checks shows in the
// text.
INSTANTIATE_TEST_SUITE_P(
    Years, YearRangeTest,
    ::testing::Values(RangeCase{5342, "Can not process a year less than 5343."},
                      RangeCase{0, "Can not process a year less than 5343."},
                      RangeCase{-1, "Year out of range.."},
                      RangeCase{-32768, "Year out of range.."},
                      RangeCase{7001, "Year out of range.."},
                      RangeCase{32767, "Year out of range.."},
                      RangeCase{5343, nullptr}, RangeCase{7000, nullptr}),
    [](const auto& info) {
      const int year = info.param.year;
      // Test names may not contain a minus sign, so -1 becomes "Minus1".
      return (year < 0 ? "Minus" + std::to_string(-year) : std::to_string(year));
    });

TEST_F(EngineProgressTest, AnImpossibleGapIsReportedAsALineAtTheCursor) {
  clrScr();
  gotoXY(5, 3);
  reportImpossibleYearGap(5800);
  // The 19 characters include the blank after the year, and the line end then takes the cursor to
  // column 1, not back to column 5.
  EXPECT_EQ(textAt(5, 3, 19), "error in year 5800 ");
  EXPECT_EQ(whereX(), 1);
  EXPECT_EQ(whereY(), 4);
}

}  // namespace
