// Reading the terminal's keys and handing them to the console one code at
// a time: an extended key's scan code waits here for the next read.
#include <curses.h>

#include <cerrno>
#include <deque>

#include "platform/key_codes.h"
#include "platform/program_end.h"
#include "platform/terminal_parts.h"

namespace {

std::deque<int> pendingCodes;

// How long a character may lag behind an Esc and still make it Alt and
// that character.
constexpr int AltKeyDelayMs = 30;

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

// An unknown function key (a mouse event, a key without a name of ours)
// reads as Nothing.
TerminalInput namedInput(wint_t cursesKey) {
  for (const CursesKeyName& entry : CursesKeyNames)
    if (static_cast<wint_t>(entry.cursesKey) == cursesKey)
      return TerminalInput{TerminalInput::Named, 0, entry.key};
  return TerminalInput{};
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

TerminalInput readInputSoon() {
  timeout(AltKeyDelayMs);
  TerminalInput input = readInput(true);
  timeout(-1);
  return input;
}

std::vector<int> codesOfNextKey() {
  TerminalInput input = readInput(false);
  if (input.kind == TerminalInput::Character && input.character == EscapeCode)
    return keyCodesAfterEscape(readInputSoon());
  return keyCodesFor(input);
}

}  // namespace

int readTerminalKey() {
  while (pendingCodes.empty())
    for (int code : codesOfNextKey()) pendingCodes.push_back(code);
  int code = pendingCodes.front();
  pendingCodes.pop_front();
  return code;
}

void forgetPendingTerminalKeys() { pendingCodes.clear(); }
