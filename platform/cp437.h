#pragma once
// Code page 437, the PC character set every screen cell and every data
// file of the program is written in, and its Unicode glyphs.
#include <cstdint>
#include <string>
#include <string_view>

// The glyph a cell shows: control codes too have their pictures (1 is a
// smiling face, 27 a left arrow), so no byte ever acts on the terminal.
char32_t cp437Glyph(unsigned char character);
// The character whose glyph that is, or -1 when the set has none.
int cp437Character(char32_t glyph);

// Text between the PC character set and UTF-8 (file names as the user
// typed them, paths shown on the screen). A character the set lacks
// becomes '?'.
std::string cp437ToUtf8(std::string_view text);
std::string utf8ToCp437(std::string_view text);

// UTF-8 one character at a time: the character that begins at text[at]
// (at moved past it), or replacementCharacter for a byte that begins none
// or a sequence cut short (at moved past that byte alone).
inline constexpr char32_t replacementCharacter = 0xFFFD;
char32_t nextUtf8Character(std::string_view text, std::size_t& at);
void appendUtf8(std::string& text, char32_t character);

// For a terminal that takes only ASCII: the lines, corners and shades of
// frames, drawn with the terminal's own line-drawing characters, and the
// nearest ASCII character of every other glyph.
enum class LineGlyph {
  None, Vertical, Horizontal, TopLeft, TopRight, BottomLeft, BottomRight,
  TeeRight, TeeLeft, TeeUp, TeeDown, Cross, Shade, Block,
};
LineGlyph cp437LineGlyph(unsigned char character);
char cp437Ascii(unsigned char character);
