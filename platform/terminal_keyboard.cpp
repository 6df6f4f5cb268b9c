// Reading the terminal's keys and handing them to the console one code at
// a time: an extended key's scan code waits here for the next read.
#include <curses.h>

#include <cerrno>
#include <deque>
#include <iterator>

#include "platform/key_codes.h"
#include "platform/program_end.h"
#include "platform/terminal_parts.h"

namespace {

std::deque<int> pendingCodes;

// How long a character may lag behind an Esc and still make it Alt and
// that character; a digit typed by hand after an Esc (a function key) may
// take longer.
constexpr int AltKeyDelayMs = 30;
constexpr int FunctionKeyDelayMs = 1000;

// The keypad in application mode, as tmux, screen and xterm send it: each
// acts as its ordinary key. Some descriptions name a few of these keys by
// their place on the keypad (xterm's \EOq is "lower left", vt100's \EOq
// "upper left"), which curses would report as End or Home; the sequence is
// what the keypad's digit sends, so it is read as that digit.
struct KeypadKey {
  const char* sequence;
  char32_t character;
};

constexpr KeypadKey KeypadKeys[] = {
    {"\033OM", '\r'}, {"\033Oj", '*'}, {"\033Ok", '+'}, {"\033Ol", ','}, {"\033Om", '-'},
    {"\033On", '.'},  {"\033Oo", '/'}, {"\033OX", '='},
    {"\033Op", '0'},  {"\033Oq", '1'}, {"\033Or", '2'}, {"\033Os", '3'}, {"\033Ot", '4'},
    {"\033Ou", '5'},  {"\033Ov", '6'}, {"\033Ow", '7'}, {"\033Ox", '8'}, {"\033Oy", '9'},
};
// The key codes curses gives these sequences, set when they are defined:
// past every code the terminal's description binds, its own and the ones
// it numbers from KEY_MAX + 1 for the keys it names beyond them (Ctrl-Delete,
// Ctrl-Up), so that none of those reads as a keypad character.
int firstKeypadCode = KEY_MAX + 1;
constexpr int ExtendedCodesLooked = 1024;

int firstUnboundCode() {
  int first = KEY_MAX + 1;
  for (int code = KEY_MAX + 1; code <= KEY_MAX + ExtendedCodesLooked; ++code)
    if (has_key(code)) first = code + 1;
  return first;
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
TerminalInput namedInput(wint_t cursesKey) {
  for (const CursesKeyName& entry : CursesKeyNames)
    if (static_cast<wint_t>(entry.cursesKey) == cursesKey)
      return TerminalInput{TerminalInput::Named, 0, entry.key};
  const wint_t first = static_cast<wint_t>(firstKeypadCode);
  const wint_t keypadIndex = cursesKey - first;
  if (cursesKey >= first && keypadIndex < std::size(KeypadKeys))
    return TerminalInput{TerminalInput::Character, KeypadKeys[keypadIndex].character, NamedKey::Enter};
  return TerminalInput{TerminalInput::Named, 0, NamedKey::Other};
}

// One input; a resize redraws the screen and reads on. Without a wait
// set, a failed read means the terminal is gone: the program ends.
TerminalInput readInput(bool waiting) {
  for (;;) {
    wint_t key = 0;
    errno = 0;
    int kind = get_wch(&key);
    if (kind == ERR) {
      if (waiting) return TerminalInput{};
      if (errno == EINTR) continue;
      endProgram(1);
    }
    if (kind == KEY_CODE_YES) {
      if (key == KEY_RESIZE) {
        redrawTerminalScreen();
        continue;
      }
      return namedInput(key);
    }
    return TerminalInput{TerminalInput::Character, static_cast<char32_t>(key), NamedKey::Enter};
  }
}

TerminalInput readInputWithin(int milliseconds) {
  timeout(milliseconds);
  TerminalInput input = readInput(true);
  timeout(-1);
  return input;
}

// What follows an Esc: a key at once (Alt and that key), else a digit
// within a second (a function key); a later key of another kind comes
// after the lone Esc.
std::vector<int> codesAfterEscape() {
  TerminalInput next = readInputWithin(AltKeyDelayMs);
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

// A sequence the description already binds is bound to the digit instead.
void defineKeypadKeys() {
  firstKeypadCode = firstUnboundCode();
  for (std::size_t i = 0; i < std::size(KeypadKeys); ++i)
    define_key(KeypadKeys[i].sequence, firstKeypadCode + static_cast<int>(i));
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

void forgetPendingTerminalKeys() { pendingCodes.clear(); }
