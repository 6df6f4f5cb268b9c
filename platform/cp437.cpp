/*
 * Translates single characters and whole strings between code page 437, Unicode and UTF-8, using
 * constant tables and no changing state. One glyph table serves both directions: a byte indexes it
 * to get its glyph, and a glyph is searched for to get its byte. The string conversions join these
 * lookups to the UTF-8 reader and writer, one character at a time. Two further tables serve a
 * terminal limited to ASCII, one giving line shapes and the other the nearest plain character.
 */
#include "platform/cp437.h"

#include <array>
#include <string_view>

namespace {

// Row n holds characters 16n to 16n+15. Character 0 shows as a blank.
constexpr std::array<char32_t, 256> Cp437Glyphs = {
    //           _0      _1      _2      _3      _4      _5      _6      _7      _8      _9      _A      _B      _C      _D      _E      _F
    /* 0_ */ 0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    /* 1_ */ 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    /* 2_ */ 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    /* 3_ */ 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    /* 4_ */ 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    /* 5_ */ 0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    /* 6_ */ 0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    /* 7_ */ 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    /* 8_ */ 0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    /* 9_ */ 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    /* A_ */ 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    /* B_ */ 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    /* C_ */ 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    /* D_ */ 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    /* E_ */ 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    /* F_ */ 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,};

// Characters 176 to 223: shades, the single and double box lines, blocks.
// TeeRight is a vertical line with a branch to the right (as in 195).
constexpr std::array<LineGlyph, 48> BoxLines = [] {
  using enum LineGlyph;
  // Single, double and mixed lines share one shape: 179 and 186 are both Vertical. Two source
  // lines make up one row of sixteen.
  return std::array<LineGlyph, 48>{
      //  _0       _1          _2          _3          _4          _5          _6          _7
      //  _8       _9          _A          _B          _C          _D          _E          _F
      /* B_ */ Shade, Shade, Shade, Vertical, TeeLeft, TeeLeft, TeeLeft, TopRight,
               TopRight, TeeLeft, Vertical, TopRight, BottomRight, BottomRight, BottomRight, TopRight,
      /* C_ */ BottomLeft, TeeUp, TeeDown, TeeRight, Horizontal, Cross, TeeRight, TeeRight,
               BottomLeft, TopLeft, TeeUp, TeeDown, TeeRight, Horizontal, Cross, TeeUp,
      /* D_ */ TeeUp, TeeDown, TeeDown, BottomLeft, BottomLeft, TopLeft, TopLeft, Cross,
               Cross, BottomRight, TopLeft, Block, Block, Block, Block, Block,
  };
}();
// The character at index 0 of BoxLines; its 48 entries then end at 223, so the two must change
// together.
constexpr int FirstBoxCharacter = 176;

// The nearest ASCII of each glyph outside ASCII (the box characters are
// drawn as lines and stand here only as '+').
constexpr std::string_view AsciiOfControls = " oo*****oo******><|!PS-|^v><L-^v";
// Eight rows of sixteen, joined into one string and indexed by character minus 128. Character 0xE1
// is entry 97, 'B'. A row one character short would shift every entry after it.
constexpr std::string_view AsciiOfUpperHalf =
    "CueaaaaceeeiiiAA" "EaAooouuyOUcLYPf" "aiounNao?--%%!<>"
    "###|++++++|+++++" "++++-++++++++-++" "+++++++++++#####"
    "aBGpSsutFTOd8fen" "=+><()/~o..vn2# ";

// The bytes of the UTF-8 sequence a byte above ASCII begins; 1 for a
// continuation byte, which begins none.
std::size_t sequenceLength(unsigned char lead) {
  // The highest bound is tested first, because a lead such as 0xF0 passes the lower tests too.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

LineGlyph cp437LineGlyph(unsigned char character) {
  // The range check keeps the subtraction within the table: 196 gives entry 20, Horizontal, while
  // 224 is already past the end.
  if (character < FirstBoxCharacter || character >= FirstBoxCharacter + BoxLines.size()) return LineGlyph::None;
  return BoxLines[character - FirstBoxCharacter];
}

char cp437Ascii(unsigned char character) {
  if (character < 0x20) return AsciiOfControls[character];
  // This has to come before the ASCII test below, which would hand 0x7F back as the control code
  // it is.
  if (character == 0x7F) return '^';
  if (character < 0x80) return static_cast<char>(character);
  return AsciiOfUpperHalf[character - 0x80];
}

char32_t cp437Glyph(unsigned char character) { return Cp437Glyphs[character]; }

int cp437Character(char32_t glyph) {
  if (glyph >= 0x20 && glyph < 0x7F) return static_cast<int>(glyph);
  // The search starts at 0x7F, so the result is never a control code, and the pictures of
  // characters 1 to 31 give -1. Glyph 0x00E9 is found at 130.
  for (int character = 0x7F; character < 0x100; ++character)
    if (Cp437Glyphs[character] == glyph) return character;
  return -1;
}

std::string cp437ToUtf8(std::string_view text) {
  std::string utf8;
  for (char c : text) {
    // Where char is signed, a byte such as 0x82 would be negative and pass for ASCII in the test
    // below.
    const auto byte = static_cast<unsigned char>(c);
    // Going round the table below 0x80 keeps a newline a newline; its table entry is a picture.
    appendUtf8(utf8, byte < 0x80 ? byte : cp437Glyph(byte));  // ASCII stays itself
  }
  return utf8;
}

// The caller must pass a position inside the text, since the first byte is read unchecked. The
// position always advances, so a loop over the text ends.
char32_t nextUtf8Character(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  const std::size_t length = sequenceLength(lead);
  // Keeps the lead byte's payload bits: for length 3 the mask is 0x0F, so 0xE2 leaves 2. Following
  // bytes 0x82 and 0xAC then add six bits each, giving 0x20AC.
  char32_t character = lead & (0x7F >> length);
  // Settled before the loop, so that no byte past the end of the text is read.
  bool whole = length > 1 && at + length <= text.size();
  for (std::size_t k = 1; whole && k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    whole = (next & 0xC0) == 0x80;
    character = (character << 6) | (next & 0x3F);
  }
  // After a broken sequence only the lead is skipped, so 0xE2 followed by 'A' gives one
  // replacement and then the 'A'.
  at += whole ? length : 1;
  return whole ? character : replacementCharacter;
}

// The bounds are what 7, 11 and 16 payload bits can hold, so each character takes its shortest
// form: 0xE9 becomes 0xC3 0xA9.
void appendUtf8(std::string& text, char32_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
  } else if (character < 0x800) {
    text += static_cast<char>(0xC0 | (character >> 6));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    text += static_cast<char>(0xE0 | (character >> 12));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (character >> 18));
    text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  }
}

std::string utf8ToCp437(std::string_view text) {
  std::string cp437;
  for (std::size_t i = 0; i < text.size();) {
    // Copied without a lookup, since cp437Character would return -1 for control codes and they
    // would turn into '?'.
    if (static_cast<unsigned char>(text[i]) < 0x80) {  // ASCII stays itself
      cp437 += text[i++];
      continue;
    }
    // A sequence cut short, or a byte that begins none, is one '?'.
    const int character = cp437Character(nextUtf8Character(text, i));
    // The replacement character is not in the glyph table, so broken input arrives here as -1 as
    // well. The sign is tested before the cast, as a char from the upper half may itself be
    // negative.
    cp437 += character >= 0 ? static_cast<char>(character) : '?';
  }
  return cp437;
}
