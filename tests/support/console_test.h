#pragma once
// Reading the in-memory screen in tests, and the fixture base of every
// test that touches the console: each test starts with a fresh console
// (blank screen, whole-screen window, scripted keys, no presenter, bells
// and tones counted but silent, no pauses) and leaves it so. A hook a test
// installs (a presenter, key source, bell or tone handler) often captures
// the test or its locals; it is removed when the test ends, so the next
// test never calls into a test that is gone, whatever the order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"

// Puts the console, the key source, the presenter, the bell and the sound
// back to their test defaults: every hook of the console removed.
void resetConsoleForTest();

// The screen as text: one row (80 characters, or without trailing blanks),
// all 25 rows, or the whole screen as numbered lines for a failure message.
std::string screenRow(int row);
std::string trimmedRow(int row);
std::vector<std::string> screenRows();
std::string screenDump();

// length characters from (column, row) in screen coordinates.
std::string textAt(int column, int row, int length);
// The attributes of length cells from (column, row).
std::vector<unsigned char> attributesAt(int column, int row, int length);
// The attribute textColor(text) and textBackground(background) give.
unsigned char colourAttribute(int text, int background);
// True when every one of length cells from (column, row) has that attribute.
bool cellsHaveAttribute(int column, int row, int length, unsigned char attribute);

// Fills the screen with c in the current colours, all but the
// bottom-right cell (writing there scrolls the screen, as on DOS), and
// leaves the whole screen as window with the cursor at (1, 1).
void fillScreenWith(char c);

// Key scripts: an extended key's two codes, e.g. extendedKeyCodes(72) for Up.
std::string extendedKeyCodes(int scanCode);

// Fixtures built on it may override SetUp and TearDown freely: the reset
// at the end is in the destructor, so it runs even when a TearDown does
// not call its base's.
class ConsoleTest : public ::testing::Test {
 protected:
  ~ConsoleTest() override { resetConsoleForTest(); }
  void SetUp() override { resetConsoleForTest(); }
};
