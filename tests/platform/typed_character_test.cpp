// Typed bytes become characters of the user's character set; a byte that
// makes none is a broken character, and the byte that broke a sequence
// starts the next one.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "platform/typed_character.h"

namespace {

// What a run of bytes gives: each character, "!" for each broken one; a
// byte that broke a sequence is fed again, as the keyboard does.
std::u32string decode(const std::string& bytes) {
  TypedCharacterDecoder decoder;
  std::u32string out;
  for (std::size_t i = 0; i < bytes.size();) {
    TypedByteResult result = addTypedByte(decoder, static_cast<unsigned char>(bytes[i]));
    switch (result.step) {
      case TypedByteResult::Incomplete: ++i; break;
      case TypedByteResult::Character: out += result.character; ++i; break;
      case TypedByteResult::Broken: out += U'!'; ++i; break;
      case TypedByteResult::BrokenBefore: out += U'!'; break;  // the same byte again
    }
  }
  if (decoder.bytesTaken > 0) out += U'…';  // a character begun, cut short at the end
  return out;
}

class TypedCharacters : public ::testing::Test {
 protected:
  void use(const char* locale) { ASSERT_NE(std::setlocale(LC_CTYPE, locale), nullptr) << locale; }
  void TearDown() override { std::setlocale(LC_CTYPE, saved.c_str()); }
  std::string saved = std::setlocale(LC_CTYPE, nullptr);
};

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string characters;
};

const DecodeCase Utf8Cases[] = {
  // name                          bytes                     characters
  {"ascii",                        "ab",                     U"ab"},
  {"e acute",                      "caf\xC3\xA9",            U"café"},
  {"greek alpha",                  "\xCE\xB1",               U"α"},
  {"three-byte euro sign",         "\xE2\x82\xAC",           U"€"},
  {"lone latin-1 byte, then text", "x\xE9yz",                U"x!yz"},
  {"continuation byte alone",      "\xA9q",                  U"!q"},
  {"lead byte broken by escape",   "\xC3\x1B",               U"!\x1B"},
  {"lead byte broken by a lead",   "\xC3\xC3\xA9",           U"!é"},
  {"two bytes of three",           "\xE2\x82",               U"…"},
  {"overlong slash",               "\xC0\xAF/",              U"!!/"},
};

TEST_F(TypedCharacters, Utf8BytesMakeCharactersAndBrokenOnesAreToldApart) {
  use("C.UTF-8");
  for (const DecodeCase& c : Utf8Cases) EXPECT_EQ(decode(c.bytes), c.characters) << c.name;
}

TEST_F(TypedCharacters, InTheCLocaleEveryByteAbove127IsBroken) {
  use("C");
  EXPECT_EQ(decode("caf\xC3\xA9!"), U"caf!!!");
  EXPECT_EQ(decode("\x1B[A"), U"\x1B[A");
}

}  // namespace
