#pragma once
// The fixture for tests of screens built on the toolkit: a fresh console
// (see console_test.h) and the program settings as at a plain start
// (colour display, title shown, empty search path).
#include "shell/program_settings.h"
#include "support/console_test.h"

class ScreenTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    monochromeMode = false;
    skipTitle = false;
    searchPath.clear();
  }
};
