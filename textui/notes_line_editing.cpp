// Retyping a note line: the first key starts a fresh text in an edit field
// of 71 cells; printable characters are added up to 70, Backspace takes
// the last one back, and Enter, Up or Down store the text.
#include <cstdint>
#include <string>

#include "platform/console.h"
#include "platform/key_codes.h"
#include "textui/notes_editor.h"
#include "textui/toolkit.h"

namespace {

constexpr int FieldColumn = 5;
constexpr int FieldWidth = NoteMaxLength + 1;

bool isPrintable(int code) { return code >= 32 && code <= 126; }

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
    readKeyCode(code);
    if (extendedKey) {
      if (code == ScanUp || code == ScanDown) {
        storeLine(editor, buffer);
        return code;
      }
      // A character the notes cannot hold is refused like a control
      // character; F1, F4, F10 and the rest do nothing while typing.
      if (code == ScanUnknown) writeBell();
      continue;
    }
    if (code == EnterCode) {
      storeLine(editor, buffer);
      return EnterCode;
    }
    if (code == BackspaceCode)
      eraseCharacter(buffer);
    else if (isPrintable(code))
      typeCharacter(buffer, static_cast<char>(code));
    else
      writeBell();
  }
}
