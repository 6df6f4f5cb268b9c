// The screen toolkit every screen is built on: colour schemes, frames, the
// two fixed windows, the key prompts of the bottom row, the number entry
// field, the key reader, the alert tone and the cursor.
#include "textui/toolkit.h"

#include <iterator>

#include "platform/console.h"
#include "platform/key_codes.h"
#include "platform/sound.h"
#include "textui/fit_text.h"


namespace {

// ---- Colour schemes -------------------------------------------------------

struct ColourPair {
  int text;
  int background;
};

struct ColourScheme {
  ColourPair colour;      // a colour display
  ColourPair monochrome;  // the "m" switch
};

enum SchemeIndex { NormalScheme, HighlightScheme, BrightScheme, InverseScheme };

//                                 colour display          monochrome
constexpr ColourScheme ColourSchemes[] = {
    /* normal    */ {{White,      Blue   }, {LightGray, Black    }},
    /* highlight */ {{LightGreen, Blue   }, {White,     Black    }},
    /* bright    */ {{White,      Blue   }, {White,     Black    }},
    /* inverse   */ {{Black,      Magenta}, {Black,     LightGray}},
};

void applyScheme(SchemeIndex index) {
  const ColourScheme& scheme = ColourSchemes[index];
  const ColourPair& pair = monochromeDisplay() ? scheme.monochrome : scheme.colour;
  textColor(pair.text);
  textBackground(pair.background);
}

// ---- Frames ---------------------------------------------------------------

struct FrameCharacters {
  unsigned char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

// Code page 437; style 0 single lines, 1 double lines, 2 dark shade.
constexpr FrameCharacters FrameStyles[] = {
    //  top-left  top-right  bottom-left  bottom-right  horizontal  vertical
    {   218,      191,       192,         217,          196,        179 },
    {   201,      187,       200,         188,          205,        186 },
    {   178,      178,       178,         178,          178,        178 },
};

const FrameCharacters& frameCharacters(int style) {
  bool known = style >= 0 && style < static_cast<int>(std::size(FrameStyles));
  return FrameStyles[known ? style : doubleLineFrame];  // an unknown style draws double lines
}

void putAt(int column, int row, unsigned char glyph) {
  gotoXY(column, row);
  writeChar(static_cast<char>(glyph));
}

// ---- Keys -----------------------------------------------------------------

// One key press, its scan code read too when it is an extended key, so
// that no half of it is left for the next prompt.
void discardKeyPress() {
  if (readKey() == ExtendedKeyLead) readKey();
}

bool isDigitKey(int key) { return key >= '0' && key <= '9'; }

constexpr int LargestEntry = 32767;

constexpr int ScreenFrameBottom = 24;  // row 25 below it holds key help and prompts

}  // namespace

void setNormalColour() { applyScheme(NormalScheme); }
void setHighlightColour() { applyScheme(HighlightScheme); }
void setBrightColour() { applyScheme(BrightScheme); }
void setInverseColour() { applyScheme(InverseScheme); }

void drawFrame(int style, int left, int top, int right, int bottom) {
  const FrameCharacters& frame = frameCharacters(style);
  for (int column = left + 1; column < right; ++column) putAt(column, top, frame.horizontal);
  for (int column = left + 1; column < right; ++column) putAt(column, bottom, frame.horizontal);
  for (int row = top + 1; row < bottom; ++row) {
    putAt(right, row, frame.vertical);
    putAt(left, row, frame.vertical);
  }
  putAt(right, top, frame.topRight);
  putAt(left, top, frame.topLeft);
  putAt(right, bottom, frame.bottomRight);
  putAt(left, bottom, frame.bottomLeft);
}

void drawScreenFrame() { drawFrame(doubleLineFrame, 1, 1, ScreenColumns, ScreenFrameBottom); }

void openFramedWindow(const WindowRect& frame, const WindowRect& inside) {
  drawFrame(doubleLineFrame, frame.left, frame.top, frame.right, frame.bottom);
  window(inside.left, inside.top, inside.right, inside.bottom);
}

void fullScreenWindow() { window(1, 1, ScreenColumns, ScreenRows); }

void onWholeScreen(const std::function<void()>& draw) {
  const WindowRect saved = currentWindow();
  const int column = whereX(), row = whereY();
  fullScreenWindow();
  draw();
  window(saved.left, saved.top, saved.right, saved.bottom);
  gotoXY(column, row);
}

void promptWindow() { openFramedWindow({10, 8, 70, 13}, {12, 9, 69, 12}); }

void openPromptBox() {
  fullScreenWindow();
  clrScr();
  promptWindow();
  gotoXY(1, promptBoxRow);
}

void waitForKey() {
  gotoXY(25, 25);
  writeText("Press any key to continue... ");
  discardKeyPress();
}

void strikeAnyKey() {
  gotoXY(1, 25);
  setHighlightColour();
  writeText("                      Strike any key to continue... ");
  discardKeyPress();
  setNormalColour();
}

// The field starts with the offered value shown; digits replace it, Enter
// takes what is shown. Any other key, or a digit that would pass 32767,
// beeps and starts the field over; Esc leaves it (BackToMenu) in the
// normal colours.
void readNumber(std::int16_t& value) {
  setHighlightColour();
  const int startColumn = whereX();
  const int startRow = whereY();
  for (;;) {
    int running = 0;
    gotoXY(startColumn, startRow);
    clrEol();
    writeInt(value);
    gotoXY(startColumn, startRow);
    int key = readPromptKey();
    if (key == EnterCode) break;
    for (;;) {
      clrEol();
      if (!isDigitKey(key) || running * 10 + (key - '0') > LargestEntry) {
        writeBell();
        break;
      }
      running = running * 10 + (key - '0');
      writeChar(static_cast<char>(key));
      key = readPromptKey();
      if (key == EnterCode) {
        value = static_cast<std::int16_t>(running);
        setNormalColour();
        return;
      }
    }
  }
  setNormalColour();
}

int readPromptKey() {
  const int key = readKey();
  if (key != EscapeCode) return key;
  setNormalColour();
  throw BackToMenu{};
}

std::string readPromptLine(std::size_t maxLength) {
  std::optional<std::string> line = readLineUnlessEscape(maxLength);
  if (!line) throw BackToMenu{};
  return *line;
}

bool readKeyCode(std::int16_t& code) {
  int key = readKey();
  const bool extended = key == ExtendedKeyLead;
  if (extended) key = readKey();
  code = static_cast<std::int16_t>(key);
  return extended;
}

void writeGlyphs(std::string_view text) {
  for (char c : text) writeGlyph(static_cast<unsigned char>(c));
}

void drawKeyHelp(int column, int row, std::span<const KeyHelp> keys) {
  gotoXY(column, row);
  for (const KeyHelp& help : keys) {
    setHighlightColour();
    writeGlyphs(help.key);  // arrows are glyphs
    setNormalColour();
    writeText(help.meaning);
  }
}

void writeBell() { writeChar('\a'); }

void refuseEntry(std::string_view complaint) {
  writeText(complaint);
  writeBell();
  writeLine();
}

namespace {

// A message from the start of a line, broken at its blanks into the
// window's rows, each written by write.
void writeMessageRows(std::string_view message, void (*write)(std::string_view)) {
  if (whereX() != 1) writeLine();
  const WindowRect area = currentWindow();
  for (const std::string& row : fitRows(message, area.right - area.left + 1)) {
    write(row);
    if (row.empty() || whereX() != 1) writeLine();  // a full row has moved the cursor on already
  }
}

}  // namespace

void writeMessage(std::string_view message) { writeMessageRows(message, writeText); }

void writeUtf8Message(std::string_view message) { writeMessageRows(message, writeUtf8Marked); }

void alertTone() { soundAlert(); }

void showCursor() { setCursorVisible(true); }
void hideCursor() { setCursorVisible(false); }
