// The manual's viewer (main-menu item 7) on the in-memory screen: the page
// after every key of its table, on manuals of fewer than 20, exactly 20,
// 21 and 100 lines; the frame, the key help and the colours.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "documentation_fixture.h"
#include "platform/sound.h"
#include "textui/documentation.h"
#include "textui/toolkit.h"

namespace {

const std::string Up = extendedKeyCodes(72);
const std::string Down = extendedKeyCodes(80);
const std::string PgUp = extendedKeyCodes(73);
const std::string PgDn = extendedKeyCodes(81);
const std::string Home = extendedKeyCodes(71);
const std::string End = extendedKeyCodes(79);
const std::string F1 = extendedKeyCodes(59);
const std::string F10 = extendedKeyCodes(68);

constexpr int PageRows = 20;

// Each alert is two tones.
int alertCount() { return toneCount() / 2; }

void runViewer(const Manual& manual, const std::string& keys) {
  queueKeys(keys + F10);
  viewDocumentation(manual);
  EXPECT_EQ(queuedKeyCount(), 0u) << "the viewer ended before F10";
}

// The page window is columns 3 to 78 of screen rows 3 to 22.
std::string pageRow(int row) { return textAt(3, row + 2, 76); }

// The page shows "Line first" on its first row and the lines after it,
// blank rows after the last line of a manual of lineCount lines.
void expectPage(int first, int lineCount) {
  for (int row = 1; row <= PageRows; ++row) {
    const int line = first + row - 1;
    std::string expected = line <= lineCount ? "Line " + std::to_string(line) : "";
    expected.resize(76, ' ');
    EXPECT_EQ(pageRow(row), expected) << "page row " << row << "\n" << screenDump();
  }
  for (int row = 1; row <= ScreenRows; ++row)
    EXPECT_EQ(screenRow(row).find("DUMMY"), std::string::npos) << "row " << row;
}

struct ViewerCase {
  const char* name;
  int lineCount;
  std::string keys;
  int firstShown;
  int alerts;
};

void PrintTo(const ViewerCase& c, std::ostream* os) { *os << c.name; }

class ViewerKeysTest : public DocumentationTest, public ::testing::WithParamInterface<ViewerCase> {};

TEST_P(ViewerKeysTest, ShowThePageTheKeysLeadTo) {
  const ViewerCase& given = GetParam();
  loadManual(numberedManual(given.lineCount));
  runViewer(manual, given.keys);
  expectPage(given.firstShown, given.lineCount);
  EXPECT_EQ(alertCount(), given.alerts);
  EXPECT_EQ(bellCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Manuals, ViewerKeysTest,
    ::testing::Values(
        // Exactly one page: nothing moves, only End and Home act silently.
        ViewerCase{"Twenty_FirstPage", 20, "", 1, 0},
        ViewerCase{"Twenty_Down", 20, Down, 1, 1},
        ViewerCase{"Twenty_PgDn", 20, PgDn, 1, 1},
        ViewerCase{"Twenty_Up", 20, Up, 1, 1},
        ViewerCase{"Twenty_PgUp", 20, PgUp, 1, 1},
        ViewerCase{"Twenty_End", 20, End, 1, 0},
        ViewerCase{"Twenty_Home", 20, Home, 1, 0},
        // One line more than a page.
        ViewerCase{"TwentyOne_Down", 21, Down, 2, 0},
        ViewerCase{"TwentyOne_DownDown", 21, Down + Down, 2, 1},
        ViewerCase{"TwentyOne_DownPgUp", 21, Down + PgUp, 1, 0},
        ViewerCase{"TwentyOne_PgDn", 21, PgDn, 2, 0},
        // Five pages.
        ViewerCase{"Hundred_PgDn", 100, PgDn, 21, 0},
        ViewerCase{"Hundred_PgDnEnd", 100, PgDn + End, 81, 0},
        ViewerCase{"Hundred_PgDnEndHome", 100, PgDn + End + Home, 1, 0},
        ViewerCase{"Hundred_EndPgDn", 100, End + PgDn, 81, 1},
        ViewerCase{"Hundred_EndDown", 100, End + Down, 81, 1},
        ViewerCase{"Hundred_EndPgUp", 100, End + PgUp, 61, 0},
        ViewerCase{"Hundred_EndUp", 100, End + Up, 80, 0},
        ViewerCase{"Hundred_DownsThenUp", 100, Down + Down + Down + Up, 3, 0},
        ViewerCase{"Hundred_PgDnPgUpPgUp", 100, PgDn + PgUp + PgUp, 1, 1},
        // A page down stops at the last line without a sound.
        ViewerCase{"Thirty_PgDn", 30, PgDn, 11, 0},
        ViewerCase{"Thirty_PgDnPgUp", 30, PgDn + PgUp, 1, 0},
        // Fewer lines than a page: blank rows below, nothing moves.
        ViewerCase{"Five_FirstPage", 5, "", 1, 0},
        ViewerCase{"Five_Down", 5, Down, 1, 1},
        ViewerCase{"Five_PgDn", 5, PgDn, 1, 1},
        ViewerCase{"Five_End", 5, End, 1, 0},
        ViewerCase{"Five_UpPgUp", 5, Up + PgUp, 1, 2},
        ViewerCase{"Empty_Down", 0, Down + End, 1, 1},
        // Keys the viewer does not know.
        ViewerCase{"Hundred_OrdinaryKeys", 100, "a\r\x08 ", 1, 4},
        ViewerCase{"Hundred_OtherExtendedKey", 100, F1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Sixty Up presses held on the first page: one alert, not sixty in a
// row, and the Esc after them is answered at once. A key after the alert
// has ended alerts again.
TEST_F(DocumentationTest, HeldKeysThatOnlyAlertMakeOneAlert) {
  using namespace std::chrono_literals;
  auto now = std::chrono::steady_clock::time_point{} + 1h;
  setSoundClock([&] { now += 1ms; return now; });  // each key a millisecond after the last
  resetSound(true);
  loadManual(numberedManual(100));
  std::string held;
  for (int i = 0; i < 60; ++i) held += Up;
  queueKeys(held + "\x1b");
  const auto start = std::chrono::steady_clock::now();
  viewDocumentation(manual);
  EXPECT_LT(std::chrono::steady_clock::now() - start, alertLength);
  EXPECT_EQ(queuedKeyCount(), 0u);
  EXPECT_EQ(alertCount(), 1);

  now += alertLength;
  queueKeys(Up + "\x1b");
  viewDocumentation(manual);
  EXPECT_EQ(alertCount(), 2);
}

// q, Q and Esc leave the viewer as F10 does, from any page, without a
// sound, and hand back the state F10 hands back.
TEST_F(DocumentationTest, QAndEscLeaveTheViewerAsF10Does) {
  for (const std::string& leave : {std::string("q"), std::string("Q"), std::string("\x1b"), F10}) {
    resetConsoleForTest();
    loadManual(numberedManual(100));
    queueKeys(PgDn + leave);
    viewDocumentation(manual);
    EXPECT_EQ(queuedKeyCount(), 0u);
    expectPage(21, 100);
    EXPECT_EQ(alertCount(), 0);
    EXPECT_TRUE(cursorVisible());
    const WindowRect area = currentWindow();
    EXPECT_EQ(area.left + area.top + area.right + area.bottom, 1 + 1 + 80 + 25);
  }
}

class ViewerScreenTest : public DocumentationTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ViewerScreenTest, FramesThePageAndShowsTheKeyHelpOnRow25) {
  setMonochromeDisplay(GetParam());
  const unsigned char normal = GetParam() ? 0x07 : 0x1F;
  const unsigned char highlight = GetParam() ? 0x0F : 0x1A;
  loadManual(numberedManual(100));
  runViewer(manual, Down + Down);

  EXPECT_EQ(screenRow(1), "\xC9" + std::string(78, '\xCD') + "\xBB");
  EXPECT_EQ(screenRow(24), "\xC8" + std::string(78, '\xCD') + "\xBC");
  for (int row = 2; row <= 23; ++row) {
    EXPECT_EQ(cellAt(1, row).character, 0xBA) << "row " << row;
    EXPECT_EQ(cellAt(80, row).character, 0xBA) << "row " << row;
    EXPECT_EQ(textAt(2, row, 1), " ") << "row " << row;
    EXPECT_EQ(textAt(79, row, 1), " ") << "row " << row;
  }
  EXPECT_EQ(textAt(2, 2, 78), std::string(78, ' '));
  EXPECT_EQ(textAt(2, 23, 78), std::string(78, ' '));

  EXPECT_EQ(screenRow(25),
            "   \x18:Up  \x19:Down  PgUp:Page Up  PgDn:Page Down  Home:Top  End:Bottom  F10:Quit   ");
  // Key names highlighted, their meanings in the normal colours.
  const struct { int column, length; bool isName; } pieces[] = {
      {4, 1, true},   {5, 5, false},  {10, 1, true},  {11, 7, false}, {18, 4, true},
      {22, 10, false}, {32, 4, true}, {36, 12, false}, {48, 4, true}, {52, 6, false},
      {58, 3, true},  {61, 9, false}, {70, 3, true},  {73, 5, false}};
  for (const auto& piece : pieces)
    EXPECT_TRUE(cellsHaveAttribute(piece.column, 25, piece.length, piece.isName ? highlight : normal))
        << "column " << piece.column;
  for (int row = 1; row <= 24; ++row)
    EXPECT_TRUE(cellsHaveAttribute(1, row, 80, normal)) << "row " << row;
}

INSTANTIATE_TEST_SUITE_P(Schemes, ViewerScreenTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Monochrome" : "Colour"; });

TEST_F(DocumentationTest, TheViewerShowsTheFirst75CharactersOfALongLine) {
  loadManual(std::string(60, 'a') + std::string(30, 'b') + "\r\n" + numberedManual(30));
  runViewer(manual, "");
  EXPECT_EQ(pageRow(1), std::string(60, 'a') + std::string(15, 'b') + " ");
  // The cut line keeps its place when it scrolls back in with Up.
  queueKeys(Down + Up + F10);
  viewDocumentation(manual);
  EXPECT_EQ(pageRow(1), std::string(60, 'a') + std::string(15, 'b') + " ");
  EXPECT_EQ(pageRow(2), "Line 1" + std::string(70, ' '));
}

TEST_F(DocumentationTest, TheViewerHidesTheCursorAndGivesBackTheFullScreenInNormalColours) {
  loadManual(numberedManual(40));
  bool cursorShownAtAKey = false;
  setPresenter([&] { cursorShownAtAKey = cursorShownAtAKey || cursorVisible(); });
  runViewer(manual, Down);
  EXPECT_FALSE(cursorShownAtAKey);
  EXPECT_TRUE(cursorVisible());
  const WindowRect area = currentWindow();
  EXPECT_EQ(area.left, 1);
  EXPECT_EQ(area.top, 1);
  EXPECT_EQ(area.right, 80);
  EXPECT_EQ(area.bottom, 25);
  EXPECT_EQ(textAttribute(), 0x1F);
}

TEST_F(DocumentationTest, APageDownIsShownRowByRow) {
  loadManual(numberedManual(100));
  int presented = 0;
  setPresenter([&] { ++presented; });
  runViewer(manual, PgDn);
  // Two key reads for PgDn and two for F10, and the steps between.
  EXPECT_GE(presented, 4 + PageRows);
}

TEST_F(DocumentationTest, EveryCallStartsAtTheFirstPage) {
  loadManual(numberedManual(100));
  runViewer(manual, End);
  expectPage(81, 100);
  runViewer(manual, "");
  expectPage(1, 100);
}

TEST_F(DocumentationTest, TheViewerShowsControlCharactersOfALineAsTheirGlyphs) {
  // A stray carriage return (a line ended by CR CR LF), a bell, a
  // backspace and a tab are shown, not obeyed.
  loadManual("text\r\r\nbell\a back\b tab\there\r\n" + numberedManual(30));
  runViewer(manual, "");
  EXPECT_EQ(pageRow(1), "text\r" + std::string(71, ' '));
  std::string second = "bell\a back\b tab\there";
  second.resize(76, ' ');
  EXPECT_EQ(pageRow(2), second);
  EXPECT_EQ(bellCount(), 0);
}

}  // namespace
