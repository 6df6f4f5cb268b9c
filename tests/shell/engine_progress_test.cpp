// ozek's side of the year computations: the progress text around each
// year, its removal, its pace in a run of years, and the year range stops.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/new_year_date.h"
#include "platform/program_end.h"
#include "shell/engine_progress.h"
#include "shell_fixture.h"
#include "textui/toolkit.h"

namespace {

class EngineProgressTest : public ShellTest {
 protected:
  const YearProgress progress = ozekYearProgress();
};

TEST_F(EngineProgressTest, ShowsBlinkingCalculatingAtColumn32Row22AndKeepsTheBackground) {
  for (bool monochrome : {false, true}) {
    setMonochromeDisplay(monochrome);
    setNormalColour();
    clrScr();
    gotoXY(10, 5);
    // The second pass follows the first at once; without the reset the pace could hold its text
    // back.
    resetProgressPace();
    showCalculating();
    const unsigned char background = monochrome ? 0x00 : 0x10;
    EXPECT_EQ(textAt(32, 22, 16), "Calculating.... ") << screenDump();
    // Blink 0x80, the background and bright white 0x0F together: 0x9F in colour, 0x8F in
    // monochrome.
    EXPECT_TRUE(cellsHaveAttribute(32, 22, 16, 0x80 | background | 0x0F));
    EXPECT_EQ(textAttribute(), monochrome ? 0x07 : 0x1F) << "normal colours afterwards";
    removeCalculating();
    EXPECT_EQ(whereX(), 10);
    EXPECT_EQ(whereY(), 5);
  }
}

TEST_F(EngineProgressTest, PlacesTheTextByTheCurrentWindow) {
  setNormalColour();
  window(3, 3, 78, 24);  // 76 columns: column (75 div 2) - 7 = 30 of the window
  gotoXY(4, 2);
  showCalculating();
  // Window column 30 is screen column 3 + 30 - 1 = 32, and screen row 24 is the window's last, 24
  // - 3 + 1 = 22.
  EXPECT_EQ(textAt(32, 24, 16), "Calculating.... ") << screenDump();
  removeCalculating();
  EXPECT_EQ(whereX(), 4);
  EXPECT_EQ(whereY(), 2);
}

TEST_F(EngineProgressTest, AYearLeavesRow22BlankAndTheCursorWhereItWas) {
  setNormalColour();
  clrScr();
  gotoXY(1, 22);
  // Filled first, so that the blank row expected below proves the whole row is cleared and not
  // just the sixteen cells of the text.
  writeText(std::string(79, 'X'));
  gotoXY(17, 9);
  std::string shownDuringTheWalk;
  // The text is gone once findNewYearDate returns, so it is copied from the screen while the year
  // is being worked out.
  setPresenter([&] { shownDuringTheWalk = textAt(32, 22, 16); });

  const core::YearFacts facts = findNewYearDate(5748, progress);

  EXPECT_EQ(shownDuringTheWalk, "Calculating.... ");
  EXPECT_EQ(facts.newYearDate, (core::GregorianDate{1987, 9, 24}));
  EXPECT_EQ(screenRow(22), std::string(80, ' '));
  EXPECT_TRUE(cellsHaveAttribute(1, 22, 80, 0x1F));
  EXPECT_EQ(whereX(), 17);
  EXPECT_EQ(whereY(), 9);
  EXPECT_EQ(textAttribute(), 0x1F);
}

// A run of years, as a long list of anniversaries makes, draws the text
// at most once in each interval; each year still leaves row 22 blank and
// the cursor where it was.
TEST_F(EngineProgressTest, ARunOfYearsDrawsTheTextAFewTimesASecond) {
  setNormalColour();
  clrScr();
  gotoXY(5, 7);
  int presented = 0;
  setPresenter([&] { ++presented; });
  const auto start = std::chrono::steady_clock::now();
  for (std::int16_t year = 5343; year <= 7000; ++year) {
    findNewYearDate(year, progress);
    ASSERT_EQ(screenRow(22), std::string(80, ' ')) << year;
    ASSERT_EQ(whereX(), 5) << year;
    ASSERT_EQ(whereY(), 7) << year;
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // Duration division drops the remainder. Draws at least one interval apart fit once at the start
  // and once per whole interval: 2.5 intervals allow 1 + 2 = 3. A slow machine raises the bound
  // with the elapsed time.
  const auto intervals = elapsed / std::chrono::milliseconds(progressIntervalMilliseconds);
  EXPECT_GE(presented, 1);
  EXPECT_LE(presented, 1 + intervals);
  EXPECT_EQ(textAttribute(), 0x1F);
}

struct RangeCase {
  std::int16_t year;
  const char* message;  // nullptr: the year is processed
};

// GoogleTest finds this through the argument's namespace and names a failing case by its year
// instead of dumping the struct's bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.year; }

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class YearRangeTest : public EngineProgressTest,
                      public ::testing::WithParamInterface<RangeCase> {};

TEST_P(YearRangeTest, StopsOutsideTheSupportedYearsWithStatus1) {
  const RangeCase& given = GetParam();
  clrScr();
  gotoXY(1, 3);
  std::optional<ProgramEnd> ended;
  try {
    findNewYearDate(given.year, progress);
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

// Negative years and years above 7000 share one message; 0 and 5342 get the other. The cases sit
// on both sides of each limit, with the ends of int16_t added.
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
      // Test names take only letters, digits and underscores, so -1 becomes Minus1.
      return (year < 0 ? "Minus" + std::to_string(-year) : std::to_string(year));
    });

}  // namespace
