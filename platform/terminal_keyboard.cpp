// Reading the terminal's keys and handing them to the console one code at
// a time: an extended key's scan code waits here for the next read.

#include <cerrno>
#include <deque>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/key_codes.h"
#include "platform/program_end.h"
#include "platform/terminal_parts.h"
#include "platform/typed_character.h"
// Last: from here on the curses names mean the loaded library's.
#include "platform/terminal_curses.h"

namespace {

std::deque<int> pendingCodes;

// How long a character may lag behind an Esc and still make it Alt and
// that character; a digit typed by hand after an Esc (a function key) may
// take longer.
constexpr int AltKeyDelayMs = 30;
constexpr int FunctionKeyDelayMs = 1000;

// Sequences read as keys of ours whatever the terminal's description says.
// The keypad in application mode, as tmux, screen and xterm send it: each
// acts as its ordinary key. Some descriptions name a few of these keys by
// their place on the keypad (xterm's \EOq is "lower left", vt100's \EOq
// "upper left"), which curses would report as End or Home; the sequence is
// what the keypad's digit sends, so it is read as that digit. Home and End
// as PuTTY and rxvt send them, which other descriptions leave unbound or
// give to Find and Select, and PuTTY's F1 to F4.
struct BoundSequence {
  const char* sequence;
  TerminalInput input;
};

constexpr TerminalInput keypadCharacter(char32_t character) {
  return TerminalInput{TerminalInput::Character, character, NamedKey::Enter};
}
constexpr TerminalInput namedKey(NamedKey key) { return TerminalInput{TerminalInput::Named, 0, key}; }

constexpr BoundSequence BoundSequences[] = {
    {"\033OM", keypadCharacter('\r')}, {"\033Oj", keypadCharacter('*')},
    {"\033Ok", keypadCharacter('+')},  {"\033Ol", keypadCharacter(',')},
    {"\033Om", keypadCharacter('-')},  {"\033On", keypadCharacter('.')},
    {"\033Oo", keypadCharacter('/')},  {"\033OX", keypadCharacter('=')},
    {"\033Op", keypadCharacter('0')},  {"\033Oq", keypadCharacter('1')},
    {"\033Or", keypadCharacter('2')},  {"\033Os", keypadCharacter('3')},
    {"\033Ot", keypadCharacter('4')},  {"\033Ou", keypadCharacter('5')},
    {"\033Ov", keypadCharacter('6')},  {"\033Ow", keypadCharacter('7')},
    {"\033Ox", keypadCharacter('8')},  {"\033Oy", keypadCharacter('9')},
    {"\033[1~", namedKey(NamedKey::Home)}, {"\033[4~", namedKey(NamedKey::End)},
    {"\033[7~", namedKey(NamedKey::Home)}, {"\033[8~", namedKey(NamedKey::End)},
    // F1 to F4 as PuTTY sends them by default, also under TERM=xterm.
    {"\033[11~", namedKey(NamedKey::F1)}, {"\033[12~", namedKey(NamedKey::F2)},
    {"\033[13~", namedKey(NamedKey::F3)}, {"\033[14~", namedKey(NamedKey::F4)},
};
// The key codes curses gives these sequences, set when they are defined:
// past every code the terminal's description binds, its own and the ones
// it numbers from KEY_MAX for the keys it names beyond them (Ctrl-Delete,
// Ctrl-Up), so that none of those reads as one of ours. Curses numbers
// those by the description's extended strings, KEY_MAX for the first, so
// no code it binds reaches KEY_MAX + their count.
int firstBoundSequenceCode = KEY_MAX + 1;

int firstUnboundCode() {
  const int extendedStrings = cur_term != nullptr ? cur_term->type.ext_Strings : 0;
  return KEY_MAX + extendedStrings + 1;
}

struct CursesKeyName {
  int cursesKey;
  NamedKey key;
};

constexpr CursesKeyName CursesKeyNames[] = {
    {KEY_UP,        NamedKey::Up},       {KEY_DOWN,  NamedKey::Down},
    {KEY_LEFT,      NamedKey::Left},     {KEY_RIGHT, NamedKey::Right},
    {KEY_HOME,      NamedKey::Home},     {KEY_A1,    NamedKey::Home},
    {KEY_END,       NamedKey::End},      {KEY_C1,    NamedKey::End},
    {KEY_PPAGE,     NamedKey::PageUp},   {KEY_A3,    NamedKey::PageUp},
    {KEY_NPAGE,     NamedKey::PageDown}, {KEY_C3,    NamedKey::PageDown},
    {KEY_IC,        NamedKey::Insert},   {KEY_DC,    NamedKey::Delete},
    {KEY_ENTER,     NamedKey::Enter},    {KEY_BACKSPACE, NamedKey::Backspace},
    {KEY_F(1),      NamedKey::F1},       {KEY_F(2),  NamedKey::F2},
    {KEY_F(3),      NamedKey::F3},       {KEY_F(4),  NamedKey::F4},
    {KEY_F(5),      NamedKey::F5},       {KEY_F(6),  NamedKey::F6},
    {KEY_F(7),      NamedKey::F7},       {KEY_F(8),  NamedKey::F8},
    {KEY_F(9),      NamedKey::F9},       {KEY_F(10), NamedKey::F10},
    {KEY_F(11),     NamedKey::F11},      {KEY_F(12), NamedKey::F12},
};

// A function key without a name of ours (Shift-F10, Ctrl-Up, Shift-Tab)
// reads as Other.
TerminalInput namedInput(int cursesKey) {
  for (const CursesKeyName& entry : CursesKeyNames)
    if (entry.cursesKey == cursesKey) return namedKey(entry.key);
  const int index = cursesKey - firstBoundSequenceCode;
  if (index >= 0 && index < static_cast<int>(std::size(BoundSequences))) return BoundSequences[index].input;
  return namedKey(NamedKey::Other);
}

// What curses last gave that is to be read again: a byte that cut a
// character short, or a key that did; ERR when there is none.
struct HeldInput {
  int key = ERR;
  TypedCharacterDecoder decoder;
  int waitMs = -1;  // the wait in force, -1 for none
};

HeldInput held;

// The bytes of one character come together; a short wait is enough.
constexpr int CharacterBytesDelayMs = 50;

void setWait(int milliseconds) {
  held.waitMs = milliseconds;
  timeout(milliseconds);
}

// A byte or a key code from curses, the one held back first; ERR when none
// came within the wait or the read failed.
int nextCursesKey() {
  if (held.key == ERR) return wgetch(stdscr);
  const int key = held.key;
  held.key = ERR;
  return key;
}

bool isByte(int key) { return key >= 0 && key <= 0xFF; }

TerminalInput brokenCharacter() { return namedKey(NamedKey::Other); }

// The character that byte begins, its other bytes read as they come. A key
// or the end of the wait cuts it short; a byte that breaks it is read
// again as the start of the next character.
TerminalInput typedCharacter(int byte) {
  TypedByteResult result = addTypedByte(held.decoder, static_cast<unsigned char>(byte));
  while (result.step == TypedByteResult::Incomplete) {
    const int wait = held.waitMs;
    timeout(CharacterBytesDelayMs);
    byte = nextCursesKey();
    timeout(wait);
    if (!isByte(byte)) {
      forgetCharacterBegun(held.decoder);
      held.key = byte;
      return brokenCharacter();
    }
    result = addTypedByte(held.decoder, static_cast<unsigned char>(byte));
  }
  if (result.step == TypedByteResult::BrokenBefore) held.key = byte;
  if (result.step != TypedByteResult::Character) return brokenCharacter();
  return TerminalInput{TerminalInput::Character, result.character, NamedKey::Enter};
}

// One input; a resize redraws the screen and reads on. Without a wait
// set, a failed read means the terminal is gone: the program ends. A byte
// that is no character of the user's set is a key without a code of ours.
TerminalInput readInput(bool waiting) {
  for (;;) {
    errno = 0;
    const int key = nextCursesKey();
    if (key == ERR) {
      if (waiting) return TerminalInput{};
      if (errno == EINTR) continue;
      endProgram(1);
    }
    if (key == KEY_RESIZE) {
      redrawTerminalScreen();
      continue;
    }
    return isByte(key) ? typedCharacter(key) : namedInput(key);
  }
}

TerminalInput readInputWithin(int milliseconds) {
  setWait(milliseconds);
  TerminalInput input = readInput(true);
  setWait(-1);
  return input;
}

bool isCharacter(const TerminalInput& input, char32_t low, char32_t high) {
  return input.kind == TerminalInput::Character && input.character >= low && input.character <= high;
}

// The rest of a control sequence the terminal's description does not
// bind, after its Esc and its "[" (CSI) or "O" (SS3), all of which came
// at once: parameter and intermediate bytes, then one final byte. The
// sequence is one key without a code of ours, never text. Returns
// nothing when no byte follows the "[" or "O" at once (Alt and that key).
std::optional<std::vector<int>> unknownSequenceCodes(char32_t introducer) {
  const std::vector<int> unknown{ExtendedKeyLead, ScanUnknown};
  for (bool first = true;; first = false) {
    const TerminalInput next = readInputWithin(CharacterBytesDelayMs);
    if (next.kind == TerminalInput::Nothing) {
      if (first) return std::nullopt;
      return unknown;  // cut short
    }
    if (isCharacter(next, 0x40, 0x7E)) return unknown;  // the final byte
    if (introducer == '[' && isCharacter(next, 0x20, 0x3F)) continue;
    // No byte of a sequence: the sequence ends before it.
    std::vector<int> codes = unknown;
    for (int code : keyCodesFor(next)) codes.push_back(code);
    return codes;
  }
}

// What follows an Esc: a key at once (Alt and that key, or the rest of a
// control sequence no key of ours has), else a digit within a second (a
// function key); a later key of another kind comes after the lone Esc.
std::vector<int> codesAfterEscape() {
  TerminalInput next = readInputWithin(AltKeyDelayMs);
  if (isCharacter(next, '[', '[') || isCharacter(next, 'O', 'O'))
    if (std::optional<std::vector<int>> codes = unknownSequenceCodes(next.character)) return *codes;
  if (next.kind == TerminalInput::Nothing) {
    next = readInputWithin(FunctionKeyDelayMs);
    if (next.kind != TerminalInput::Nothing && !functionKeyAfterEscape(next)) {
      std::vector<int> codes{EscapeCode};
      for (int code : keyCodesFor(next)) codes.push_back(code);
      return codes;
    }
  }
  return keyCodesAfterEscape(next);
}

std::vector<int> codesOfNextKey() {
  TerminalInput input = readInput(false);
  if (input.kind == TerminalInput::Character && input.character == EscapeCode) return codesAfterEscape();
  return keyCodesFor(input);
}

}  // namespace

// A sequence the description already binds is bound to our key instead.
void defineKeypadKeys() {
  firstBoundSequenceCode = firstUnboundCode();
  for (std::size_t i = 0; i < std::size(BoundSequences); ++i)
    define_key(BoundSequences[i].sequence, firstBoundSequenceCode + static_cast<int>(i));
}

int readTerminalKey() {
  while (pendingCodes.empty())
    for (int code : codesOfNextKey()) pendingCodes.push_back(code);
  int code = pendingCodes.front();
  pendingCodes.pop_front();
  return code;
}

// A key typed is taken in now (with what follows an Esc) and kept for
// readTerminalKey.
bool terminalKeyWaiting() {
  if (!pendingCodes.empty()) return true;
  TerminalInput input = readInputWithin(0);
  if (input.kind == TerminalInput::Nothing) return false;
  const bool escape = input.kind == TerminalInput::Character && input.character == EscapeCode;
  for (int code : escape ? codesAfterEscape() : keyCodesFor(input)) pendingCodes.push_back(code);
  return !pendingCodes.empty();
}

void forgetPendingTerminalKeys() {
  pendingCodes.clear();
  held = HeldInput{};
}
