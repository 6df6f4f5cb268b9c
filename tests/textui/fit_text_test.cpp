// Cutting a text to the columns it has: the kept part and the dots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// UTF-8 text is counted and cut by its characters, never inside one.
TEST(FitTextTest, Utf8TextIsCutByItsCharacters) {
  const CutCase cases[] = {
    {"Troms\xC3\xB8",           6, KeepPart::start, "Troms\xC3\xB8"},
    {"\xC3\xB8\xC3\xB8\xC3\xB8\xC3\xB8\xC3\xB8", 4, KeepPart::start, "\xC3\xB8..."},
    {"\xC3\xB8\xC3\xB8\xC3\xB8\xC3\xB8\xC3\xB8", 4, KeepPart::end,   "...\xC3\xB8"},
    {"Z\xC3\xBCrich",           3, KeepPart::start, "..."},
  };
  for (const CutCase& c : cases)
    EXPECT_EQ(cutUtf8ToFit(c.text, c.width, c.keep), c.shown) << c.text << " in " << c.width;
  EXPECT_EQ(utf8Length("Troms\xC3\xB8"), 6u);
  EXPECT_EQ(firstCharacters("Troms\xC3\xB8 (CET)", 6), "Troms\xC3\xB8");
  EXPECT_EQ(firstCharacters("Troms\xC3\xB8", 40), "Troms\xC3\xB8");
}

struct RowsCase {
  const char* text;
  int width;
  std::vector<std::string> rows;
};

const RowsCase RowsCases[] = {
    {"fits in one row", 20, {"fits in one row"}},
    {"", 20, {""}},
    // Broken at the last blank that fits; the blank itself is dropped.
    {"Printer: none found (/dev/usb/lp0 cannot be written and lp is not on the PATH)", 57,
     {"Printer: none found (/dev/usb/lp0 cannot be written and", "lp is not on the PATH)"}},
    {"exactly ten", 11, {"exactly ten"}},
    {"exactly ten", 10, {"exactly", "ten"}},
    // A path longer than the row keeps its end, on a row of its own.
    {"Creating default file in /home/someone/.config/ozek.", 20,
     {"Creating default", "file in", "...one/.config/ozek."}},
};

TEST(FitTextTest, AMessageLongerThanItsRowBreaksAtBlanks) {
  for (const RowsCase& c : RowsCases) EXPECT_EQ(fitRows(c.text, c.width), c.rows) << c.text;
}

}  // namespace
