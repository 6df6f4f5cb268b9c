// Terminal keys become the codes the program reads.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/key_codes.h"

namespace {

// The key is only a filler here, as the character is in named(); the first field says which of the
// two counts.
TerminalInput character(char32_t c) { return {TerminalInput::Character, c, NamedKey::Enter}; }
TerminalInput named(NamedKey key) { return {TerminalInput::Named, 0, key}; }
// Stands for no input at all: it gives no codes alone, and after an escape it means that nothing
// followed.
const TerminalInput Nothing{};

using Codes = std::vector<int>;

struct KeyCase {
  const char* name;
  TerminalInput input;
  Codes codes;
};

// A key without a character gives two codes, 0 and then a scan code, as Up gives 0, 72. A NUL
// gives nothing, as a single 0 would look like the first half of such a pair. Characters in code
// page 437 give their byte there, so e acute is 0x82; those outside it, like alef, give 0, 255,
// the same as an unnamed key.
const KeyCase KeyCases[] = {
  // name               input                              codes
  {"letter",            character('a'),                    {'a'}},
  {"space",             character(' '),                    {32}},
  {"carriage return",   character('\r'),                   {13}},
  {"line feed",         character('\n'),                   {13}},
  {"delete character",  character(127),                    {8}},
  {"ctrl-h",            character(8),                      {8}},
  {"tab",               character('\t'),                   {9}},
  {"escape",            character(27),                     {27}},
  {"nul dropped",       character(0),                      {}},
  {"e acute",           character(U'\u00E9'),              {0x82}},
  {"pound sign",        character(U'\u00A3'),              {0x9C}},
  {"hebrew alef",       character(U'\u05D0'),              {0, 255}},
  {"euro sign",         character(U'\u20AC'),              {0, 255}},
  {"unnamed key",       named(NamedKey::Other),            {0, 255}},
  {"enter key",         named(NamedKey::Enter),            {13}},
  {"backspace key",     named(NamedKey::Backspace),        {8}},
  {"up",                named(NamedKey::Up),               {0, 72}},
  {"down",              named(NamedKey::Down),             {0, 80}},
  {"left",              named(NamedKey::Left),             {0, 75}},
  {"right",             named(NamedKey::Right),            {0, 77}},
  {"home",              named(NamedKey::Home),             {0, 71}},
  {"end",               named(NamedKey::End),              {0, 79}},
  {"page up",           named(NamedKey::PageUp),           {0, 73}},
  {"page down",         named(NamedKey::PageDown),         {0, 81}},
  {"insert",            named(NamedKey::Insert),           {0, 82}},
  {"delete",            named(NamedKey::Delete),           {0, 83}},
  {"f1",                named(NamedKey::F1),               {0, 59}},
  {"f5",                named(NamedKey::F5),               {0, 63}},
  {"f10",               named(NamedKey::F10),              {0, 68}},
  {"f12",               named(NamedKey::F12),              {0, 134}},
  {"nothing",           Nothing,                           {}},
};

TEST(KeyCodes, EachTerminalKeyGivesItsCodes) {
  for (const KeyCase& c : KeyCases) EXPECT_EQ(keyCodesFor(c.input), c.codes) << c.name;
}

// The escape itself has already been read; next is what came after it, and codes covers both
// together.
struct EscapeCase {
  const char* name;
  TerminalInput next;
  Codes codes;
};

// Terminals commonly send Alt with a letter as an escape and the letter, so the pair becomes one
// extended key, in either case of the letter. Digits become function keys: 1 gives 59, 9 gives 67,
// and 0 counts as ten and gives 68. Anything else keeps the escape and adds its own codes, so Up
// gives 27, 0, 72 and a NUL adds nothing.
const EscapeCase EscapeCases[] = {
  // name               next                       codes
  {"lone escape",       Nothing,                   {27}},
  {"alt+n",             character('n'),            {0, 49}},
  {"alt+N",             character('N'),            {0, 49}},
  {"alt+q",             character('q'),            {0, 16}},
  {"alt+p",             character('p'),            {0, 25}},
  {"alt+a",             character('a'),            {0, 30}},
  {"alt+l",             character('l'),            {0, 38}},
  {"alt+z",             character('z'),            {0, 44}},
  {"alt+m",             character('m'),            {0, 50}},
  {"escape 1 is f1",    character('1'),            {0, 59}},
  {"escape 9 is f9",    character('9'),            {0, 67}},
  {"escape 0 is f10",   character('0'),            {0, 68}},
  {"alt+=",             character('='),            {0, 131}},
  {"escape, escape",    character(27),             {27, 27}},
  {"escape, enter",     character('\r'),           {27, 13}},
  {"escape, comma",     character(','),            {27, ','}},
  {"escape, up",        named(NamedKey::Up),       {27, 0, 72}},
  {"escape, nul",       character(0),              {27}},
};

TEST(KeyCodes, EscapeAndWhatFollowsIt) {
  // The name is shown on failure, since all cases share one test and a failed one does not stop
  // the rest.
  for (const EscapeCase& c : EscapeCases) EXPECT_EQ(keyCodesAfterEscape(c.next), c.codes) << c.name;
}

// Every Alt letter has a distinct scan code in the PC's letter rows.
TEST(KeyCodes, AltLettersCoverTheAlphabetOnce) {
  std::vector<int> seen;
  for (char32_t letter = 'a'; letter <= 'z'; ++letter) {
    int code = altScanCode(letter);
    // The limits are the codes of q, 16, and m, 50. The range is wider than 26 codes, so it does
    // not prove that the letters differ; the count below does that.
    EXPECT_GE(code, 16) << static_cast<char>(letter);
    EXPECT_LE(code, 50) << static_cast<char>(letter);
    // Counted before the code is added, or every code would find itself.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), code), 0) << static_cast<char>(letter);
    seen.push_back(code);
  }
}

TEST(Cp437, EveryCharacterAbove31HasAGlyphThatMapsBack) {
  // Starts at 32 because the way back is not unique below it: 0 is drawn as a blank, just like 32.
  for (int character = 32; character < 256; ++character) {
    char32_t glyph = cp437Glyph(static_cast<unsigned char>(character));
    EXPECT_GE(glyph, 0x20u) << character;
    // Character 127 has a picture of its own, U+2302, and must not come out as the delete control.
    EXPECT_NE(glyph, 0x7Fu) << character;
    // The round trip also proves that no two of these 224 characters share a glyph.
    EXPECT_EQ(cp437Character(glyph), character) << character;
  }
}

TEST(Cp437, ControlCodesShowAsPicturesNotControls) {
  const std::pair<int, char32_t> pictures[] = {
      {0, U' '}, {1, U'\u263A'}, {7, U'\u2022'}, {10, U'\u25D9'}, {13, U'\u266A'},
      {27, U'\u2190'}, {127, U'\u2302'}, {178, U'\u2593'}, {201, U'\u2554'}, {205, U'\u2550'},
  };
  for (const auto& [character, glyph] : pictures)
    EXPECT_EQ(cp437Glyph(static_cast<unsigned char>(character)), glyph) << character;
  // The table checks only some pictures exactly; this loop makes sure that none of the 32 control
  // codes reaches the terminal as a control.
  for (int character = 0; character < 32; ++character)
    EXPECT_GE(cp437Glyph(static_cast<unsigned char>(character)), 0x20u) << character;
}

// A terminal without UTF-8 gets no byte above 127: every character is a
// line of a frame or a printable ASCII character, ASCII stays itself.
TEST(Cp437, EveryCharacterHasALineOrAnAsciiStandIn) {
  for (int character = 0; character < 256; ++character) {
    const auto c = static_cast<unsigned char>(character);
    // A character with a line glyph is drawn through that, so its ASCII form is not checked.
    if (cp437LineGlyph(c) != LineGlyph::None) continue;
    const char ascii = cp437Ascii(c);
    // With the next check this keeps the result within 32..126. Where char is signed, a byte above
    // 127 is negative and fails here; where it is unsigned, it fails the next one.
    EXPECT_GE(ascii, ' ') << character;
    EXPECT_LT(ascii, 127) << character;
    if (character >= 32 && character < 127) {
      EXPECT_EQ(ascii, character);
    }
  }
}

TEST(Cp437, FramesAndArrowsHaveTheirStandIns) {
  const std::pair<int, LineGlyph> lines[] = {
      {201, LineGlyph::TopLeft},    {187, LineGlyph::TopRight}, {200, LineGlyph::BottomLeft},
      {188, LineGlyph::BottomRight}, {205, LineGlyph::Horizontal}, {186, LineGlyph::Vertical},
      {218, LineGlyph::TopLeft},    {191, LineGlyph::TopRight}, {192, LineGlyph::BottomLeft},
      {217, LineGlyph::BottomRight}, {196, LineGlyph::Horizontal}, {179, LineGlyph::Vertical},
      {178, LineGlyph::Shade},      {195, LineGlyph::TeeRight}, {185, LineGlyph::TeeLeft},
      {202, LineGlyph::TeeUp},      {203, LineGlyph::TeeDown},  {206, LineGlyph::Cross},
  };
  for (const auto& [character, line] : lines)
    EXPECT_EQ(cp437LineGlyph(static_cast<unsigned char>(character)), line) << character;
  // These have no line glyph to fall back on, so a similar character serves: the arrows 24 and 25
  // become ^ and v, e acute loses its accent, and 255 is a blank.
  const std::pair<int, char> ascii[] = {{24, '^'}, {25, 'v'}, {130, 'e'}, {156, 'L'}, {225, 'B'}, {255, ' '}};
  for (const auto& [character, stand] : ascii)
    EXPECT_EQ(cp437Ascii(static_cast<unsigned char>(character)), stand) << character;
}

}  // namespace
