// Showing the console's 80x25 cells on the terminal: code page 437 glyphs
// as Unicode (or, on a terminal without UTF-8, as line drawing and ASCII),
// the PC palette as terminal colours, the console's cursor. A terminal of
// 24 rows shows the bottom row in place of the one above it whenever the
// bottom row holds text.

#include <cstring>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/terminal_parts.h"
// Last: from here on the curses names mean the loaded library's.
#include "platform/terminal_curses.h"

namespace {

// The PC palette's order (black, blue, green, cyan, red, magenta, brown,
// light grey) in curses colour numbers.
constexpr short CursesColourOfPc[8] = {
    COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN, COLOR_RED, COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE,
};

struct RendererRecord {
  TerminalColourDepth depth = TerminalColourDepth::None;
  bool unicode = true;  // the terminal takes UTF-8
  // The cells as last handed to curses, by terminal row; only cells that
  // changed since are drawn again, until a resize makes all of them stale.
  ScreenCell shown[ScreenRows][ScreenColumns]{};
  bool shownValid = false;
  // The colour pairs given to curses so far: each is defined when a cell
  // first needs it, not all of them at the start.
  bool pairDefined[256]{};
};

// Which console row each terminal row shows (0: none).
struct RowMap {
  int consoleRow[ScreenRows + 1] = {};
  int terminalRows = 0;
  int terminalRowOf(int row) const {
    for (int t = 1; t <= terminalRows; ++t)
      if (consoleRow[t] == row) return t;
    return 0;
  }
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

bool sameCell(const ScreenCell& a, const ScreenCell& b) {
  return a.character == b.character && a.attribute == b.attribute && a.wide == b.wide;
}

chtype lineDrawing(LineGlyph line) {
  switch (line) {
    case LineGlyph::Vertical:    return ACS_VLINE;
    case LineGlyph::Horizontal:  return ACS_HLINE;
    case LineGlyph::TopLeft:     return ACS_ULCORNER;
    case LineGlyph::TopRight:    return ACS_URCORNER;
    case LineGlyph::BottomLeft:  return ACS_LLCORNER;
    case LineGlyph::BottomRight: return ACS_LRCORNER;
    case LineGlyph::TeeRight:    return ACS_LTEE;
    case LineGlyph::TeeLeft:     return ACS_RTEE;
    case LineGlyph::TeeUp:       return ACS_BTEE;
    case LineGlyph::TeeDown:     return ACS_TTEE;
    case LineGlyph::Cross:       return ACS_PLUS;
    case LineGlyph::Shade:       return ACS_CKBOARD;
    case LineGlyph::Block:       return ACS_BLOCK;
    case LineGlyph::None:        break;
  }
  return ' ';
}

// Without UTF-8 no byte above 127 goes out: frames in the terminal's line
// drawing, everything else as its nearest ASCII character.
void putAsciiCell(int terminalRow, int column, unsigned char character, attr_t attributes, short pair) {
  LineGlyph line = cp437LineGlyph(character);
  chtype glyph = line != LineGlyph::None ? lineDrawing(line) : static_cast<chtype>(cp437Ascii(character));
  mvaddch(terminalRow - 1, column - 1, glyph | attributes | COLOR_PAIR(pair));
}

// What one colour attribute looks like on this terminal, worked out once
// for each attribute: curses' attributes and pair, and a blank cell in
// them, which a glyph is then put into.
struct CellLook {
  bool made = false;
  attr_t attributes = A_NORMAL;
  short pair = 0;
  cchar_t blank{};
};

struct LookRecord {
  CellLook looks[256];
  TerminalColourDepth depth = TerminalColourDepth::None;  // what they were made for
};

LookRecord lookCache;

// The looks are made anew when the colours a cell is shown with change
// (the display or the terminal's colours); called before each picture.
void refreshLooks() {
  TerminalColourDepth depth = displayedColourDepth(renderer.depth, monochromeDisplay());
  if (depth == lookCache.depth) return;
  lookCache = LookRecord{};
  lookCache.depth = depth;
}

const CellLook& lookOf(unsigned char attribute) {
  CellLook& look = lookCache.looks[attribute];
  if (look.made) return look;
  TerminalCellStyle style = terminalCellStyle(attribute, lookCache.depth);
  if (style.bold) look.attributes |= A_BOLD;
  if (style.blink) look.attributes |= A_BLINK;
  if (style.reverse) look.attributes |= A_REVERSE;
  look.pair = style.pair;
  if (look.pair != 0 && !renderer.pairDefined[look.pair]) {
    init_pair(look.pair, style.foreground, style.background);
    renderer.pairDefined[look.pair] = true;
  }
  const wchar_t blank[2] = {L' ', L'\0'};
  setcchar(&look.blank, blank, look.attributes, look.pair, nullptr);
  look.made = true;
  return look;
}

// The cells of one terminal row that changed since they were last drawn,
// handed to curses a run at a time (a run is copied as it is, without the
// work curses does for a single character written at the cursor).
void drawRow(int terminalRow, int row, int shownColumns) {
  cchar_t run[ScreenColumns];
  int runStart = 0, runLength = 0;
  auto flush = [&] {
    if (runLength > 0) mvadd_wchnstr(terminalRow - 1, runStart - 1, run, runLength);
    runLength = 0;
  };
  static const ScreenCell blankRow[ScreenColumns]{};
  const ScreenCell* cells = row == 0 ? blankRow : rowCells(row);
  ScreenCell* shownRow = renderer.shown[terminalRow - 1];
  if (renderer.shownValid && shownColumns == ScreenColumns &&
      std::memcmp(cells, shownRow, sizeof renderer.shown[0]) == 0)
    return;  // the whole row as it is on the terminal
  for (int column = 1; column <= shownColumns; ++column) {
    const ScreenCell cell = cells[column - 1];
    ScreenCell& before = shownRow[column - 1];
    if (renderer.shownValid && sameCell(before, cell)) {
      flush();
      continue;
    }
    before = cell;
    const CellLook& look = lookOf(cell.attribute);
    if (!renderer.unicode) {
      putAsciiCell(terminalRow, column, cell.character, look.attributes, look.pair);
      continue;
    }
    if (runLength == 0) runStart = column;
    cchar_t& shown = run[runLength++];
    shown = look.blank;  // ncursesw's cell: the attributes, then the glyph as its first character
    // A letter the PC set lacks shows as itself.
    shown.chars[0] = static_cast<wchar_t>(cell.wide != 0 ? cell.wide : cp437Glyph(cell.character));
  }
  flush();
}

bool rowHoldsText(int row) {
  for (int column = 1; column <= ScreenColumns; ++column) {
    unsigned char character = cellAt(column, row).character;
    if (character != ' ' && character != 0) return true;
  }
  return false;
}

// Blanks and the lines of a frame only.
bool rowIsFrameOnly(int row) {
  for (int column = 1; column <= ScreenColumns; ++column) {
    unsigned char character = cellAt(column, row).character;
    if (character != ' ' && character != 0 && cp437LineGlyph(character) == LineGlyph::None) return false;
  }
  return true;
}

// All 25 rows where they fit. On 24 rows the bottom row (key help, "Press
// any key") takes the place of the one above it, which is normally the
// bottom line of a frame; when that row holds text of its own too, the
// view moves down one row instead. Fewer rows show the top of the screen.
RowMap mapRows(int terminalRows) {
  RowMap map;
  map.terminalRows = terminalRows < ScreenRows ? terminalRows : ScreenRows;
  int first = 1;
  bool bottomInstead = false;
  if (terminalRows == ScreenRows - 1 && rowHoldsText(ScreenRows)) {
    if (rowIsFrameOnly(ScreenRows - 1))
      bottomInstead = true;
    else
      first = 2;
  }
  for (int t = 1; t <= map.terminalRows; ++t) map.consoleRow[t] = first + t - 1;
  if (bottomInstead) map.consoleRow[map.terminalRows] = ScreenRows;
  return map;
}

void placeCursor(int shownColumns, const RowMap& map) {
  WindowRect area = currentWindow();
  int column = area.left + whereX() - 1;
  int terminalRow = map.terminalRowOf(area.top + whereY() - 1);
  bool inSight = column <= shownColumns && terminalRow != 0;
  curs_set(cursorVisible() && inSight ? 1 : 0);
  if (inSight) move(terminalRow - 1, column - 1);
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

// A monochrome display keeps the terminal's own colours: its cells are
// shown as on a terminal without colours (bright text bold, a light
// background inverse), and no colour is ever sent.
TerminalColourDepth displayedColourDepth(TerminalColourDepth terminal, bool monochrome) {
  return monochrome ? TerminalColourDepth::None : terminal;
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
  renderer.shownValid = false;
  if (!has_colors() || start_color() == ERR) return;
  use_default_colors();  // pair 0: the terminal's own colours
  renderer.depth = terminalColourDepth(COLORS, COLOR_PAIRS);
  for (bool& defined : renderer.pairDefined) defined = false;
  lookCache = LookRecord{};
}

void setTerminalUnicode(bool unicode) { renderer.unicode = unicode; }

// A terminal narrower than the screen shows the part that fits.
void presentTerminalScreen() {
  int shownColumns = COLS < ScreenColumns ? COLS : ScreenColumns;
  RowMap map = mapRows(LINES);
  refreshLooks();
  for (int t = 1; t <= map.terminalRows; ++t) drawRow(t, map.consoleRow[t], shownColumns);
  renderer.shownValid = shownColumns == ScreenColumns;
  placeCursor(shownColumns, map);
  refresh();
}

void redrawTerminalScreen() {
  renderer.shownValid = false;
  erase();
  clearok(curscr, TRUE);
  presentTerminalScreen();
}

void ringTerminalBell() { beep(); }
