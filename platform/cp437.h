#pragma once
// Code page 437, the PC character set every screen cell and every data
// file of the program is written in, and its Unicode glyphs.
#include <cstdint>

// The glyph a cell shows: control codes too have their pictures (1 is a
// smiling face, 27 a left arrow), so no byte ever acts on the terminal.
char32_t cp437Glyph(unsigned char character);
// The character whose glyph that is, or -1 when the set has none.
int cp437Character(char32_t glyph);
