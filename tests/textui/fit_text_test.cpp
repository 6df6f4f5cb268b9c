// Cutting a text to the columns it has: the kept part and the dots.
#include <gtest/gtest.h>

#include "textui/fit_text.h"

namespace {

struct CutCase {
  const char* text;
  int width;
  KeepPart keep;
  const char* shown;
};

const CutCase CutCases[] = {
  // text         width  keep             shown
  {"abcdefghij",  10,    KeepPart::start, "abcdefghij"},  // fits exactly
  {"abcdefghij",  9,     KeepPart::start, "abcdef..."},
  {"abcdefghij",  9,     KeepPart::end,   "...efghij"},
  {"abcdefghij",  4,     KeepPart::end,   "...j"},
  {"abcdefghij",  3,     KeepPart::end,   "..."},
  {"abcdefghij",  2,     KeepPart::start, ".."},
  {"abcdefghij",  0,     KeepPart::start, ""},
  {"abcdefghij",  -5,    KeepPart::end,   ""},
  {"",            0,     KeepPart::end,   ""},
};

TEST(FitTextTest, ATextLongerThanItsRoomKeepsOnePartAndDots) {
  for (const CutCase& c : CutCases)
    EXPECT_EQ(cutToFit(c.text, c.width, c.keep), c.shown) << c.text << " in " << c.width;
}

}  // namespace
