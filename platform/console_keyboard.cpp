// The console's keyboard: where keys come from (the terminal, or a test's
// script), the line editor with echo, and showing the screen before each
// key is read.
#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/console_parts.h"
#include "platform/cp437.h"
#include "platform/key_codes.h"

namespace {

struct KeyboardRecord {
  KeySource source;          // empty: the script
  KeyPoll poll;              // empty: the script
  std::deque<int> script;
  Presenter presenter;
  char32_t typedCharacter = 0;  // what the unknown key being read stands for
};

KeyboardRecord keyboard;

constexpr int FirstPrintable = 32;

int nextScriptedKey() {
  if (keyboard.script.empty()) throw KeysExhausted{};
  int code = keyboard.script.front();
  keyboard.script.pop_front();
  return code;
}

void eraseLastEchoed() { writeText("\b \b"); }

// Where a line is echoed: from the column the cursor stood at to the
// window's last column but one (a character in the last would move the
// cursor to the next row), on the cursor's row. A longer line scrolls:
// the field shows its end.
struct EchoField {
  int column = 1;
  int row = 1;
  std::size_t width = 1;
};

EchoField fieldAtCursor() {
  const WindowRect window = currentWindow();
  const int columns = window.right - window.left + 1;
  return {whereX(), whereY(), static_cast<std::size_t>(std::max(1, columns - whereX()))};
}

// Draws the end of line that fits the field, the rest of the row cleared.
void showFieldEnd(const EchoField& field, const std::string& line) {
  gotoXY(field.column, field.row);
  const std::size_t shown = std::min(line.size(), field.width);
  writeText(std::string_view(line).substr(line.size() - shown));
  clrEol();
}

// A line with echo until Enter; Esc gives nothing when it may end the line
// and is refused like any control character otherwise.
std::optional<std::string> readEchoedLine(std::size_t maxLength, bool escapeEnds) {
  const EchoField field = fieldAtCursor();
  std::string line;
  for (;;) {
    int key = readKey();
    if (key == EnterCode) break;
    if (key == EscapeCode && escapeEnds) return std::nullopt;
    if (key == ExtendedKeyLead) {
      // No editing key of ours; a character the screen has no glyph for
      // is refused like a control character.
      if (readKey() == ScanUnknown) writeChar('\a');
    } else if (key == BackspaceCode) {
      if (line.empty()) {
        writeChar('\a');
      } else {
        line.pop_back();
        if (line.size() >= field.width) showFieldEnd(field, line); else eraseLastEchoed();
      }
    } else if (key < FirstPrintable || line.size() >= maxLength) {
      writeChar('\a');
    } else {
      line += static_cast<char>(key);
      if (line.size() > field.width) showFieldEnd(field, line); else writeChar(static_cast<char>(key));
    }
  }
  writeText("\r\n");
  return line;
}

}  // namespace

namespace {

int nextCode() { return keyboard.source ? keyboard.source() : nextScriptedKey(); }

}  // namespace

// A mark names the letter of the unknown key that follows it; any other
// extended key begun forgets the letter.
int readKey() {
  presentScreen();
  int code = nextCode();
  if (code < 0) {
    keyboard.typedCharacter = static_cast<char32_t>(-code);
    return nextCode();
  }
  if (code == ExtendedKeyLead) keyboard.typedCharacter = 0;
  return code;
}

char32_t lastTypedCharacter() { return keyboard.typedCharacter; }

void queueTypedCharacter(char32_t character) {
  keyboard.script.push_back(typedCharacterMark(character));
  keyboard.script.push_back(ExtendedKeyLead);
  keyboard.script.push_back(ScanUnknown);
}

std::string readLine(std::size_t maxLength) { return *readEchoedLine(maxLength, false); }

std::optional<std::string> readLineUnlessEscape(std::size_t maxLength) {
  return readEchoedLine(maxLength, true);
}

namespace {

// The end of the characters that fits the field, the rest of the row
// cleared.
void showTextFieldEnd(const EchoField& field, const std::vector<std::string>& characters) {
  gotoXY(field.column, field.row);
  const std::size_t shown = std::min(characters.size(), field.width);
  for (std::size_t i = characters.size() - shown; i < characters.size(); ++i) writeUtf8(characters[i]);
  clrEol();
}

}  // namespace

// As readEchoedLine, each character kept in UTF-8: one of the PC set as
// its glyph's, one it lacks as the terminal sent it.
std::optional<std::string> readTextLineUnlessEscape(std::size_t maxCharacters) {
  const EchoField field = fieldAtCursor();
  std::vector<std::string> characters;
  const auto add = [&](std::string character) {
    if (characters.size() >= maxCharacters) return writeChar('\a');
    characters.push_back(std::move(character));
    if (characters.size() > field.width) showTextFieldEnd(field, characters); else writeUtf8(characters.back());
  };
  for (;;) {
    const int key = readKey();
    if (key == EnterCode) break;
    if (key == EscapeCode) return std::nullopt;
    if (key == ExtendedKeyLead) {
      const int scan = readKey();
      if (scan == ScanUnknown && lastTypedCharacter() != 0) {
        std::string character;
        appendUtf8(character, lastTypedCharacter());
        add(std::move(character));
      } else if (scan == ScanUnknown) {
        writeChar('\a');
      }
    } else if (key == BackspaceCode) {
      if (characters.empty()) {
        writeChar('\a');
      } else {
        characters.pop_back();
        if (characters.size() >= field.width) showTextFieldEnd(field, characters); else eraseLastEchoed();
      }
    } else if (key < FirstPrintable) {
      writeChar('\a');
    } else {
      add(cp437ToUtf8(std::string(1, static_cast<char>(key))));
    }
  }
  writeText("\r\n");
  std::string line;
  for (const std::string& character : characters) line += character;
  return line;
}

void setKeySource(KeySource source) { keyboard.source = std::move(source); }

void setKeyPoll(KeyPoll poll) { keyboard.poll = std::move(poll); }

bool keyWaiting() { return keyboard.poll ? keyboard.poll() : !keyboard.script.empty(); }

void queueKeys(std::string_view codes) {
  for (char c : codes) keyboard.script.push_back(static_cast<unsigned char>(c));
}

std::size_t queuedKeyCount() { return keyboard.script.size(); }

void setPresenter(Presenter presenter) { keyboard.presenter = std::move(presenter); }

void presentScreen() {
  if (keyboard.presenter) keyboard.presenter();
}

void resetConsoleKeys() { keyboard.script.clear(); }
