// The four colour schemes on a colour display and in monochrome.
#include <gtest/gtest.h>

#include "support/screen_test.h"
#include "textui/toolkit.h"

namespace {

struct SchemeCase {
  const char* name;
  void (*apply)();
  bool monochrome;
  int text, background;
};

const SchemeCase SchemeCases[] = {
  // scheme        apply                mono   text        background
  {"normal",       setNormalColour,     false, White,      Blue},
  {"highlight",    setHighlightColour,  false, LightGreen, Blue},
  {"bright",       setBrightColour,     false, White,      Blue},
  {"inverse",      setInverseColour,    false, Black,      Magenta},
  {"normal",       setNormalColour,     true,  LightGray,  Black},
  {"highlight",    setHighlightColour,  true,  White,      Black},
  {"bright",       setBrightColour,     true,  White,      Black},
  {"inverse",      setInverseColour,    true,  Black,      LightGray},
};

TEST_F(ScreenTest, EachSchemeSetsItsColoursAndDrawsNothing) {
  for (const SchemeCase& c : SchemeCases) {
    monochromeMode = c.monochrome;
    setTextAttribute(0xFF);
    c.apply();
    EXPECT_EQ(textAttribute(), colourAttribute(c.text, c.background))
        << c.name << (c.monochrome ? " monochrome" : " colour");
  }
  EXPECT_EQ(screenRow(1), std::string(80, ' '));
  EXPECT_TRUE(cellsHaveAttribute(1, 1, 80, LightGray));
}

TEST_F(ScreenTest, WrittenTextTakesTheScheme) {
  setInverseColour();
  writeText("ab");
  setNormalColour();
  writeText("c");
  EXPECT_EQ(attributesAt(1, 1, 3),
            (std::vector<unsigned char>{colourAttribute(Black, Magenta), colourAttribute(Black, Magenta),
                                        colourAttribute(White, Blue)}));
}

}  // namespace
