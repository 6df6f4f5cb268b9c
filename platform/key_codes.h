#pragma once
// Keys as the program reads them: an ordinary character is its code page
// 437 code; an extended key is 0 followed by its PC keyboard scan code.
// Here the keys the terminal delivers become those codes; the terminal
// library only tells which key arrived.
#include <vector>

// Scan codes of the extended keys the program knows.
enum ScanCode : int {
  ScanF1 = 59, ScanF2, ScanF3, ScanF4, ScanF5, ScanF6, ScanF7, ScanF8, ScanF9, ScanF10,
  ScanHome = 71, ScanUp = 72, ScanPageUp = 73, ScanLeft = 75, ScanRight = 77,
  ScanEnd = 79, ScanDown = 80, ScanPageDown = 81, ScanInsert = 82, ScanDelete = 83,
  ScanF11 = 133, ScanF12 = 134,
  // A key the program has no code for (Shift-Tab, Ctrl-Up, a character
  // outside code page 437): an extended key that nothing uses, so that it
  // gets the alert of an unknown key wherever it is pressed.
  ScanUnknown = 255,
};

constexpr int ExtendedKeyLead = 0;  // the first code of an extended key
constexpr int EnterCode = 13;
constexpr int BackspaceCode = 8;
constexpr int EscapeCode = 27;

// The terminal's named keys, apart from ordinary characters.
enum class NamedKey {
  Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
  Enter, Backspace,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Other,  // a key of the terminal without a code of ours
};

// One thing read from the terminal: a character (a Unicode code point),
// a named key, or nothing (no key came within the wait).
struct TerminalInput {
  enum Kind { Character, Named, Nothing } kind = Nothing;
  char32_t character = 0;
  NamedKey key = NamedKey::Enter;
};

// A character the PC set lacks travels as an unknown key (0, ScanUnknown)
// with a mark before it: a negative code that names the character. The
// console takes the mark in, so that a reader of text may keep the letter
// (lastTypedCharacter); every other reader sees the unknown key alone.
constexpr int typedCharacterMark(char32_t character) { return -static_cast<int>(character); }

// The codes for one input; empty for character 0 and nothing. A key or a
// character the program has no code for reads as 0 and ScanUnknown; a
// printable character of one column outside the PC set with its mark
// first.
std::vector<int> keyCodesFor(const TerminalInput& input);
// The codes for an Esc followed by next: a digit 1-9 or 0 makes F1-F9 or
// F10 (for terminals that keep the function keys for themselves), a key
// that the PC keyboard has an Alt key of makes Alt and that key, nothing
// makes a lone Esc, anything else Esc and then next on its own.
std::vector<int> keyCodesAfterEscape(const TerminalInput& next);
// Whether next, after an Esc, makes a function key.
bool functionKeyAfterEscape(const TerminalInput& next);
// The PC scan code of Alt with that character, or 0 when there is none.
int altScanCode(char32_t character);
