#pragma once
// The characters typed at the terminal, put together from its bytes in the
// user's character set (the locale's LC_CTYPE): UTF-8 in a UTF-8 locale,
// plain ASCII in the C locale. A byte that begins no character, or a
// sequence cut short, is a broken character: it gets the alert, and the
// keys after it are read as they come.
#include <cwchar>

struct TypedCharacterDecoder {
  std::mbstate_t state{};
  int bytesTaken = 0;  // of the character begun, 0 between characters
};

struct TypedByteResult {
  enum Step {
    Incomplete,   // the character goes on: feed the next byte
    Character,    // complete: character
    Broken,       // the bytes so far make no character
    BrokenBefore, // the bytes before this one make none; feed this one again,
                  // it may begin a character of its own
  } step = Incomplete;
  char32_t character = 0;
};

// One byte of the input. After any step but Incomplete the decoder stands
// between characters again.
TypedByteResult addTypedByte(TypedCharacterDecoder& decoder, unsigned char byte);

// Gives up the character begun (its bytes were cut short by a key or by
// the end of the wait for them).
void forgetCharacterBegun(TypedCharacterDecoder& decoder);
