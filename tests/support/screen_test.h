#pragma once
// The fixture for tests of screens built on the toolkit: a fresh console
// (see console_test.h) and the settings of the toolkit and the file search
// as at a plain start (colour display, empty search path).
#include "platform/file_search.h"
#include "support/console_test.h"
#include "textui/toolkit.h"

class ScreenTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    setMonochromeDisplay(false);
    searchPath.clear();
  }
};
