// Main-menu item 7: a full-screen pager over the manual's lines in memory.
// The page is a window of 20 rows inside the frame; the key help stays on
// row 25 while the lines scroll.
#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "platform/key_codes.h"
#include "textui/documentation.h"
#include "textui/toolkit.h"

namespace {

constexpr int PageRows = 20;

// The key help on row 25.
constexpr KeyHelp KeyHelpLine[] = {
    {"\x18", ":Up  "},
    {"\x19", ":Down  "},
    {"PgUp", ":Page Up  "},
    {"PgDn", ":Page Down  "},
    {"Home", ":Top  "},
    {"End", ":Bottom  "},
    {"F10", ":Quit"},
};

// The page shows the lines from topLine on; the bottom line of a full page
// is topLine + 19.
struct ViewerRecord {
  std::size_t topLine = 0;
};

ViewerRecord viewer;

std::size_t lineCount() { return documentationLineCount(); }
bool atFirstPage() { return viewer.topLine == 0; }
bool atLastPage() { return viewer.topLine + PageRows >= lineCount(); }

// The line as it stands in the file: every byte drawn as its glyph, a
// control character too, so that none of them moves the cursor or rings.
void writeDocLine(std::size_t index) {
  if (index < lineCount()) writeGlyphs(documentationLines[index].text);
  clrEol();
}

void showPage() {
  clrScr();
  for (int row = 1; row <= PageRows; ++row) {
    gotoXY(1, row);
    writeDocLine(viewer.topLine + static_cast<std::size_t>(row - 1));
  }
}

void showKeyHelp() { drawKeyHelp(4, 25, KeyHelpLine); }

void stepUp() {
  --viewer.topLine;
  gotoXY(1, 1);
  insLine();
  writeDocLine(viewer.topLine);
}

void stepDown() {
  ++viewer.topLine;
  gotoXY(1, 1);
  delLine();
  gotoXY(1, PageRows);
  writeDocLine(viewer.topLine + PageRows - 1);
}

void lineUp() {
  if (atFirstPage()) return alertTone();
  stepUp();
}

void lineDown() {
  if (atLastPage()) return alertTone();
  stepDown();
}

// Row by row, so that the page is seen to move.
void pageUp() {
  if (atFirstPage()) return alertTone();
  for (int step = 0; step < PageRows && !atFirstPage(); ++step) {
    stepUp();
    presentScreen();
  }
}

void pageDown() {
  if (atLastPage()) return alertTone();
  for (int step = 0; step < PageRows && !atLastPage(); ++step) {
    stepDown();
    presentScreen();
  }
}

void firstPage() {
  viewer.topLine = 0;
  showPage();
}

void lastPage() {
  while (!atLastPage()) ++viewer.topLine;
  showPage();
}

// The ordinary keys that leave the viewer as F10 does.
bool isLeavingKey(std::int16_t code) { return code == 'q' || code == 'Q' || code == EscapeCode; }

// Acts on one key; false for F10, q and Esc.
bool actOnKey(std::int16_t code) {
  if (!extendedKey) {
    if (isLeavingKey(code)) return false;
    alertTone();
    return true;
  }
  switch (code) {
    case ScanUp: lineUp(); break;
    case ScanDown: lineDown(); break;
    case ScanPageUp: pageUp(); break;
    case ScanPageDown: pageDown(); break;
    case ScanHome: firstPage(); break;
    case ScanEnd: lastPage(); break;
    case ScanF10: return false;
    default: alertTone();
  }
  return true;
}

}  // namespace

void viewDocumentation() {
  setNormalColour();
  clrScr();
  hideCursor();
  showKeyHelp();
  drawScreenFrame();
  window(3, 3, 78, 22);
  setNormalColour();
  firstPage();
  std::int16_t code = 0;
  do {
    readKeyCode(code);
  } while (actOnKey(code));
  showCursor();
  fullScreenWindow();
  setNormalColour();
}
