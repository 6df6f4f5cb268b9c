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
  const Manual& manual;
  std::size_t topLine = 0;
};

bool atFirstPage(const ViewerRecord& viewer) { return viewer.topLine == 0; }
bool atLastPage(const ViewerRecord& viewer) { return viewer.topLine + PageRows >= viewer.manual.lineCount(); }

// The line as it stands in the file: every byte drawn as its glyph, a
// control character too, so that none of them moves the cursor or rings.
void writeDocLine(const ViewerRecord& viewer, std::size_t index) {
  if (index < viewer.manual.lineCount()) writeGlyphs(viewer.manual.lines[index].text);
  clrEol();
}

void showPage(const ViewerRecord& viewer) {
  clrScr();
  for (int row = 1; row <= PageRows; ++row) {
    gotoXY(1, row);
    writeDocLine(viewer, viewer.topLine + static_cast<std::size_t>(row - 1));
  }
}

void showKeyHelp() { drawKeyHelp(4, 25, KeyHelpLine); }

void stepUp(ViewerRecord& viewer) {
  --viewer.topLine;
  gotoXY(1, 1);
  insLine();
  writeDocLine(viewer, viewer.topLine);
}

void stepDown(ViewerRecord& viewer) {
  ++viewer.topLine;
  gotoXY(1, 1);
  delLine();
  gotoXY(1, PageRows);
  writeDocLine(viewer, viewer.topLine + PageRows - 1);
}

void lineUp(ViewerRecord& viewer) {
  if (atFirstPage(viewer)) return alertTone();
  stepUp(viewer);
}

void lineDown(ViewerRecord& viewer) {
  if (atLastPage(viewer)) return alertTone();
  stepDown(viewer);
}

// Row by row, so that the page is seen to move.
void pageUp(ViewerRecord& viewer) {
  if (atFirstPage(viewer)) return alertTone();
  for (int step = 0; step < PageRows && !atFirstPage(viewer); ++step) {
    stepUp(viewer);
    presentScreen();
  }
}

void pageDown(ViewerRecord& viewer) {
  if (atLastPage(viewer)) return alertTone();
  for (int step = 0; step < PageRows && !atLastPage(viewer); ++step) {
    stepDown(viewer);
    presentScreen();
  }
}

void firstPage(ViewerRecord& viewer) {
  viewer.topLine = 0;
  showPage(viewer);
}

void lastPage(ViewerRecord& viewer) {
  while (!atLastPage(viewer)) ++viewer.topLine;
  showPage(viewer);
}

// The ordinary keys that leave the viewer as F10 does.
bool isLeavingKey(std::int16_t code) { return code == 'q' || code == 'Q' || code == EscapeCode; }

// Acts on one key; false for F10, q and Esc.
bool actOnKey(ViewerRecord& viewer, std::int16_t code, bool extended) {
  if (!extended) {
    if (isLeavingKey(code)) return false;
    alertTone();
    return true;
  }
  switch (code) {
    case ScanUp: lineUp(viewer); break;
    case ScanDown: lineDown(viewer); break;
    case ScanPageUp: pageUp(viewer); break;
    case ScanPageDown: pageDown(viewer); break;
    case ScanHome: firstPage(viewer); break;
    case ScanEnd: lastPage(viewer); break;
    case ScanF10: return false;
    default: alertTone();
  }
  return true;
}

}  // namespace

void viewDocumentation(const Manual& manual) {
  setNormalColour();
  clrScr();
  hideCursor();
  showKeyHelp();
  drawScreenFrame();
  window(3, 3, 78, 22);
  setNormalColour();
  ViewerRecord viewer{manual};
  firstPage(viewer);
  std::int16_t code = 0;
  bool extended = false;
  do {
    extended = readKeyCode(code);
  } while (actOnKey(viewer, code, extended));
  showCursor();
  fullScreenWindow();
  setNormalColour();
}
