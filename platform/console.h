#pragma once
// The text console: an in-memory 80x25 screen of character cells, each a
// code page 437 character and a colour attribute, with a current window
// and a cursor, written the way the DOS console is written. Everything the
// program shows goes through here; the terminal renderer only copies this
// screen to the real terminal, and tests read the very cells a user sees.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

constexpr int ScreenColumns = 80;
constexpr int ScreenRows = 25;

// The 16 text colours; backgrounds use 0..7. Adding Blink to a text
// colour makes it blink.
enum TextColour : int {
  Black, Blue, Green, Cyan, Red, Magenta, Brown, LightGray,
  DarkGray, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White,
  Blink = 128
};

// A cell's attribute: bits 0-3 text colour, bits 4-6 background, bit 7 blink.
// A cell may instead show a letter the PC set lacks (a Hebrew letter
// typed in a heading): wide holds it, character is then '?', which is
// what a terminal that shows only ASCII draws and what rowText gives.
struct ScreenCell {
  unsigned char character = ' ';
  unsigned char attribute = LightGray;
  char32_t wide = 0;
};

// Colours used by everything written after the call.
void textColor(int colour);       // 0..15, plus Blink
void textBackground(int colour);  // 0..7
unsigned char textAttribute();
void setTextAttribute(unsigned char attribute);

// The current window, in screen coordinates (columns 1..80, rows 1..25).
// The cursor goes to the window's top-left corner. A rectangle that does
// not fit the screen is ignored.
void window(int left, int top, int right, int bottom);
struct WindowRect { int left, top, right, bottom; };
WindowRect currentWindow();

// Cursor, relative to the current window; positions outside it are ignored.
void gotoXY(int column, int row);
int whereX();
int whereY();

void clrScr();   // the window in the current colours; cursor to (1, 1)
void clrEol();   // from the cursor to the window's right edge
void insLine();  // blank line at the cursor's row; rows below move down
void delLine();  // removes the cursor's row; rows below move up

// Writing at the cursor, wrapping at the window's right edge and scrolling
// at its last row. Carriage return, line feed, backspace and bell (7: a
// beep, nothing drawn) act as on the DOS console; every other byte is drawn
// as its code page 437 glyph.
void writeChar(char c);
void writeText(std::string_view text);
// Draws the byte as its glyph whatever it is, a control byte too (a
// note's text, say, shown as it is stored).
void writeGlyph(unsigned char glyph);
void writeInt(long value, int width = 0);  // right-aligned in width columns
// UTF-8 text drawn character by character: a character of the PC set as
// its glyph, any other as itself (a wide cell); a control character or a
// byte that is not UTF-8 as '?'. Nothing moves the cursor but the writing.
void writeUtf8(std::string_view text);
// The same for a name read from a file (a town's): a control character
// is drawn as its glyph, a visible mark that moves nothing (BEL as a dot,
// BS as a square), instead of '?'.
void writeUtf8Marked(std::string_view text);
void writeLine(std::string_view text = {});  // the text, then CR LF

// Keys: each call gives one code, an ordinary character or, for an
// extended key, 0 and then its scan code on the next call.
int readKey();
// A line typed with echo at the cursor, Backspace erasing; Enter ends it
// (the CR LF is echoed). At most maxLength characters are accepted. The
// echo keeps to the cursor's row, up to the window's last column but one:
// a longer line scrolls, its end in view.
std::string readLine(std::size_t maxLength = 255);
// The same, but Esc ends the reading without a line: nothing (and no line
// end echoed); what was typed stays on the screen.
std::optional<std::string> readLineUnlessEscape(std::size_t maxLength = 255);
// The same again, for text that keeps any letter the terminal sends (a
// heading): the line in UTF-8, the PC set's characters and the others
// alike, at most maxCharacters of them.
std::optional<std::string> readTextLineUnlessEscape(std::size_t maxCharacters = 255);
// The letter the PC set lacks that the unknown key just read stood for;
// 0 when that key was no such letter (key_codes.h, typedCharacterMark).
char32_t lastTypedCharacter();

// The screen itself, in screen coordinates, for the renderer and tests.
ScreenCell cellAt(int column, int row);
const ScreenCell* rowCells(int row);  // the 80 cells of a row (1..25), for the renderer
std::string rowText(int row);  // the 80 characters of a screen row
bool cursorVisible();
void setCursorVisible(bool visible);

// The display the screen is shown on: in colour, or monochrome, where
// text keeps the terminal's own colours and only normal, bright and
// inverse (a light background) text are told apart.
void setMonochromeDisplay(bool monochrome);
bool monochromeDisplay();

// Blank screen in light grey on black, a colour display, the whole screen
// as window, cursor shown at (1, 1), no keys queued, no bells counted: the
// state at program start. The key source, presenter and bell handler stay
// as they are.
void resetConsole();

// Where keys come from: the terminal's keyboard in the program, a script
// in tests. The default source (and an empty one) is the script.
using KeySource = std::function<int()>;
void setKeySource(KeySource source);
// Whether a key has been pressed that readKey would give at once, asked
// without waiting: the terminal through the poll it installs, otherwise
// the script (whether it holds a key).
using KeyPoll = std::function<bool()>;
void setKeyPoll(KeyPoll poll);
bool keyWaiting();

// Tests: queue a letter the PC set lacks, as the terminal sends it.
void queueTypedCharacter(char32_t character);
// Tests: queue key codes (an extended key as "\0" and its scan code). When
// a test's script runs out, reading a key throws KeysExhausted, so a test
// never waits for a key nobody sends.
struct KeysExhausted {};
void queueKeys(std::string_view codes);
std::size_t queuedKeyCount();

// The bell (character 7 written, or Ctrl-G echoed): rings through the
// handler; the default only counts.
using BellHandler = std::function<void()>;
void setBellHandler(BellHandler handler);
int bellCount();

// Shows what was written so far (the terminal renderer hooks in here); the
// console calls it before each key is read.
using Presenter = std::function<void()>;
void setPresenter(Presenter presenter);
void presentScreen();
