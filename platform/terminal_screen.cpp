// Showing the console's 80x25 cells on the terminal: code page 437 glyphs
// as Unicode, the PC palette as terminal colours, the console's cursor.
#include <curses.h>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/terminal_parts.h"

namespace {

// The PC palette's order (black, blue, green, cyan, red, magenta, brown,
// light grey) in curses colour numbers.
constexpr short CursesColourOfPc[8] = {
    COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN, COLOR_RED, COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE,
};

enum class ColourDepth { None, Eight, Sixteen };

struct RendererRecord {
  ColourDepth depth = ColourDepth::None;
  bool fitted = true;  // the last picture had the whole 80x25 screen
  // The cells as last handed to curses; only cells that changed since are
  // drawn again, until a resize makes all of them stale.
  ScreenCell shown[ScreenRows][ScreenColumns]{};
  bool shownValid = false;
};

RendererRecord renderer;

constexpr int BrightBit = 8;

int textColourCount() { return renderer.depth == ColourDepth::Sixteen ? 16 : 8; }

// Pairs are numbered so that light grey on black, the start colours, is
// pair 0, the one the terminal defines itself (white on black); every
// other combination gets a pair of its own.
short pairNumber(int text, int background) {
  int textColours = textColourCount();
  return static_cast<short>((background * textColours + text % textColours) ^ LightGray);
}

void definePairs() {
  for (int background = 0; background < 8; ++background)
    for (int text = 0; text < textColourCount(); ++text) {
      short pair = pairNumber(text, background);
      if (pair == 0) continue;
      short foreground = static_cast<short>(CursesColourOfPc[text & 7] + (text & BrightBit));
      init_pair(pair, foreground, CursesColourOfPc[background]);
    }
}

// Attributes for a cell's colour byte: a colour pair where the terminal
// has colours, bold for the bright text colours where it has only eight,
// and on a terminal without colours reverse video for any background.
attr_t cellAttributes(unsigned char attribute, short& pair) {
  int text = attribute & 0x0F;
  int background = (attribute >> 4) & 0x07;
  attr_t attributes = (attribute & 0x80) ? A_BLINK : A_NORMAL;
  pair = 0;
  if (renderer.depth == ColourDepth::None) {
    if (background != 0) attributes |= A_REVERSE;
    if (text & BrightBit) attributes |= A_BOLD;
    return attributes;
  }
  pair = pairNumber(text, background);
  if (renderer.depth == ColourDepth::Eight && (text & BrightBit)) attributes |= A_BOLD;
  return attributes;
}

bool sameCell(const ScreenCell& a, const ScreenCell& b) {
  return a.character == b.character && a.attribute == b.attribute;
}

void drawCell(int column, int row) {
  ScreenCell cell = cellAt(column, row);
  ScreenCell& before = renderer.shown[row - 1][column - 1];
  if (renderer.shownValid && sameCell(before, cell)) return;
  before = cell;
  short pair = 0;
  attr_t attributes = cellAttributes(cell.attribute, pair);
  wchar_t glyph[2] = {static_cast<wchar_t>(cp437Glyph(cell.character)), L'\0'};
  cchar_t shown;
  setcchar(&shown, glyph, attributes, pair, nullptr);
  mvadd_wch(row - 1, column - 1, &shown);
}

void placeCursor(int shownColumns, int shownRows) {
  WindowRect area = currentWindow();
  int column = area.left + whereX() - 1;
  int row = area.top + whereY() - 1;
  bool inSight = column <= shownColumns && row <= shownRows;
  curs_set(cursorVisible() && inSight ? 1 : 0);
  if (inSight) move(row - 1, column - 1);
}

}  // namespace

void setUpTerminalColours() {
  renderer.depth = ColourDepth::None;
  if (!has_colors() || start_color() == ERR) return;
  if (COLORS >= 16 && COLOR_PAIRS >= 8 * 16)
    renderer.depth = ColourDepth::Sixteen;
  else if (COLORS >= 8 && COLOR_PAIRS >= 8 * 8)
    renderer.depth = ColourDepth::Eight;
  if (renderer.depth != ColourDepth::None) definePairs();
  renderer.shownValid = false;
}

// A terminal smaller than the screen shows the part that fits.
void presentTerminalScreen() {
  int shownColumns = COLS < ScreenColumns ? COLS : ScreenColumns;
  int shownRows = LINES < ScreenRows ? LINES : ScreenRows;
  bool fitted = shownColumns == ScreenColumns && shownRows == ScreenRows;
  if (fitted && !renderer.fitted) {
    clearok(curscr, TRUE);
    renderer.shownValid = false;
  }
  renderer.fitted = fitted;
  for (int row = 1; row <= shownRows; ++row)
    for (int column = 1; column <= shownColumns; ++column) drawCell(column, row);
  renderer.shownValid = fitted;
  placeCursor(shownColumns, shownRows);
  refresh();
}

void redrawTerminalScreen() {
  renderer.shownValid = false;
  erase();
  clearok(curscr, TRUE);
  presentTerminalScreen();
}

void ringTerminalBell() { beep(); }
