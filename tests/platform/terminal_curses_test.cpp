// Opening curses: the library the program was built with opens with
// every name the terminal files use; one that is missing gives a reason
// naming it (the message ozek then ends with), not a crash. (ozek with
// the library hidden: tests/e2e/curses_missing.sh.)
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal_curses.h"

namespace {

TEST(CursesLibrary, TheBuiltWithLibraryOpensWithEveryName) {
  EXPECT_EQ(openCursesLibrary(cursesLibraryName()), "");
  EXPECT_EQ(std::string(cursesLibraryName()).rfind("libncursesw.so.", 0), 0u);
}

TEST(CursesLibrary, AMissingLibraryIsNamedInTheReason) {
  const std::string reason = openCursesLibrary("libozek-absent-curses.so.6");
  EXPECT_NE(reason.find("libozek-absent-curses.so.6"), std::string::npos) << reason;
}

}  // namespace
