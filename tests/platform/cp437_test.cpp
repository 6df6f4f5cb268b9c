// Text between the PC character set and UTF-8: every character there and
// back, and what becomes of UTF-8 that is broken or outside the set.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/cp437.h"

namespace {

TEST(Cp437Text, EveryCharacterComesBackFromUtf8) {
  std::string all;
  for (int character = 0; character < 256; ++character) all += static_cast<char>(character);
  const std::string utf8 = cp437ToUtf8(all);
  EXPECT_EQ(utf8.substr(0, 128), all.substr(0, 128));  // ASCII, controls included, stays itself
  EXPECT_EQ(utf8ToCp437(utf8), all);
}

TEST(Cp437Text, Utf8IntoThePcSet) {
  struct Case {
    std::string_view utf8;
    std::string_view cp437;
  };
  const Case cases[] = {
      {"Tel Aviv", "Tel Aviv"},
      {"B\xC3\xA9ziers", "B\x82ziers"},              // é, two bytes
      {"\xE2\x95\x94\xE2\x95\x90", "\xC9\xCD"},       // box corner and line, three bytes
      {"\xCE\xB1\xC3\x9F", "\xE0\xE1"},               // alpha, sharp s
      {"\xD7\x90", "?"},                              // Hebrew alef: not in the set
      {"\xF0\x9F\x98\x80!", "?!"},                    // four bytes, not in the set
      {"\xE9t\xE9", "?t?"},                           // Latin-1 bytes: each begins no sequence
      {"\x80\xBF", "??"},                             // continuation bytes alone
      {"a\xE2\x95", "a??"},                           // cut short at the end: each byte one '?'
      {"\xE2\x95x", "??x"},                           // cut short by ASCII
      {"\xC1\x81", "A"},                              // overlong 'A', printable: the set's 'A'
      {"\xC0\x8A", "?"},                              // overlong line feed: no character of the set
      {"\xEF\xBF\xBD", "?"},                          // the replacement character itself
  };
  for (const Case& c : cases) EXPECT_EQ(utf8ToCp437(c.utf8), c.cp437) << c.utf8;
}

TEST(Cp437Text, Utf8OneCharacterAtATime) {
  struct Case {
    std::string_view text;
    char32_t first;
    std::size_t after;  // where the next character begins
  };
  const Case cases[] = {
      {"a", U'a', 1},
      {"\xC3\xA9", U'\u00E9', 2},
      {"\xE2\x95\x94", U'\u2554', 3},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"\xE9t", replacementCharacter, 1},
      {"\xE2\x95", replacementCharacter, 1},
      {"\xBF", replacementCharacter, 1},
  };
  for (const Case& c : cases) {
    std::size_t at = 0;
    EXPECT_EQ(nextUtf8Character(c.text, at), c.first) << c.text;
    EXPECT_EQ(at, c.after) << c.text;
    if (c.first != replacementCharacter) {
      std::string again;
      appendUtf8(again, c.first);
      EXPECT_EQ(again, c.text);
    }
  }
}

}  // namespace
