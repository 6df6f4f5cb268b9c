// Writing at the cursor: wrapping, scrolling, the control characters the
// DOS console obeys, and every other byte stored as its glyph.
#include <gtest/gtest.h>

#include "support/console_test.h"
#include "support/test_names.h"

namespace {

// A 5x3 window at columns 11..15, rows 6..8, inside a screen of dots, so
// a test sees both what was written and that nothing leaked outside.
constexpr int Left = 11, Top = 6, Right = 15, Bottom = 8;

void fillScreenWithDots() { fillScreenWith('.'); }

// Rows count from 1 as in the window, so row 1 reads screen row 6 and row 3 reads row 8, each 15 -
// 11 + 1 = 5 cells wide.
std::string windowRow(int row) { return textAt(Left, Top + row - 1, Right - Left + 1); }

// Rows are compared at their full five cells, so trailing blanks count. The cursor is given
// relative to the window, from 1.
struct WritingCase {
  const char* name;
  std::string text;
  std::string rows[3];  // the window's rows afterwards
  int column, row;      // the cursor afterwards
  int bells;
};

// GoogleTest finds this overload by the argument's type when it prints a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const WritingCase& c, std::ostream* os) { *os << c.name; }

// A full row moves the cursor on at once: in "last cell scrolls" the 15th character fills the last
// cell, the window scrolls, "abcde" is lost and the cursor waits at 1,3. A backspace stops at
// column 1: in "backspace same row" the f lands on row 2, the second backspace has no effect and X
// replaces the f.
const WritingCase WritingCases[] = {
  // name                 written                   row 1    row 2    row 3    col row bells
  {"plain",               "abc",                    {"abc  ", "     ", "     "}, 4, 1, 0},
  {"fills the row",       "abcde",                  {"abcde", "     ", "     "}, 1, 2, 0},
  {"wraps",               "abcdefgh",               {"abcde", "fgh  ", "     "}, 4, 2, 0},
  {"last cell scrolls",   "abcdefghijklmno",        {"fghij", "klmno", "     "}, 1, 3, 0},
  {"scrolls twice",       "abcdefghijklmnopqrstuv", {"klmno", "pqrst", "uv   "}, 3, 3, 0},
  {"carriage return",     "abc\rX",                 {"Xbc  ", "     ", "     "}, 2, 1, 0},
  {"line feed keeps col", "ab\nc",                  {"ab   ", "  c  ", "     "}, 4, 2, 0},
  {"CR LF",               "ab\r\ncd",               {"ab   ", "cd   ", "     "}, 3, 2, 0},
  {"LF at last row",      "a\n\n\nb",               {"     ", "     ", " b   "}, 3, 3, 0},
  {"backspace no erase",  "abc\b\bX",               {"aXc  ", "     ", "     "}, 3, 1, 0},
  {"backspace stops",     "\b\bX",                  {"X    ", "     ", "     "}, 2, 1, 0},
  {"backspace same row",  "abcdef\b\bX",            {"abcde", "X    ", "     "}, 2, 2, 0},
  {"bell draws nothing",  "a\ab\a",                 {"ab   ", "     ", "     "}, 3, 1, 2},
};

// ConsoleTest already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ConsoleWriting : public ConsoleTest,
                       public ::testing::WithParamInterface<WritingCase> {};

TEST_P(ConsoleWriting, WindowRowsAndCursor) {
  const WritingCase& c = GetParam();
  fillScreenWithDots();
  window(Left, Top, Right, Bottom);
  // Must follow both the dots and window(): it blanks just the window, which gives the spaces the
  // table expects and leaves the dots around it.
  clrScr();
  writeText(c.text);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(windowRow(row), c.rows[row - 1]) << "row " << row;
  EXPECT_EQ(whereX(), c.column);
  EXPECT_EQ(whereY(), c.row);
  EXPECT_EQ(bellCount(), c.bells);
  // Nothing outside the window changed.
  EXPECT_EQ(textAt(Left - 1, Top, 1) + textAt(Right + 1, Top, 1), "..");
  EXPECT_EQ(screenRow(Top - 1), std::string(80, '.'));
  EXPECT_EQ(screenRow(Bottom + 1), std::string(80, '.'));
}

// GoogleTest takes only letters, digits and underscores in test names, so names such as "CR LF"
// cannot serve as they stand.
INSTANTIATE_TEST_SUITE_P(Table, ConsoleWriting, ::testing::ValuesIn(WritingCases),
                         NameOfCase());

TEST_F(ConsoleTest, EveryOtherByteIsStoredAsItsGlyph) {
  for (int byte = 0; byte < 256; ++byte) {
    // Bell, backspace, line feed and carriage return are obeyed rather than stored; the table
    // above covers them.
    if (byte == 7 || byte == 8 || byte == 10 || byte == 13) continue;
    gotoXY(1, 1);
    // Where char is signed, byte 200 is passed as -56, yet the cell must give back 200.
    writeChar(static_cast<char>(byte));
    EXPECT_EQ(cellAt(1, 1).character, byte) << "byte " << byte;
    EXPECT_EQ(whereX(), 2) << "byte " << byte;
    EXPECT_EQ(whereY(), 1) << "byte " << byte;
  }
  EXPECT_EQ(bellCount(), 0);
}

TEST_F(ConsoleTest, AnEscapeSequenceStaysOnTheScreenAsText) {
  // Nine bytes take cells, four for the first sequence and five for the second; the closing 7 only
  // rings the bell.
  writeText("\x1b[2J\x1b]0;x\x07");
  EXPECT_EQ(textAt(1, 1, 9), std::string("\x1b[2J\x1b]0;x", 9));
  EXPECT_EQ(bellCount(), 1);
}

TEST_F(ConsoleTest, WrittenCellsTakeTheCurrentColours) {
  textColor(Yellow + Blink);
  textBackground(Red);
  writeText("ab");
  textColor(LightCyan);
  writeChar('c');
  // Foreground is in the low four bits, background in the next three and blink in the top one:
  // 0x80 + 0x40 + 0x0E = 0xCE. Setting LightCyan drops the blink but keeps the red, giving 0x4B;
  // the fourth cell was never written.
  EXPECT_EQ(attributesAt(1, 1, 4),
            (std::vector<unsigned char>{0xCE, 0xCE, 0x4B, LightGray}));
}

TEST_F(ConsoleTest, ScrollingBlanksTheNewRowInTheCurrentColours) {
  window(1, 1, 80, 2);
  writeText("first\r\nsecond");
  // Set after the text but before the line feed that scrolls, so the new row is blue while
  // "second" moves up in its old colours.
  textBackground(Blue);
  writeText("\r\n");
  EXPECT_EQ(trimmedRow(1), "second");
  EXPECT_EQ(trimmedRow(2), "");
  EXPECT_TRUE(cellsHaveAttribute(1, 2, 80, colourAttribute(LightGray, Blue)));
  EXPECT_TRUE(cellsHaveAttribute(1, 1, 80, LightGray));
}

struct IntegerCase {
  long value;
  int width;
  const char* shown;
};

// The width is a minimum: -32768 has six characters and gets two blanks for width 8, while 123456
// is shown whole in width 3.
TEST_F(ConsoleTest, IntegersAreRightAlignedInTheirWidth) {
  const IntegerCase cases[] = {
      // value    width  shown
      {5,         0,     "5"},
      {42,        5,     "   42"},
      {-7,        3,     " -7"},
      {123456,    3,     "123456"},
      {0,         1,     "0"},
      {-32768,    8,     "  -32768"},
  };
  for (const IntegerCase& c : cases) {
    clrScr();
    writeInt(c.value, c.width);
    EXPECT_EQ(trimmedRow(1), c.shown) << c.value << ":" << c.width;
  }
}

TEST_F(ConsoleTest, WriteLineEndsWithCarriageReturnAndLineFeed) {
  gotoXY(5, 3);
  writeLine("abc");
  writeLine();
  // The x shows where two line ends led: row 3 to row 5, and back to column 1 rather than below
  // the text's end.
  writeText("x");
  EXPECT_EQ(trimmedRow(3), "    abc");
  EXPECT_EQ(trimmedRow(5), "x");
}

}  // namespace

namespace {

TEST_F(ConsoleTest, WriteGlyphDrawsControlBytesToo) {
  window(1, 1, 3, 2);
  // Three glyphs fill row 1 of the 3x2 window and the fourth wraps to row 2, leaving the cursor at
  // 2,2.
  for (unsigned char glyph : {7, 8, 10, 13}) writeGlyph(glyph);
  EXPECT_EQ(textAt(1, 1, 3), "\x07\x08\x0A");
  EXPECT_EQ(textAt(1, 2, 1), "\x0D");
  EXPECT_EQ(bellCount(), 0);
  EXPECT_EQ(whereX(), 2);
  EXPECT_EQ(whereY(), 2);
}

}  // namespace
