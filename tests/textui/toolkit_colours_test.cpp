// The four colour schemes on a colour display and in monochrome, and how
// the terminal renderer shows them.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "platform/terminal_parts.h"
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
    setMonochromeDisplay(c.monochrome);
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

namespace {

// What reaches a real terminal: each scheme's colours as the renderer
// hands them to curses, for the three kinds of terminal it tells apart.
// Curses colours: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta,
// 6 cyan, 7 white, and 8 more for the bright ones.
struct RendererCase {
  const char* scheme;
  void (*apply)();
  bool monochrome;
  TerminalColourDepth depth;
  short foreground, background;
  bool bold, blink, reverse;
};

// The progress text of a long calculation: bright white, blinking, on the
// normal background.
void setProgressColour() {
  setNormalColour();
  textColor(White + Blink);
}

constexpr TerminalColourDepth Sixteen = TerminalColourDepth::Sixteen;
constexpr TerminalColourDepth Eight = TerminalColourDepth::Eight;
constexpr TerminalColourDepth NoColours = TerminalColourDepth::None;

const RendererCase RendererCases[] = {
  // scheme      apply               mono   depth      fg  bg  bold   blink  reverse
  {"normal",     setNormalColour,    false, Sixteen,   15, 4,  false, false, false},
  {"normal",     setNormalColour,    false, Eight,      7, 4,  true,  false, false},
  {"normal",     setNormalColour,    false, NoColours,  0, 0,  true,  false, true},
  {"highlight",  setHighlightColour, false, Sixteen,   10, 4,  false, false, false},
  {"highlight",  setHighlightColour, false, Eight,      2, 4,  true,  false, false},
  {"highlight",  setHighlightColour, false, NoColours,  0, 0,  true,  false, true},
  {"inverse",    setInverseColour,   false, Sixteen,    0, 5,  false, false, false},
  {"inverse",    setInverseColour,   false, Eight,      0, 5,  false, false, false},
  {"inverse",    setInverseColour,   false, NoColours,  0, 0,  false, false, true},
  {"progress",   setProgressColour,  false, Sixteen,   15, 4,  false, true,  false},
  {"progress",   setProgressColour,  false, Eight,      7, 4,  true,  true,  false},
  {"progress",   setProgressColour,  false, NoColours,  0, 0,  true,  true,  true},
  // Monochrome keeps the terminal's own colours whatever it has: pair 0,
  // bright text bold, the light background inverse.
  {"normal",     setNormalColour,    true,  Sixteen,    0, 0,  false, false, false},
  {"normal",     setNormalColour,    true,  Eight,      0, 0,  false, false, false},
  {"normal",     setNormalColour,    true,  NoColours,  0, 0,  false, false, false},
  {"highlight",  setHighlightColour, true,  Sixteen,    0, 0,  true,  false, false},
  {"highlight",  setHighlightColour, true,  Eight,      0, 0,  true,  false, false},
  {"highlight",  setHighlightColour, true,  NoColours,  0, 0,  true,  false, false},
  {"inverse",    setInverseColour,   true,  Sixteen,    0, 0,  false, false, true},
  {"inverse",    setInverseColour,   true,  Eight,      0, 0,  false, false, true},
  {"inverse",    setInverseColour,   true,  NoColours,  0, 0,  false, false, true},
  {"progress",   setProgressColour,  true,  Sixteen,    0, 0,  true,  true,  false},
  {"progress",   setProgressColour,  true,  Eight,      0, 0,  true,  true,  false},
  {"progress",   setProgressColour,  true,  NoColours,  0, 0,  true,  true,  false},
};

const char* depthName(TerminalColourDepth depth) {
  switch (depth) {
    case TerminalColourDepth::Sixteen: return "16 colours";
    case TerminalColourDepth::Eight: return "8 colours";
    default: return "no colours";
  }
}

TEST_F(ScreenTest, TheRendererShowsEachSchemeInTheTerminalsColours) {
  for (const RendererCase& c : RendererCases) {
    SCOPED_TRACE(std::string(c.scheme) + (c.monochrome ? " monochrome, " : " colour, ") + depthName(c.depth));
    setMonochromeDisplay(c.monochrome);
    c.apply();
    const TerminalColourDepth shown = displayedColourDepth(c.depth, c.monochrome);
    TerminalCellStyle style = terminalCellStyle(textAttribute(), shown);
    if (shown != NoColours) {
      EXPECT_EQ(style.foreground, c.foreground);
      EXPECT_EQ(style.background, c.background);
    }
    EXPECT_EQ(style.bold, c.bold);
    EXPECT_EQ(style.blink, c.blink);
    EXPECT_EQ(style.reverse, c.reverse);
    if (shown == NoColours) {
      EXPECT_EQ(style.pair, 0);
    }
  }
}

// Where the terminal has colours, every combination of colours has a pair
// of its own, within the pairs the capability needs; pair 0, which the
// terminal defines itself as white on black, only for light grey on black.
TEST(TerminalRenderer, EachCombinationOfColoursHasAPairOfItsOwn) {
  for (auto [depth, pairs] : {std::pair{Sixteen, 128}, std::pair{Eight, 64}}) {
    SCOPED_TRACE(depthName(depth));
    std::map<short, std::pair<short, short>> coloursOfPair;
    for (int attribute = 0; attribute < 128; ++attribute) {
      TerminalCellStyle style = terminalCellStyle(static_cast<unsigned char>(attribute), depth);
      EXPECT_GE(style.pair, 0);
      EXPECT_LT(style.pair, pairs);
      EXPECT_EQ(style.pair == 0, style.foreground == 7 && style.background == 0) << attribute;
      auto [entry, added] = coloursOfPair.try_emplace(style.pair, style.foreground, style.background);
      EXPECT_EQ(entry->second, std::make_pair(style.foreground, style.background)) << "pair " << style.pair;
    }
    EXPECT_EQ(coloursOfPair.size(), static_cast<std::size_t>(pairs));
  }
}

TEST(TerminalRenderer, TakesSixteenColoursOnlyWithThePairsTheyNeed) {
  struct Case {
    int colours, pairs;
    TerminalColourDepth depth;
  };
  const Case cases[] = {
      // colours pairs  depth
      {256,    32767,  Sixteen},
      {16,     128,    Sixteen},
      {16,     127,    Eight},
      {15,     256,    Eight},
      {8,      64,     Eight},
      {8,      63,     NoColours},
      {7,      64,     NoColours},
  };
  for (const Case& c : cases)
    EXPECT_EQ(terminalColourDepth(c.colours, c.pairs), c.depth) << c.colours << " colours, " << c.pairs << " pairs";
}

}  // namespace
