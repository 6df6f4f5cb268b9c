/*
 * Turns one terminal input into the codes the program reads, using constant tables and keeping no
 * state between calls. keyCodesFor handles characters and named keys by separate paths.
 * keyCodesAfterEscape tries a function key first, then an Alt key, and otherwise puts Esc before
 * whatever keyCodesFor gives. Nothing here reads the terminal, so the caller must already have the
 * input that followed the Esc.
 */
#include "platform/key_codes.h"

#include <cwchar>
#include <cwctype>

#include <array>
#include <string_view>

#include "platform/cp437.h"

namespace {

struct NamedKeyCode {
  NamedKey key;
  int code;      // the character code, or the scan code after a 0
  bool extended;
};

constexpr NamedKeyCode NamedKeyCodes[] = {
    // key                  code            extended
    {NamedKey::Up,          ScanUp,         true },
    {NamedKey::Down,        ScanDown,       true },
    {NamedKey::Left,        ScanLeft,       true },
    {NamedKey::Right,       ScanRight,      true },
    {NamedKey::Home,        ScanHome,       true },
    {NamedKey::End,         ScanEnd,        true },
    {NamedKey::PageUp,      ScanPageUp,     true },
    {NamedKey::PageDown,    ScanPageDown,   true },
    {NamedKey::Insert,      ScanInsert,     true },
    {NamedKey::Delete,      ScanDelete,     true },
    {NamedKey::Enter,       EnterCode,      false},
    {NamedKey::Backspace,   BackspaceCode,  false},
    {NamedKey::F1,          ScanF1,         true },
    {NamedKey::F2,          ScanF2,         true },
    {NamedKey::F3,          ScanF3,         true },
    {NamedKey::F4,          ScanF4,         true },
    {NamedKey::F5,          ScanF5,         true },
    {NamedKey::F6,          ScanF6,         true },
    {NamedKey::F7,          ScanF7,         true },
    {NamedKey::F8,          ScanF8,         true },
    {NamedKey::F9,          ScanF9,         true },
    {NamedKey::F10,         ScanF10,        true },
    {NamedKey::F11,         ScanF11,        true },
    {NamedKey::F12,         ScanF12,        true },
    {NamedKey::Other,       ScanUnknown,    true },
};

// The PC keyboard's rows of letters, each with the scan code of its first
// key; Alt and a letter gives that letter's scan code.
struct LetterRow {
  // The order matters: a letter's position is added to firstScanCode, so e, at position 2 of the
  // first row, gives 16 + 2 = 18.
  std::string_view letters;
  int firstScanCode;
};

constexpr LetterRow LetterRows[] = {
    {"qwertyuiop", 16},
    {"asdfghjkl",  30},
    {"zxcvbnm",    44},
};

// Alt and the digits 1..9, 0, minus and equals: scan codes 120..131.
constexpr std::string_view AltNumberRow = "1234567890-=";
constexpr int AltNumberRowFirstScanCode = 120;

constexpr int DeleteCharacter = 127;
constexpr int LineFeedCharacter = 10;

// A key without a row in the table gives no codes at all, just as no input does, so a new NamedKey
// needs its row here.
std::vector<int> namedKeyCodes(NamedKey key) {
  for (const NamedKeyCode& entry : NamedKeyCodes)
    if (entry.key == key) return entry.extended ? std::vector<int>{0, entry.code} : std::vector<int>{entry.code};
  return {};
}

std::vector<int> characterCodes(char32_t character) {
  // This and the line feed must be tested before the range below 0x80, which would pass them on as
  // 127 and 10.
  if (character == DeleteCharacter) return {BackspaceCode};
  if (character == LineFeedCharacter) return {EnterCode};
  if (character == 0) return {};  // a lone 0 would read as half of an extended key
  if (character < 0x80) return {static_cast<int>(character)};
  int code = cp437Character(character);
  if (code >= 0) return {code};
  // A letter the PC set lacks: an unknown key, which its mark before it
  // names for the readers of text that keep any letter.
  if (std::iswprint(static_cast<wint_t>(character)) && ::wcwidth(static_cast<wchar_t>(character)) == 1)
    return {typedCharacterMark(character), ExtendedKeyLead, ScanUnknown};
  // Reached without a mark by characters that are unprintable or not one column wide, such as a
  // double-width one.
  return {ExtendedKeyLead, ScanUnknown};
}

// Folds A to Z only, whatever the locale; any other character comes back unchanged.
char32_t lowerCase(char32_t character) {
  return (character >= 'A' && character <= 'Z') ? character + ('a' - 'A') : character;
}

}  // namespace

std::vector<int> keyCodesFor(const TerminalInput& input) {
  switch (input.kind) {
    case TerminalInput::Character:
      return characterCodes(input.character);
    case TerminalInput::Named:
      return namedKeyCodes(input.key);
    case TerminalInput::Nothing:
      break;
  }
  return {};
}

int altScanCode(char32_t character) {
  char32_t letter = lowerCase(character);
  for (const LetterRow& row : LetterRows)
    for (std::size_t i = 0; i < row.letters.size(); ++i)
      if (letter == static_cast<char32_t>(row.letters[i])) return row.firstScanCode + static_cast<int>(i);
  for (std::size_t i = 0; i < AltNumberRow.size(); ++i)
    if (character == static_cast<char32_t>(AltNumberRow[i])) return AltNumberRowFirstScanCode + static_cast<int>(i);
  return 0;
}

bool functionKeyAfterEscape(const TerminalInput& next) {
  return next.kind == TerminalInput::Character && next.character >= '0' && next.character <= '9';
}

std::vector<int> keyCodesAfterEscape(const TerminalInput& next) {
  if (next.kind == TerminalInput::Nothing) return {EscapeCode};
  // Tested before altScanCode, whose number row also holds the digits: 1 gives F1 (59) here, not
  // 120. The digit 3 gives 59 + 2 = 61, which is F3; 0 is a case of its own because it sorts
  // before 1 but stands for F10.
  if (functionKeyAfterEscape(next))
    return {ExtendedKeyLead, next.character == '0' ? ScanF10 : ScanF1 + static_cast<int>(next.character - '1')};
  if (next.kind == TerminalInput::Character) {
    int scanCode = altScanCode(next.character);
    if (scanCode != 0) return {0, scanCode};
  }
  // Esc and then Up gives 27, 0, 72; an input without codes, such as character 0, leaves the Esc
  // alone.
  std::vector<int> codes{EscapeCode};
  for (int code : keyCodesFor(next)) codes.push_back(code);
  return codes;
}
