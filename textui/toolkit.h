#pragma once
// The small set of screen operations every screen is built on: colour
// schemes, frames, the two fixed windows, the prompts on the bottom row,
// the number entry field, the key reader, the alert tone and the cursor.
#include <cstdint>

// The monochrome colour schemes in place of the colour ones: the "m"
// switch, or NO_COLOR.
extern bool monochromeMode;

// Colour schemes; each honours monochromeMode.
void setNormalColour();
void setHighlightColour();
void setBrightColour();
void setInverseColour();

// style 0 single lines, 1 double lines, 2 dark-shade blocks; corners at the
// given columns and rows of the current window.
void drawFrame(int style, int left, int top, int right, int bottom);
void fullScreenWindow();
void promptWindow();

void waitForKey();    // "Press any key to continue... " at column 25, row 25
void strikeAnyKey();  // "Strike any key to continue... " on row 25

// Entry field at the cursor; value is offered, then replaced by what is typed.
void readNumber(std::int16_t& value);

// One key: an ordinary character's code, or an extended key's scan code
// with extendedKey set.
extern bool extendedKey;
void readKeyCode(std::int16_t& code);

void alertTone();
void showCursor();
void hideCursor();
