// Keys from the script and the line editor with echo.
#include <gtest/gtest.h>

#include "support/console_test.h"
#include "support/test_names.h"

namespace {

// The explicit length 4 keeps the zero byte in the string. A zero comes back as a key of its own,
// with the code that follows it (72, the 'H') as the next key.
TEST_F(ConsoleTest, ScriptedKeysArriveInOrderThenRunOut) {
  queueKeys(std::string("a\0H\r", 4));
  EXPECT_EQ(queuedKeyCount(), 4u);
  EXPECT_EQ(readKey(), 'a');
  EXPECT_EQ(readKey(), 0);
  EXPECT_EQ(readKey(), 72);
  EXPECT_EQ(readKey(), 13);
  EXPECT_THROW(readKey(), KeysExhausted);
}

// Where char is signed, "\xe9" is a negative value, so the key must be widened without its sign to
// arrive as 0xE9.
TEST_F(ConsoleTest, HighBytesAreKeyCodesAbove127) {
  queueKeys("\xe9");
  EXPECT_EQ(readKey(), 0xE9);
}

// The second snapshot holds no 'x', since readKey itself echoes nothing.
TEST_F(ConsoleTest, TheScreenIsPresentedBeforeEachKey) {
  std::vector<std::string> seen;
  setPresenter([&] { seen.push_back(trimmedRow(1)); });
  queueKeys("xy");
  writeText("one");
  readKey();
  writeText(" two");
  readKey();
  EXPECT_EQ(seen, (std::vector<std::string>{"one", "one two"}));
}

TEST_F(ConsoleTest, AKeySourceReplacesTheScript) {
  int next = 'A';
  setKeySource([&] { return next++; });
  EXPECT_EQ(readKey(), 'A');
  EXPECT_EQ(readKey(), 'B');
  // An empty function takes the source away. Reading falls back to the script, which holds no keys
  // here.
  setKeySource({});
  EXPECT_THROW(readKey(), KeysExhausted);
}

TEST_F(ConsoleTest, TheBellHandlerRingsForEachBell) {
  int rung = 0;
  setBellHandler([&] { ++rung; });
  writeText("\a\a");
  EXPECT_EQ(rung, 2);
  EXPECT_EQ(bellCount(), 2);
}

struct LineCase {
  const char* name;
  std::string keys;
  std::size_t maxLength;
  std::string line;   // returned
  std::string shown;  // row 3 afterwards, trailing blanks cut
  int bells;
};

// gtest finds this through the namespace of LineCase and uses it to print the parameter in its
// output.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// A zero key swallows the key after it without a bell. In "erase all, more" two backspaces empty
// the line and the third rings. With a limit of 3, the 'd' rings and is dropped, yet Enter still
// ends the line. The literal in "control refused" is split because "\x01b" would be read as one
// hex escape.
const LineCase LineCases[] = {
  // name               keys                             max  returned  shown       bells
  {"plain",             "abc\r",                         255, "abc",    "  > abc",   0},
  {"empty",             "\r",                            255, "",       "  >",       0},
  {"backspace erases",  "abc\b\bX\r",                    255, "aX",     "  > aX",    0},
  {"backspace on none", "\ba\r",                         255, "a",      "  > a",     1},
  {"erase all, more",   "ab\b\b\bc\r",                   255, "c",      "  > c",     1},
  {"extended ignored",  std::string("a\0;\0Kb\r", 7),    255, "ab",     "  > ab",    0},
  {"control refused",   "a\x1b\x01" "b\r",               255, "ab",     "  > ab",    2},
  {"length limit",      "abcd\r",                        3,   "abc",    "  > abc",   1},
  {"high bytes kept",   "\x82\xe9\r",                    255, "\x82\xe9", "  > \x82\xe9", 0},
};

class ReadLine : public ConsoleTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ReadLine, ReturnsTheLineAndEchoes) {
  const LineCase& c = GetParam();
  // Starting in column 3 puts two blanks before the prompt in each expected row.
  gotoXY(3, 3);
  writeText("> ");
  queueKeys(c.keys);
  EXPECT_EQ(readLine(c.maxLength), c.line);
  EXPECT_EQ(trimmedRow(3), c.shown);
  EXPECT_EQ(bellCount(), c.bells);
  EXPECT_EQ(whereX(), 1);  // Enter echoed CR LF
  EXPECT_EQ(whereY(), 4);
  EXPECT_EQ(queuedKeyCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadLine, ::testing::ValuesIn(LineCases),
                         NameOfCase());

TEST_F(ConsoleTest, ReadLineEchoesInTheCurrentColoursAndScrollsAtTheBottom) {
  // With only two rows, the echoed Enter on the bottom one scrolls "hi" up to row 1, colours
  // included, and the cursor stays in row 2.
  window(1, 1, 80, 2);
  gotoXY(1, 2);
  textColor(Yellow);
  queueKeys("hi\r");
  EXPECT_EQ(readLine(), "hi");
  EXPECT_EQ(trimmedRow(1), "hi");
  EXPECT_EQ(cellAt(1, 1).attribute, Yellow);
  EXPECT_EQ(whereY(), 2);
}

// The exception from the key reading passes through readLine, so the unfinished "abc" is not
// returned.
TEST_F(ConsoleTest, ReadLineWithoutEnterRunsOutOfKeys) {
  queueKeys("abc");
  EXPECT_THROW(readLine(), KeysExhausted);
}

}  // namespace
