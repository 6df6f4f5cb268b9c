// The terminal's keyboard on a real curses screen whose input is a pipe:
// the bytes a terminal sends become the program's key codes, a byte that
// makes no character gets the code of an unknown key and the keys after it
// arrive, and the sequences bound past the description's own keys are
// numbered past every code the description binds.
#include <curses.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/program_end.h"
#include "platform/terminal_parts.h"

namespace {

// The largest code in the range curses numbers the description's own
// named keys from, found the slow way, by asking for each.
int lastCodeTheDescriptionBinds() {
  int last = 0;
  for (int code = KEY_MAX + 1; code <= KEY_MAX + 1024; ++code)
    if (has_key(code)) last = code;
  return last;
}

// A curses screen of the given terminal type, its output thrown away, its
// input the bytes written to a pipe.
class CursesKeyboard : public ::testing::Test {
 protected:
  void start(const char* terminalType) {
    ASSERT_EQ(::pipe(pipeEnds), 0);
    input = ::fdopen(pipeEnds[0], "r");
    output = std::fopen("/dev/null", "w");
    screen = newterm(terminalType, output, input);
    ASSERT_NE(screen, nullptr) << terminalType;
    set_term(screen);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
  }
  void stop() {
    forgetPendingTerminalKeys();
    if (screen != nullptr) {
      endwin();
      delscreen(screen);
    }
    endInput();
    if (input != nullptr) std::fclose(input);
    if (output != nullptr) std::fclose(output);
    screen = nullptr;
    input = output = nullptr;
  }
  // Every code the bytes give, read until the end of input ends the
  // program (which it must, with status 1).
  std::vector<int> codesOf(const std::string& bytes, const char* terminalType = "xterm-256color") {
    start(terminalType);
    defineKeypadKeys();
    send(bytes);
    endInput();
    std::vector<int> codes;
    try {
      for (;;) codes.push_back(readTerminalKey());
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.status, 1);
    }
    stop();
    return codes;
  }
  void send(const std::string& bytes) {
    ASSERT_EQ(::write(pipeEnds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void endInput() {
    if (pipeEnds[1] >= 0) ::close(pipeEnds[1]);
    pipeEnds[1] = -1;
  }
  void TearDown() override {
    stop();
    std::setlocale(LC_CTYPE, savedLocale.c_str());
  }
  std::string savedLocale = std::setlocale(LC_CTYPE, nullptr);
  int pipeEnds[2] = {-1, -1};
  std::FILE* input = nullptr;
  std::FILE* output = nullptr;
  SCREEN* screen = nullptr;
};

const char* const TerminalTypes[] = {"xterm-256color", "tmux-256color", "screen", "vt100", "linux"};

TEST_F(CursesKeyboard, OurSequencesAreNumberedPastTheDescriptionsKeys) {
  for (const char* type : TerminalTypes) {
    start(type);
    const int last = lastCodeTheDescriptionBinds();
    defineKeypadKeys();
    // The first of them is the keypad's Enter.
    EXPECT_GT(key_defined("\033OM"), last == 0 ? KEY_MAX : last) << type;
    stop();
  }
}

struct TypedCase {
  const char* name;
  std::string bytes;
  std::vector<int> codes;
};

const TypedCase TypedCases[] = {
  // name                              bytes               codes
  {"e acute",                          "\xC3\xA9",         {0x82}},
  {"home as rxvt sends it",            "\x1B[7~",          {0, ScanHome}},
  {"end as rxvt sends it",             "\x1B[8~",          {0, ScanEnd}},
  {"home as PuTTY sends it",           "\x1B[1~",          {0, ScanHome}},
  {"end as PuTTY sends it",            "\x1B[4~",          {0, ScanEnd}},
  {"keypad 7",                         "\x1BOw",           {'7'}},
  {"lone byte 0xE9, then letters",     "\xE9" "ab",        {0, ScanUnknown, 'a', 'b'}},
  {"lead byte cut short by up",        "\xC3\x1BOA",        {0, ScanUnknown, 0, ScanUp}},
  // a letter outside the PC set: an unknown key, named by its mark
  {"euro sign, outside the PC set",    "\xE2\x82\xAC" "x", {typedCharacterMark(0x20AC), 0, ScanUnknown, 'x'}},
  {"Hebrew mem",                       "\xD7\x9E",         {typedCharacterMark(0x5DE), 0, ScanUnknown}},
  {"a combining point, no letter",     "\xD6\xB8",         {0, ScanUnknown}},
  // F1 to F4 as PuTTY sends them by default
  {"F1 as PuTTY sends it",             "\x1B[11~",        {0, ScanF1}},
  {"F2 as PuTTY sends it",             "\x1B[12~",        {0, ScanF2}},
  {"F3 as PuTTY sends it",             "\x1B[13~",        {0, ScanF3}},
  {"F4 as PuTTY sends it",             "\x1B[14~",        {0, ScanF4}},
  // a sequence no key of ours has is one unknown key, never text
  {"down in cursor mode, unbound",     "\x1B[B" "a",      {0, ScanUnknown, 'a'}},
  {"a sequence with parameters",       "\x1B[99;5~" "a",  {0, ScanUnknown, 'a'}},
  {"an unknown SS3 sequence",          "\x1BO~" "a",      {0, ScanUnknown, 'a'}},
  {"a sequence cut by a letter",       "\x1B[12\x7F",     {0, ScanUnknown, BackspaceCode}},
  {"Esc and [ with nothing after",     "\x1B[",           {EscapeCode, '['}},
};

TEST_F(CursesKeyboard, TypedBytesBecomeKeyCodesUnderXterm) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (const TypedCase& c : TypedCases) EXPECT_EQ(codesOf(c.bytes), c.codes) << c.name;
}

// Under TERM=vt100 the F10 of a terminal that sends ESC [ 21 ~ is a
// sequence the description does not know: one unknown key.
TEST_F(CursesKeyboard, AnF10TheDescriptionDoesNotKnowIsOneUnknownKey) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  EXPECT_EQ(codesOf("\x1B[21~x", "vt100"), (std::vector<int>{0, ScanUnknown, 'x'}));
}

TEST_F(CursesKeyboard, InTheCLocaleAUtf8LetterIsTwoUnknownKeysAndTheArrowStillArrives) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  EXPECT_EQ(codesOf("\xC3\xA9\x1BOA"), (std::vector<int>{0, ScanUnknown, 0, ScanUnknown, 0, ScanUp}));
}

TEST_F(CursesKeyboard, OnlyTheEndOfInputEndsTheProgram) {
  EXPECT_EQ(codesOf("q"), std::vector<int>{'q'});
  EXPECT_EQ(codesOf(""), std::vector<int>{});
}

}  // namespace
