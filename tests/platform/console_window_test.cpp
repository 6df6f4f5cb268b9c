// The current window: cursor positions relative to it, clearing, and
// inserting and deleting lines inside it alone.
#include <gtest/gtest.h>

#include "support/console_test.h"

namespace {

// Gives row 1 the letter A, row 2 the letter B and so on to Y in row 25. It stops one column short
// of the right edge, because a character in the last column could wrap the cursor and, in the last
// row, scroll the screen. The whole screen must be the current window, as gotoXY counts from the
// window's corner.
void fillScreenWithRowLetters() {
  for (int row = 1; row <= ScreenRows; ++row) {
    gotoXY(1, row);
    for (int column = 1; column < ScreenColumns; ++column) writeChar(static_cast<char>('A' + row - 1));
  }
  gotoXY(1, 1);
}

TEST_F(ConsoleTest, AWindowThatDoesNotFitIsIgnored) {
  window(10, 5, 30, 10);
  // A cursor away from the corner shows that a refused window does not send it home either.
  gotoXY(3, 2);
  // In order: left and top below 1, right and bottom past the 80 by 25 screen, then left beyond
  // right and top beyond bottom.
  const WindowRect refused[] = {{0, 1, 10, 10}, {1, 0, 10, 10}, {1, 1, 81, 10},
                                {1, 1, 10, 26}, {11, 1, 10, 10}, {1, 11, 10, 10}};
  for (const WindowRect& r : refused) {
    window(r.left, r.top, r.right, r.bottom);
    WindowRect now = currentWindow();
    EXPECT_EQ(now.left, 10);
    EXPECT_EQ(now.top, 5);
    EXPECT_EQ(now.right, 30);
    EXPECT_EQ(now.bottom, 10);
    EXPECT_EQ(whereX(), 3);
    EXPECT_EQ(whereY(), 2);
  }
}

TEST_F(ConsoleTest, OneCellWindowIsAccepted) {
  window(80, 25, 80, 25);
  EXPECT_EQ(currentWindow().left, 80);
  // The smallest window is also the screen's last cell, where an error of one in the clearing
  // would reach outside the screen.
  clrEol();
  textBackground(Red);
  clrScr();
  EXPECT_EQ(cellAt(80, 25).attribute, colourAttribute(LightGray, Red));
  EXPECT_EQ(cellAt(79, 25).attribute, LightGray);
}

TEST_F(ConsoleTest, CursorIsRelativeToTheWindowAndOutsidePositionsAreIgnored) {
  window(10, 5, 30, 10);
  EXPECT_EQ(whereX(), 1);
  EXPECT_EQ(whereY(), 1);
  // Window position (20, 6) is screen column 10 + 20 - 1 = 29 and row 5 + 6 - 1 = 10.
  gotoXY(20, 6);
  writeChar('x');
  EXPECT_EQ(cellAt(29, 10).character, 'x');
  gotoXY(4, 3);
  // The window is 21 columns by 6 rows, so column 22 and row 7 are the first positions beyond it.
  // (25, 25) lies on the screen but still outside the window.
  const int outside[][2] = {{0, 1}, {22, 1}, {1, 0}, {1, 7}, {25, 25}};
  for (const auto& position : outside) {
    gotoXY(position[0], position[1]);
    EXPECT_EQ(whereX(), 4);
    EXPECT_EQ(whereY(), 3);
  }
}

TEST_F(ConsoleTest, ClearScreenClearsOnlyTheWindowInTheCurrentColours) {
  fillScreenWithRowLetters();
  window(3, 2, 6, 3);
  textBackground(Blue);
  gotoXY(2, 2);
  clrScr();
  EXPECT_EQ(whereX(), 1);
  EXPECT_EQ(whereY(), 1);
  EXPECT_EQ(textAt(1, 2, 8), "BB    BB");
  EXPECT_EQ(textAt(1, 3, 8), "CC    CC");
  EXPECT_EQ(textAt(1, 4, 8), "DDDDDDDD");
  EXPECT_TRUE(cellsHaveAttribute(3, 2, 4, colourAttribute(LightGray, Blue)));
  EXPECT_EQ(cellAt(2, 2).attribute, LightGray);
}

TEST_F(ConsoleTest, ClearToEndOfLineStopsAtTheWindowEdgeAndKeepsTheCursor) {
  fillScreenWithRowLetters();
  window(3, 2, 6, 3);
  // This is screen column 4 of row 3, so columns 4 to 6 are cleared and column 3, inside the
  // window but left of the cursor, keeps its letter.
  gotoXY(2, 2);
  clrEol();
  EXPECT_EQ(textAt(1, 3, 8), "CCC   CC");
  EXPECT_EQ(whereX(), 2);
  EXPECT_EQ(whereY(), 2);
}

TEST_F(ConsoleTest, InsertLineMovesTheWindowRowsBelowDown) {
  fillScreenWithRowLetters();
  window(2, 2, 4, 5);
  // Window row 2 is screen row 3. Only columns 2 to 4 move, so the outer letters still name each
  // row's original place.
  gotoXY(2, 2);
  insLine();
  EXPECT_EQ(textAt(1, 1, 5), "AAAAA");
  EXPECT_EQ(textAt(1, 2, 5), "BBBBB");
  EXPECT_EQ(textAt(1, 3, 5), "C   C");
  EXPECT_EQ(textAt(1, 4, 5), "DCCCD");
  EXPECT_EQ(textAt(1, 5, 5), "EDDDE");  // the window's last row (E) is lost
  EXPECT_EQ(textAt(1, 6, 5), "FFFFF");
  EXPECT_EQ(whereX(), 2);
  EXPECT_EQ(whereY(), 2);
}

TEST_F(ConsoleTest, DeleteLineMovesTheWindowRowsBelowUp) {
  fillScreenWithRowLetters();
  window(2, 2, 4, 5);
  // Screen row 3 is removed, the D and E parts move up one row, and the window's last row becomes
  // blank.
  gotoXY(1, 2);
  delLine();
  EXPECT_EQ(textAt(1, 2, 5), "BBBBB");
  EXPECT_EQ(textAt(1, 3, 5), "CDDDC");
  EXPECT_EQ(textAt(1, 4, 5), "DEEED");
  EXPECT_EQ(textAt(1, 5, 5), "E   E");
  EXPECT_EQ(textAt(1, 6, 5), "FFFFF");
}

// The foreground and blink are bits 0 to 3 and 7, the background bits 4 to 6. White with blink is
// 0x8F, and magenta adds 0x50 to make 0xDF. Setting green without blink clears bit 7 but leaves
// the background, giving 0x52.
TEST_F(ConsoleTest, ColoursKeepEachOthersBits) {
  textColor(White + Blink);
  textBackground(Magenta);
  EXPECT_EQ(textAttribute(), 0xDF);
  textColor(Green);
  EXPECT_EQ(textAttribute(), 0x52);
  textBackground(Blue + 8);  // backgrounds are 0..7
  EXPECT_EQ(textAttribute(), 0x12);
  setTextAttribute(0x70);
  writeChar('a');
  EXPECT_EQ(cellAt(1, 1).attribute, 0x70);
}

TEST_F(ConsoleTest, ResetGivesTheStartState) {
  window(5, 5, 10, 10);
  textColor(Yellow);
  writeText("abc\a");
  setCursorVisible(false);
  queueKeys("xy");
  resetConsole();
  // The text went to the window's first row, which is row 5 of the screen.
  EXPECT_EQ(screenRow(5), std::string(80, ' '));
  EXPECT_EQ(currentWindow().right, 80);
  EXPECT_EQ(whereX(), 1);
  EXPECT_EQ(textAttribute(), LightGray);
  EXPECT_TRUE(cursorVisible());
  EXPECT_EQ(queuedKeyCount(), 0u);
  EXPECT_EQ(bellCount(), 0);
}

TEST_F(ConsoleTest, CellsOutsideTheScreenReadAsBlank) {
  EXPECT_EQ(cellAt(0, 1).character, ' ');
  EXPECT_EQ(cellAt(81, 1).character, ' ');
  EXPECT_EQ(cellAt(1, 26).character, ' ');
}

}  // namespace
