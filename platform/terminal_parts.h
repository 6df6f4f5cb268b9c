#pragma once
// How the pieces of the terminal library meet: the session starts curses
// and then uses the screen renderer and the keyboard.
void setTerminalUnicode(bool unicode);  // before curses starts: UTF-8 or ASCII only
void setUpTerminalColours();   // after curses has started
// After curses has started: our keypad sequences, numbered from the
// first code past every code the terminal's description binds.
void defineKeypadKeys();
void presentTerminalScreen();  // copies the console's cells and cursor
void redrawTerminalScreen();   // the whole screen anew, after a resize
int readTerminalKey();         // the console's key source
bool terminalKeyWaiting();     // the console's key poll: a key typed, not yet read
void forgetPendingTerminalKeys();
void ringTerminalBell();

// The renderer's mapping of one cell's colour attribute (bits 0-3 text
// colour, 4-6 background, 7 blink) to what it hands curses, on a terminal
// with the given colour capability. Pure, so that tests can check it.
enum class TerminalColourDepth { None, Eight, Sixteen };
struct TerminalCellStyle {
  short pair;        // colour pair; 0 is the terminal's own colours
  short foreground;  // the pair's curses colours (0..7, +8 for the bright
  short background;  // ones where the terminal has 16); 0 and 0 without colours
  bool bold, blink, reverse;
};
TerminalCellStyle terminalCellStyle(unsigned char attribute, TerminalColourDepth depth);
// The capability the renderer uses on a terminal with colours, from the
// number of colours and of colour pairs curses reports.
TerminalColourDepth terminalColourDepth(int colours, int colourPairs);
// The capability a cell is shown with: none on a monochrome display.
TerminalColourDepth displayedColourDepth(TerminalColourDepth terminal, bool monochrome);
