// The key prompts, the number entry field, the key reader, the alert
// tone and the cursor.
#include <gtest/gtest.h>

#include "platform/sound.h"
#include "support/screen_test.h"
#include "textui/toolkit.h"
#include "support/test_names.h"

namespace {

// An extended key reaches the queue as two codes, a lead code and then the scan code given here,
// so one press of F1 or Up counts as two queued keys.
const std::string F1 = extendedKeyCodes(59);
const std::string Up = extendedKeyCodes(72);

// The expected row adds up to the full 80 columns: 24 blanks, 29 characters of prompt with its
// trailing blank, and 27 blanks. The attribute check therefore starts at column 25 and covers 29
// cells.
TEST_F(ScreenTest, WaitForKeyWritesOnRow25AndTakesOneKey) {
  setNormalColour();
  queueKeys("xy");
  waitForKey();
  EXPECT_EQ(screenRow(25), std::string(24, ' ') + "Press any key to continue... " + std::string(27, ' '));
  EXPECT_TRUE(cellsHaveAttribute(25, 25, 29, colourAttribute(White, Blue)));
  EXPECT_EQ(queuedKeyCount(), 1u);
}

// Three codes are queued, two for Up and one for y. A prompt that took only the first would leave
// two, and the next prompt would be answered by the rest of the same key press.
TEST_F(ScreenTest, WaitForKeyTakesBothCodesOfAnExtendedKey) {
  queueKeys(Up + "y");
  waitForKey();
  EXPECT_EQ(queuedKeyCount(), 1u);
  strikeAnyKey();  // would otherwise have taken the scan code
  EXPECT_EQ(queuedKeyCount(), 0u);
}

// A window of ten rows has no row 25, so the prompt starts at the cursor instead: column 5 gives
// the four blanks before it.
TEST_F(ScreenTest, WaitForKeyInAShortWindowWritesAtTheCursor) {
  window(1, 1, 80, 10);
  gotoXY(5, 3);
  queueKeys("x");
  waitForKey();
  EXPECT_EQ(trimmedRow(3), "    Press any key to continue...");
  EXPECT_EQ(trimmedRow(25), "");
}

// The blanks before the text are written highlighted too: 22 blanks, 29 characters and one
// trailing blank make the 52 cells checked. Yellow is set beforehand so that the normal colour at
// the end can only come from the call itself.
TEST_F(ScreenTest, StrikeAnyKeyWritesHighlightedThenReturnsToNormal) {
  textColor(Yellow);
  queueKeys(F1);
  strikeAnyKey();
  EXPECT_EQ(trimmedRow(25), std::string(22, ' ') + "Strike any key to continue...");
  EXPECT_TRUE(cellsHaveAttribute(1, 25, 52, colourAttribute(LightGreen, Blue)));
  EXPECT_EQ(textAttribute(), colourAttribute(White, Blue));
  EXPECT_EQ(queuedKeyCount(), 0u);
}

struct NumberCase {
  const char* name;
  std::int16_t offered;
  std::string keys;
  std::int16_t returned;
  int bells;
  const char* fieldAfter;   // the field's text afterwards
  int cursorAfter;          // column, field starting at 10
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NumberCase; failures then print the case name.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

// A refused key rings once, puts the offered value back and lets the next digit start afresh. In
// 999999 the fifth 9 would make 99999, above 32767, so it is refused and the sixth 9 stands alone,
// returning 9. An extended key rings twice, once for each code.
const NumberCase NumberCases[] = {
  // name                 offered  keys                      returned bells field    cursor
  {"enter accepts",       12,      "\r",                     12,      0,    "12",    10},
  {"digits replace",      12,      "34\r",                   34,      0,    "34",    12},
  {"letter restarts",     12,      "3x1\r",                  1,       1,    "1",     11},
  {"letter then enter",   12,      "3x\r",                   12,      1,    "12",    10},
  {"single zero",         12,      "0\r",                    0,       0,    "0",     11},
  {"leading zeros",       12,      "007\r",                  7,       0,    "007",   13},
  {"negative offered",    -5,      "\r",                     -5,      0,    "-5",    10},
  {"function key",        12,      F1 + "\r",                12,      2,    "12",    10},
  {"cursor key then 5",   12,      Up + "5\r",               5,       2,    "5",     11},
  {"minus refused",       12,      "-4\r",                   4,       1,    "4",     11},
  {"largest",             12,      "32767\r",                32767,   0,    "32767", 15},
  {"past largest",        12,      "32768\r",                12,      1,    "12",    10},
  {"six digits",          12,      "123456\r",               12,      1,    "12",    10},
  {"past then digits",    12,      "999999\r",               9,       1,    "9",     11},
  {"backspace refused",   12,      "5\b6\r",                 6,       1,    "6",     11},
};

class ReadNumber : public ScreenTest, public ::testing::WithParamInterface<NumberCase> {};

// The value is passed in as the offer and comes back as the result. The cursor ends after the
// typed digits, or at column 10 when the offered value stands.
TEST_P(ReadNumber, ReturnsTheValueAndLeavesTheField) {
  const NumberCase& c = GetParam();
  gotoXY(10, 4);
  std::int16_t value = c.offered;
  queueKeys(c.keys);
  readNumber(value);
  EXPECT_EQ(value, c.returned);
  EXPECT_EQ(bellCount(), c.bells);
  EXPECT_EQ(trimmedRow(4), std::string(9, ' ') + c.fieldAfter);
  EXPECT_EQ(whereX(), c.cursorAfter);
  EXPECT_EQ(whereY(), 4);
  EXPECT_EQ(textAttribute(), colourAttribute(White, Blue));
  EXPECT_EQ(queuedKeyCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadNumber, ::testing::ValuesIn(NumberCases),
                         NameOfCase());

// What the field shows at each key read: the offered value is drawn
// again after the refused letter.
TEST_F(ScreenTest, ReadNumberRedrawsTheOfferedValueAfterARefusedKey) {
  std::vector<std::string> shown;
  // Four keys give four snapshots, each taken before its key is handled, so the 12 after the 3 is
  // the redraw caused by x.
  setPresenter([&] { shown.push_back(trimmedRow(4)); });
  gotoXY(3, 4);
  std::int16_t value = 12;
  queueKeys("3x1\r");
  readNumber(value);
  EXPECT_EQ(shown, (std::vector<std::string>{"  12", "  3", "  12", "  1"}));
}

TEST_F(ScreenTest, ReadNumberDrawsInHighlightAndClearsOnlyFromTheField) {
  writeText("Year: old text here");
  gotoXY(7, 1);
  std::int16_t value = 5784;
  queueKeys("57\r");
  readNumber(value);
  EXPECT_EQ(trimmedRow(1), "Year: 57");
  EXPECT_TRUE(cellsHaveAttribute(7, 1, 2, colourAttribute(LightGreen, Blue)));
  EXPECT_EQ(cellAt(1, 1).attribute, LightGray);
}

struct KeyCodeCase {
  std::string keys;
  std::int16_t code;
  bool extended;
};

// Alt+N has scan code 49, which is also the character code of 1, so only the returned flag
// separates them. The byte 0xE9 must arrive as 233, not as a negative number from a signed char.
TEST_F(ScreenTest, ReadKeyCodeTellsExtendedKeysApart) {
  const KeyCodeCase cases[] = {
      // keys                  code  extended
      {"a",                    97,   false},
      {"\r",                   13,   false},
      {"\x1b",                 27,   false},
      {"\xe9",                 0xE9, false},
      {Up,                     72,   true },
      {extendedKeyCodes(81),   81,   true },
      {extendedKeyCodes(49),   49,   true },  // Alt+N
  };
  for (const KeyCodeCase& c : cases) {
    queueKeys(c.keys);
    // No case expects -1, so a call that leaves the code unset fails.
    std::int16_t code = -1;
    const bool extended = readKeyCode(code);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(extended, c.extended) << c.code;
  }
  EXPECT_EQ(queuedKeyCount(), 0u);
}

TEST_F(ScreenTest, AlertToneIsTwoTonesAndNoBell) {
  alertTone();
  EXPECT_EQ(toneCount(), 2);
  EXPECT_EQ(bellCount(), 0);
  EXPECT_EQ(screenRow(1), std::string(80, ' '));
}

// Hiding comes first so that the second check shows a change made by showCursor, not the state at
// the start.
TEST_F(ScreenTest, CursorHidesAndShows) {
  hideCursor();
  EXPECT_FALSE(cursorVisible());
  showCursor();
  EXPECT_TRUE(cursorVisible());
}

}  // namespace
