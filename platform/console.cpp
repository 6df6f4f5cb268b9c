// The in-memory text screen: cells, colours, the current window, the
// cursor, and writing at the cursor the way the DOS console writes.
#include "platform/console.h"
#include "platform/console_parts.h"
#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

using ScreenGrid = std::array<std::array<ScreenCell, ScreenColumns>, ScreenRows>;

// The one state behind all the functions here. The cells are indexed from 0 in screen coordinates,
// while window, column and row count from 1, and the cursor is kept inside the window.
struct ConsoleRecord {
  ScreenGrid cells{};
  WindowRect window{1, 1, ScreenColumns, ScreenRows};
  int column = 1;  // relative to the window
  int row = 1;
  unsigned char attribute = LightGray;
  bool cursorShown = true;
  bool monochrome = false;
  int bells = 0;
  BellHandler bellHandler;
};

ConsoleRecord console;

constexpr unsigned char TextBits = 0x0F;
constexpr unsigned char BackgroundBits = 0x70;
constexpr unsigned char BlinkBit = 0x80;

constexpr char Bell = 7;
constexpr char Backspace = 8;
constexpr char LineFeed = 10;
constexpr char CarriageReturn = 13;

int windowWidth() { return console.window.right - console.window.left + 1; }
int windowHeight() { return console.window.bottom - console.window.top + 1; }

// Both the window's edge and the position count from 1, hence the 2: with left 10, column 3 is
// index 11, which is screen column 12. Nothing is checked here, so callers must pass a position
// inside the window.
ScreenCell& windowCell(int column, int row) {
  return console.cells[console.window.top + row - 2][console.window.left + column - 2];
}

// Uses the current attribute, so clearing and scrolling fill with the background colour set last.
ScreenCell blankCell() { return ScreenCell{' ', console.attribute}; }

void blankWindowRow(int row) {
  ScreenCell* first = &windowCell(1, row);
  std::fill(first, first + windowWidth(), blankCell());
}

void copyWindowRow(int from, int to) {
  for (int column = 1; column <= windowWidth(); ++column)
    windowCell(column, to) = windowCell(column, from);
}

// Rows first..last of the window move up one; the last becomes blank.
void scrollUp(int first, int last) {
  // Goes from the top down so that each row is copied before it is overwritten.
  for (int row = first; row < last; ++row) copyWindowRow(row + 1, row);
  blankWindowRow(last);
}

// Rows first..last move down one; the first becomes blank.
void scrollDown(int first, int last) {
  // Goes from the bottom up for the same reason; the other direction would repeat the first row
  // all the way down.
  for (int row = last; row > first; --row) copyWindowRow(row - 1, row);
  blankWindowRow(first);
}

// The column stays as it is; on the last row the text moves up and the cursor stays there.
void lineFeed() {
  if (console.row < windowHeight())
    ++console.row;
  else
    scrollUp(1, windowHeight());
}

// The wrap happens at once, not at the next character, so drawing in the window's bottom right
// cell scrolls it.
void drawCell(unsigned char glyph, char32_t wide) {
  windowCell(console.column, console.row) = ScreenCell{glyph, console.attribute, wide};
  if (console.column < windowWidth()) {
    ++console.column;
  } else {
    console.column = 1;
    lineFeed();
  }
}

void drawGlyph(unsigned char glyph) { drawCell(glyph, 0); }

void ringBell() {
  ++console.bells;
  if (console.bellHandler) console.bellHandler();
}

}  // namespace

void textColor(int colour) {
  // Keeps only the background, so a colour without Blink also ends blinking: 0x17 with Yellow (14)
  // becomes 0x1E.
  console.attribute = static_cast<unsigned char>((console.attribute & BackgroundBits) |
                                                 (colour & (TextBits | BlinkBit)));
}

void textBackground(int colour) {
  // The mask keeps a background above 7 from reaching the blink bit.
  console.attribute = static_cast<unsigned char>((console.attribute & (TextBits | BlinkBit)) |
                                                 ((colour & 7) << 4));
}

unsigned char textAttribute() { return console.attribute; }
void setTextAttribute(unsigned char attribute) { console.attribute = attribute; }

void window(int left, int top, int right, int bottom) {
  bool fits = left >= 1 && top >= 1 && right <= ScreenColumns && bottom <= ScreenRows &&
              left <= right && top <= bottom;
  // A rejected rectangle leaves the cursor where it was, too.
  if (!fits) return;
  console.window = WindowRect{left, top, right, bottom};
  console.column = 1;
  console.row = 1;
}

WindowRect currentWindow() { return console.window; }

void gotoXY(int column, int row) {
  // This check keeps the cursor valid for windowCell, which has none of its own.
  if (column < 1 || column > windowWidth() || row < 1 || row > windowHeight()) return;
  console.column = column;
  console.row = row;
}

int whereX() { return console.column; }
int whereY() { return console.row; }

void clrScr() {
  for (int row = 1; row <= windowHeight(); ++row) blankWindowRow(row);
  console.column = 1;
  console.row = 1;
}

void clrEol() {
  for (int column = console.column; column <= windowWidth(); ++column)
    windowCell(column, console.row) = blankCell();
}

// On the window's last row nothing moves and only that row is blanked.
void insLine() { scrollDown(console.row, windowHeight()); }
void delLine() { scrollUp(console.row, windowHeight()); }

void writeChar(char c) {
  switch (c) {
    case Bell:
      ringBell();
      break;
    case Backspace:
      // Moves without erasing, and stops at the left edge rather than going back to the row above.
      if (console.column > 1) --console.column;
      break;
    case LineFeed:
      lineFeed();
      break;
    case CarriageReturn:
      console.column = 1;
      break;
    default:
      drawGlyph(static_cast<unsigned char>(c));
  }
}

void writeGlyph(unsigned char glyph) { drawGlyph(glyph); }

namespace {

// The loop has no step of its own: nextUtf8Character moves at past the bytes it reads. No
// character goes through writeChar, so a line feed in the text cannot move the cursor down.
void writeUtf8Characters(std::string_view text, bool markControls) {
  for (std::size_t at = 0; at < text.size();) {
    const char32_t character = nextUtf8Character(text, at);
    const int code = cp437Character(character);
    const bool control = character < 0x20 || character == 0x7F;
    if (control && markControls) {
      drawGlyph(static_cast<unsigned char>(character));
    } else if (!control && code >= 0) {
      drawGlyph(static_cast<unsigned char>(code));
    } else if (character > 0x9F && character != replacementCharacter) {
      // The bound leaves out the control characters 0x80 to 0x9F, which get a plain '?' with no
      // wide character, as does the replacement character.
      drawCell('?', character);
    } else {
      drawGlyph('?');
    }
  }
}

}  // namespace

void writeUtf8(std::string_view text) { writeUtf8Characters(text, false); }
void writeUtf8Marked(std::string_view text) { writeUtf8Characters(text, true); }

void writeText(std::string_view text) {
  for (char c : text) writeChar(c);
}

void writeInt(long value, int width) {
  char digits[32];
  int length = std::snprintf(digits, sizeof digits, "%ld", value);
  // A number longer than width is written whole, without padding.
  for (int pad = length; pad < width; ++pad) writeChar(' ');
  writeText(std::string_view(digits, static_cast<std::size_t>(length)));
}

void writeLine(std::string_view text) {
  writeText(text);
  // Both are needed, since a line feed alone keeps the column.
  writeChar(CarriageReturn);
  writeChar(LineFeed);
}

ScreenCell cellAt(int column, int row) {
  if (column < 1 || column > ScreenColumns || row < 1 || row > ScreenRows) return ScreenCell{};
  return console.cells[row - 1][column - 1];
}

// Unlike cellAt, this checks no range, and the pointer shows later writing as well.
const ScreenCell* rowCells(int row) { return console.cells[row - 1].data(); }

std::string rowText(int row) {
  std::string text;
  for (int column = 1; column <= ScreenColumns; ++column)
    text += static_cast<char>(cellAt(column, row).character);
  return text;
}

bool cursorVisible() { return console.cursorShown; }
void setCursorVisible(bool visible) { console.cursorShown = visible; }

void setMonochromeDisplay(bool monochrome) { console.monochrome = monochrome; }
bool monochromeDisplay() { return console.monochrome; }

void setBellHandler(BellHandler handler) { console.bellHandler = std::move(handler); }
int bellCount() { return console.bells; }

void resetConsole() {
  resetConsoleScreen();
  resetConsoleKeys();
}

void resetConsoleScreen() {
  console.attribute = LightGray;
  console.window = WindowRect{1, 1, ScreenColumns, ScreenRows};
  // Must follow the two lines above: clrScr blanks only the current window, in the current
  // attribute.
  clrScr();
  console.cursorShown = true;
  console.monochrome = false;
  console.bells = 0;
}
