/*
 * Feeds bytes one at a time to mbrtowc, whose state in the decoder carries a half-read character
 * from call to call.
 */
#include "platform/typed_character.h"

namespace {

constexpr std::size_t Invalid = static_cast<std::size_t>(-1);
constexpr std::size_t Unfinished = static_cast<std::size_t>(-2);

}  // namespace

TypedByteResult addTypedByte(TypedCharacterDecoder& decoder, unsigned char byte) {
  const char c = static_cast<char>(byte);
  wchar_t wide = 0;
  const std::size_t result = std::mbrtowc(&wide, &c, 1, &decoder.state);
  if (result == Unfinished) {
    ++decoder.bytesTaken;
    return {TypedByteResult::Incomplete};
  }
  // Read before the reset below sets the count to 0: it tells a bad first byte from one that cuts
  // short the character begun.
  const bool wasBegun = decoder.bytesTaken > 0;
  // The reset also serves the failed case, after which the C standard leaves the conversion state
  // unspecified.
  forgetCharacterBegun(decoder);
  if (result == Invalid) return {wasBegun ? TypedByteResult::BrokenBefore : TypedByteResult::Broken};
  return {TypedByteResult::Character, static_cast<char32_t>(wide)};
}


void forgetCharacterBegun(TypedCharacterDecoder& decoder) { decoder = TypedCharacterDecoder{}; }
