#pragma once
// The small set of screen operations every screen is built on: colour
// schemes, frames, the two fixed windows, the prompts on the bottom row,
// the number entry field, the key reader, the alert tone and the cursor.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/console.h"

// Colour schemes; on a monochrome display (monochromeDisplay(): the "m"
// switch, or NO_COLOR) each takes its monochrome colours.
void setNormalColour();
void setHighlightColour();
void setBrightColour();
void setInverseColour();

// The styles of drawFrame; any other style draws double lines.
inline constexpr int singleLineFrame = 0;
inline constexpr int doubleLineFrame = 1;
inline constexpr int shadeFrame = 2;  // dark-shade blocks

// A frame with its corners at the given columns and rows of the current
// window.
void drawFrame(int style, int left, int top, int right, int bottom);
// The double frame round the whole screen above the key row: columns 1 to
// 80, rows 1 to 24 of the full-screen window.
void drawScreenFrame();
// A double frame at frame (screen coordinates, drawn in the current
// window) and the window inside it made current; the window is given
// whole, as some boxes keep a blank column inside the left line.
void openFramedWindow(const WindowRect& frame, const WindowRect& inside);

void fullScreenWindow();
// Runs draw with the whole screen as window, in screen coordinates; the
// window and the cursor are then as they were.
void onWholeScreen(const std::function<void()>& draw);
// The prompt box in the middle of the screen: a double frame from column
// 10, row 8 to column 70, row 13, and the window of columns 12 to 69,
// rows 9 to 12 inside it.
void promptWindow();
// The row of the prompt window that prompts are written on, its last: the
// box scrolls as answers are refused.
inline constexpr int promptBoxRow = 4;
// The prompt box on a cleared screen: the full screen cleared, then
// promptWindow, the cursor at column 1 of promptBoxRow.
void openPromptBox();

void waitForKey();    // "Press any key to continue... " at column 25, row 25
void strikeAnyKey();  // "Strike any key to continue... " on row 25

// Esc at a prompt of the calendar screens and of the manual's printing
// takes the user back to the main menu: the prompt throws BackToMenu,
// which the menu catches; nothing entered at that prompt is kept.
struct BackToMenu {};

// Entry field at the cursor; value is offered, then replaced by what is
// typed. Esc: BackToMenu, value unchanged.
void readNumber(std::int16_t& value);
// A line typed with echo (readLine); Esc: BackToMenu.
std::string readPromptLine(std::size_t maxLength);
// One key press of a prompt that waits for a key; Esc: BackToMenu.
int readPromptKey();

// One key: an ordinary character's code, or an extended key's scan code.
// Returns: whether it is an extended key.
bool readKeyCode(std::int16_t& code);

// Every byte of text drawn as its glyph, a control byte too, so that
// none of them moves the cursor or rings (see writeGlyph).
void writeGlyphs(std::string_view text);

// One key of a key help line: its name, drawn in the highlight colours,
// then what it does, in the normal colours.
struct KeyHelp {
  std::string_view key;
  std::string_view meaning;
};
// The key help line from column, row on; leaves the normal colours set.
void drawKeyHelp(int column, int row, std::span<const KeyHelp> keys);

// The bell, character 7, at the cursor: what a refused key or entry gets.
void writeBell();
// An entry refused: the complaint at the cursor, the bell, a line end.
void refuseEntry(std::string_view complaint);
// A message on as many rows of the current window as it needs, broken at
// its blanks (fit_text.h), each row ended by a line end; it starts on the
// next row when the cursor is not at column 1.
void writeMessage(std::string_view message);
// The same for a message in UTF-8 (one naming a town), shown by its
// characters, control characters as visible marks.
void writeUtf8Message(std::string_view message);
// The two-note tone that some prompts sound for a refused key in place of
// the bell (soundAlert): it never holds up the next key.
void alertTone();
void showCursor();
void hideCursor();
