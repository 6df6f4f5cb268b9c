/*
 * Checks, one table or value at a time, how command-line text becomes fields and 16-bit numbers.
 * The functions are called directly, so a failure here points at the parsing itself and not at a
 * converter that uses it. Each table row carries its own input text into the failure message, and
 * the EXPECT checks let the remaining rows run after a mismatch.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/converter_arguments.h"

namespace {

TEST(ConvertIntegerTest, WholeNumbersOnly) {
  struct Case {
    const char* text;
    bool ok;
    std::int16_t value;
  };
  const Case cases[] = {
      // text          ok     value
      {"0",            true,  0},
      {"5748",         true,  5748},
      {"007",          true,  7},
      {"+7",           true,  7},
      {"-7",           true,  -7},
      {"   12",        true,  12},      // leading blanks skipped
      {"\t12",         true,  12},
      {"  -12",        true,  -12},
      {"12   ",        false, 0},       // but a blank after the digits is no number
      {"\t12\t",       false, 0},
      {"+ 7",          false, 0},
      {"32767",        true,  32767},
      {"32768",        true,  32767},   // saturates instead of wrapping
      {"99999",        true,  32767},
      {"-32768",       true,  -32768},
      {"-32769",       true,  -32768},
      {"-99999999999999999999", true, -32768},
      {"99999999999999999999999999", true, 32767},
      {"",             false, 0},
      {"   ",          false, 0},
      {"+",            false, 0},
      {"-",            false, 0},
      {"+-1",          false, 0},
      {"1 2",          false, 0},       // a blank inside
      {"- 1",          false, 0},
      {"12a",          false, 0},
      {"a12",          false, 0},
      {"0x10",         false, 0},
      {"1.5",          false, 0},
      {"\xd7\x90",     false, 0},       // non-ASCII bytes
      {"5748\xc3\xa9", false, 0},
  };
  for (const Case& c : cases) {
    // 99 is the expected value of no row, so it shows whether the output was written. Refused text
    // must set it to 0, not leave it as it was: for "12a" the call returns false and value must go
    // from 99 to 0.
    std::int16_t value = 99;
    EXPECT_EQ(convertInteger(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

// The year takes everything after the second separator, further separators included, so "1/2/3/4"
// leaves "3/4". A missing field is empty, and blanks stay in their field for the number conversion
// to judge.
TEST(SplitDateTextTest, FirstTwoSeparatorsOfAnyKind) {
  struct Case {
    const char* text;
    const char* month;
    const char* day;
    const char* year;
  };
  const Case cases[] = {
      // text          month   day    year
      {"7/15/5748",    "7",    "15",  "5748"},
      {"7-15-5748",    "7",    "15",  "5748"},
      {"7,15,5748",    "7",    "15",  "5748"},
      {"7/15-5748",    "7",    "15",  "5748"},
      {"7/15",         "7",    "15",  ""},
      {"7",            "7",    "",    ""},
      {"",             "",     "",    ""},
      {"/",            "",     "",    ""},
      {"//",           "",     "",    ""},
      {"7//5748",      "7",    "",    "5748"},
      {"7/-1/5784",    "7",    "",    "1/5784"},  // a sign is a separator
      {"1/2/3/4",      "1",    "2",   "3/4"},
      {" 7 / 15 / 5748 ", " 7 ", " 15 ", " 5748 "},
  };
  for (const Case& c : cases) {
    const DateFields fields = splitDateText(c.text);
    EXPECT_EQ(fields.month, c.month) << c.text;
    EXPECT_EQ(fields.day, c.day) << c.text;
    EXPECT_EQ(fields.year, c.year) << c.text;
  }
}

TEST(HeldParameterTest, KeepsAtMost255Characters) {
  EXPECT_EQ(heldParameter("7/15/5748"), "7/15/5748");
  // Exactly 255 characters is the longest text that must come back whole.
  EXPECT_EQ(heldParameter(std::string(255, 'x')), std::string(255, 'x'));
  EXPECT_EQ(heldParameter(std::string(5000, 'x')), std::string(255, 'x'));
}

}  // namespace
