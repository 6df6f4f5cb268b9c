// Retyping a note line: the first key starts a fresh text in an edit field
// of 71 cells; printable characters (the letters of the PC character set
// too) are added up to 70, Backspace takes the last one back, and Enter,
// Up, Down or F4 store the text.
#include <cstdint>
#include <string>

#include "platform/console.h"
#include "platform/key_codes.h"
#include "textui/notes_editor.h"
#include "textui/toolkit.h"

namespace {

constexpr int FieldColumn = 5;
constexpr int FieldWidth = NoteMaxLength + 1;

// ASCII from the blank to the tilde, and the upper half of the PC set
// (accented and Greek letters, lines, signs) typed as their UTF-8
// characters; not the control codes nor 127.
bool isPrintable(int code) { return (code >= 32 && code <= 126) || (code >= 128 && code <= 255); }

// The keys that end the edit and then act as in the key loop.
bool endsEdit(int scanCode) { return scanCode == ScanUp || scanCode == ScanDown || scanCode == ScanF4; }

// F1 and F10 would lose the text typed; a character the notes cannot hold
// is refused like a control character.
bool refusedWhileTyping(int scanCode) {
  return scanCode == ScanF1 || scanCode == ScanF10 || scanCode == ScanUnknown;
}

// The first character, whatever it is, and blanks to the field's end; the
// cursor stands after the first character.
void openEditField(int row, unsigned char firstCharacter) {
  setInverseColour();
  gotoXY(FieldColumn, row);
  writeGlyph(firstCharacter);
  writeText(std::string(FieldWidth - 1, ' '));
  gotoXY(FieldColumn + 1, row);
}

void typeCharacter(std::string& buffer, char c) {
  if (buffer.size() >= static_cast<std::size_t>(NoteMaxLength)) {
    writeBell();
    return;
  }
  buffer += c;
  writeChar(c);
}

void eraseCharacter(std::string& buffer) {
  if (buffer.empty()) {
    writeBell();
    return;
  }
  buffer.pop_back();
  writeText("\b \b");
}

void storeLine(NotesEditorState& editor, const std::string& buffer) {
  setNoteText(editor.page.records[static_cast<std::size_t>(editor.currentLine - 1)], buffer);
  setNormalColour();
}

}  // namespace

int editNoteLine(NotesEditorState& editor, int firstKey) {
  std::string buffer(1, static_cast<char>(firstKey));
  openEditField(noteRow(editor.currentLine), static_cast<unsigned char>(firstKey));
  for (;;) {
    std::int16_t code = 0;
    if (readKeyCode(code)) {  // an extended key
      if (endsEdit(code)) {
        storeLine(editor, buffer);
        return code;
      }
      if (refusedWhileTyping(code)) writeBell();  // the other keys do nothing
      continue;
    }
    if (code == EnterCode) {
      storeLine(editor, buffer);
      return EnterCode;
    }
    if (code == BackspaceCode)
      eraseCharacter(buffer);
    else if (isPrintable(code))
      typeCharacter(buffer, static_cast<char>(static_cast<unsigned char>(code)));
    else
      writeBell();
  }
}
