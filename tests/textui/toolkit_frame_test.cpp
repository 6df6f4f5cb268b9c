// Frames, cell by cell, and the two fixed windows.
#include <gtest/gtest.h>

#include "support/screen_test.h"
#include "textui/toolkit.h"

namespace {

// A dot that survives the drawing shows that the code under test left that cell alone.
void fillScreenWithDots() { fillScreenWith('.'); }

// Characters of each style: corners TL TR BL BR, horizontal, vertical.
struct StyleCase {
  int style;
  const char* characters;  // six bytes
};

const StyleCase StyleCases[] = {
  // style  TL    TR    BL    BR    H     V
  {0,      "\xDA" "\xBF" "\xC0" "\xD9" "\xC4" "\xB3"},
  {1,      "\xC9" "\xBB" "\xC8" "\xBC" "\xCD" "\xBA"},
  {2,      "\xB2" "\xB2" "\xB2" "\xB2" "\xB2" "\xB2"},
};

TEST_F(ScreenTest, FramesOfEveryStyleCellByCell) {
  for (const StyleCase& c : StyleCases) {
    // The styles share one test body, so the console is reset for the next one; otherwise screen
    // and cursor would carry over.
    resetConsole();
    fillScreenWithDots();
    const std::string k = c.characters;
    const std::string tl(1, k[0]), tr(1, k[1]), bl(1, k[2]), br(1, k[3]);
    const std::string h(1, k[4]), v(1, k[5]);
    // Corners fall on columns 3 and 8, rows 2 and 5. Reading columns 1 to 10 takes in two cells
    // outside on either side, and the four dots between the verticals show that the inside is not
    // cleared.
    drawFrame(c.style, 3, 2, 8, 5);
    EXPECT_EQ(textAt(1, 1, 10), "..........") << "style " << c.style;
    EXPECT_EQ(textAt(1, 2, 10), ".." + tl + h + h + h + h + tr + "..") << "style " << c.style;
    EXPECT_EQ(textAt(1, 3, 10), ".." + v + "...." + v + "..") << "style " << c.style;
    EXPECT_EQ(textAt(1, 4, 10), ".." + v + "...." + v + "..") << "style " << c.style;
    EXPECT_EQ(textAt(1, 5, 10), ".." + bl + h + h + h + h + br + "..") << "style " << c.style;
    EXPECT_EQ(textAt(1, 6, 10), "..........") << "style " << c.style;
    EXPECT_EQ(whereX(), 4);  // just after the bottom-left corner
    EXPECT_EQ(whereY(), 5);
  }
}

TEST_F(ScreenTest, FrameUsesTheCurrentColoursAndTheCurrentWindow) {
  // Frame coordinates count from the window's corner, textAt and cellAt from the screen's: column
  // 2 becomes 11 + 2 - 1 = 12, row 3 becomes 6 + 3 - 1 = 8.
  window(11, 6, 30, 20);
  setHighlightColour();
  drawFrame(1, 2, 3, 5, 4);
  EXPECT_EQ(textAt(12, 8, 4), "\xC9\xCD\xCD\xBB");
  EXPECT_EQ(textAt(12, 9, 4), "\xC8\xCD\xCD\xBC");
  EXPECT_TRUE(cellsHaveAttribute(12, 8, 4, colourAttribute(LightGreen, Blue)));
  EXPECT_EQ(cellAt(13, 9).attribute, colourAttribute(LightGreen, Blue));
}

TEST_F(ScreenTest, NarrowFrameHasNoHorizontalEdges) {
  fillScreenWithDots();
  // Columns 3 and 4 are adjacent, so no cell is left between the corners for a horizontal
  // character.
  drawFrame(0, 3, 2, 4, 5);
  EXPECT_EQ(textAt(2, 2, 4), ".\xDA\xBF.");
  EXPECT_EQ(textAt(2, 3, 4), ".\xB3\xB3.");
  EXPECT_EQ(textAt(2, 4, 4), ".\xB3\xB3.");
  EXPECT_EQ(textAt(2, 5, 4), ".\xC0\xD9.");
}

TEST_F(ScreenTest, FlatFrameHasNoVerticalEdges) {
  fillScreenWithDots();
  // Rows 2 and 3 are adjacent: the corners take both, and no row remains for a vertical.
  drawFrame(0, 3, 2, 6, 3);
  EXPECT_EQ(textAt(2, 1, 6), "......");
  EXPECT_EQ(textAt(2, 2, 6), ".\xDA\xC4\xC4\xBF.");
  EXPECT_EQ(textAt(2, 3, 6), ".\xC0\xC4\xC4\xD9.");
  EXPECT_EQ(textAt(2, 4, 6), "......");
}

// Where corners fall on one cell, the later one in the drawing order
// (top-right, top-left, bottom-right, bottom-left) is what shows.
TEST_F(ScreenTest, CornersAreDrawnLastInTheirOrder) {
  fillScreenWithDots();
  drawFrame(0, 3, 2, 3, 4);  // one column wide
  EXPECT_EQ(textAt(2, 2, 3), ".\xDA.");
  EXPECT_EQ(textAt(2, 3, 3), ".\xB3.");
  EXPECT_EQ(textAt(2, 4, 3), ".\xC0.");
  // Top and bottom corners coincide on row 8, where the bottom pair, drawn later, replaces the top
  // pair.
  drawFrame(0, 10, 8, 13, 8);  // one row high
  EXPECT_EQ(textAt(9, 8, 6), ".\xC0\xC4\xC4\xD9.");
}

TEST_F(ScreenTest, FullScreenFrameUpToRow24LeavesRow25Alone) {
  fillScreenWithDots();
  drawFrame(1, 1, 1, 80, 24);
  EXPECT_EQ(screenRow(1), "\xC9" + std::string(78, '\xCD') + "\xBB");
  EXPECT_EQ(screenRow(12), "\xBA" + std::string(78, '.') + "\xBA");
  EXPECT_EQ(screenRow(24), "\xC8" + std::string(78, '\xCD') + "\xBC");
  // Drawing along row 24 must neither scroll the screen nor reach this row, whose last cell is
  // expected to be a blank, not a dot.
  EXPECT_EQ(screenRow(25), std::string(79, '.') + " ");
  EXPECT_EQ(whereX(), 2);
  EXPECT_EQ(whereY(), 24);
}

TEST_F(ScreenTest, FullScreenWindowIsTheWholeScreen) {
  // A smaller window and a moved cursor give fullScreenWindow something to undo.
  window(5, 5, 20, 20);
  gotoXY(3, 3);
  fullScreenWindow();
  WindowRect now = currentWindow();
  EXPECT_EQ(now.left, 1);
  EXPECT_EQ(now.top, 1);
  EXPECT_EQ(now.right, 80);
  EXPECT_EQ(now.bottom, 25);
  EXPECT_EQ(whereX(), 1);
  EXPECT_EQ(whereY(), 1);
}

TEST_F(ScreenTest, PromptWindowFramesTheBoxAndOpensItsInside) {
  fillScreenWithDots();
  promptWindow();
  const std::string dots9(9, '.'), dots10(10, '.');
  EXPECT_EQ(screenRow(7), std::string(80, '.'));
  EXPECT_EQ(screenRow(8), dots9 + "\xC9" + std::string(59, '\xCD') + "\xBB" + dots10);
  for (int row = 9; row <= 12; ++row)
    EXPECT_EQ(screenRow(row), dots9 + "\xBA" + std::string(59, '.') + "\xBA" + dots10) << row;
  EXPECT_EQ(screenRow(13), dots9 + "\xC8" + std::string(59, '\xCD') + "\xBC" + dots10);
  WindowRect inside = currentWindow();
  // The border stands in columns 10 and 70. The window starts at 12, which keeps column 11 free as
  // a left margin, while its right edge, 69, touches the border.
  EXPECT_EQ(inside.left, 12);
  EXPECT_EQ(inside.top, 9);
  EXPECT_EQ(inside.right, 69);
  EXPECT_EQ(inside.bottom, 12);
  EXPECT_EQ(whereX(), 1);
  EXPECT_EQ(whereY(), 1);
}

}  // namespace
