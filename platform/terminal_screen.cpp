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

struct RendererRecord {
  TerminalColourDepth depth = TerminalColourDepth::None;
  bool fitted = true;  // the last picture had the whole 80x25 screen
  // The cells as last handed to curses; only cells that changed since are
  // drawn again, until a resize makes all of them stale.
  ScreenCell shown[ScreenRows][ScreenColumns]{};
  bool shownValid = false;
};

RendererRecord renderer;

constexpr int BrightBit = 8;

int textColourCount(TerminalColourDepth depth) { return depth == TerminalColourDepth::Sixteen ? 16 : 8; }

// Pairs are numbered so that light grey on black, the start colours, is
// pair 0, the one the terminal defines itself (white on black); every
// other combination gets a pair of its own.
short pairNumber(int text, int background, TerminalColourDepth depth) {
  int textColours = textColourCount(depth);
  return static_cast<short>((background * textColours + text % textColours) ^ LightGray);
}

void definePairs() {
  for (int background = 0; background < 8; ++background)
    for (int text = 0; text < textColourCount(renderer.depth); ++text) {
      auto attribute = static_cast<unsigned char>(background << 4 | text);
      TerminalCellStyle style = terminalCellStyle(attribute, renderer.depth);
      if (style.pair != 0) init_pair(style.pair, style.foreground, style.background);
    }
}

bool sameCell(const ScreenCell& a, const ScreenCell& b) {
  return a.character == b.character && a.attribute == b.attribute;
}

void drawCell(int column, int row) {
  ScreenCell cell = cellAt(column, row);
  ScreenCell& before = renderer.shown[row - 1][column - 1];
  if (renderer.shownValid && sameCell(before, cell)) return;
  before = cell;
  TerminalCellStyle style = terminalCellStyle(cell.attribute, renderer.depth);
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  wchar_t glyph[2] = {static_cast<wchar_t>(cp437Glyph(cell.character)), L'\0'};
  cchar_t shown;
  setcchar(&shown, glyph, attributes, style.pair, nullptr);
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

// A colour pair where the terminal has colours, bold for the bright text
// colours where it has only eight, and on a terminal without colours
// reverse video for any background.
TerminalCellStyle terminalCellStyle(unsigned char attribute, TerminalColourDepth depth) {
  int text = attribute & 0x0F;
  int background = (attribute >> 4) & 0x07;
  TerminalCellStyle style{0, 0, 0, false, (attribute & 0x80) != 0, false};
  if (depth == TerminalColourDepth::None) {
    style.reverse = background != 0;
    style.bold = (text & BrightBit) != 0;
    return style;
  }
  style.pair = pairNumber(text, background, depth);
  style.foreground = CursesColourOfPc[text & 7];
  if (depth == TerminalColourDepth::Sixteen)
    style.foreground = static_cast<short>(style.foreground + (text & BrightBit));
  else
    style.bold = (text & BrightBit) != 0;
  style.background = CursesColourOfPc[background];
  return style;
}

// Sixteen text colours need a pair for each of them on each of the eight
// backgrounds; eight need a pair for each of those.
TerminalColourDepth terminalColourDepth(int colours, int colourPairs) {
  if (colours >= 16 && colourPairs >= 8 * 16) return TerminalColourDepth::Sixteen;
  if (colours >= 8 && colourPairs >= 8 * 8) return TerminalColourDepth::Eight;
  return TerminalColourDepth::None;
}

void setUpTerminalColours() {
  renderer.depth = TerminalColourDepth::None;
  if (!has_colors() || start_color() == ERR) return;
  renderer.depth = terminalColourDepth(COLORS, COLOR_PAIRS);
  if (renderer.depth != TerminalColourDepth::None) definePairs();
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
