// The notes editor's key loop: the highlight moves with Up and Down
// (wrapping at both ends), F1 clears the current line, F4 saves the page,
// F10 leaves; an ordinary key starts retyping the current line.
#include "textui/notes_editor.h"

#include <cstdint>
#include <cstring>

#include "platform/console.h"
#include "platform/key_codes.h"
#include "textui/toolkit.h"

namespace {

NoteRecord& currentRecord(NotesEditorState& editor) {
  return editor.page.records[static_cast<std::size_t>(editor.currentLine - 1)];
}

void moveCurrentLine(NotesEditorState& editor, int step) {
  editor.previousLine = editor.currentLine;
  editor.currentLine = (editor.currentLine - 1 + step + NoteLineCount) % NoteLineCount + 1;
  showCurrentLine(editor);
}

void clearCurrentLine(NotesEditorState& editor) {
  setNoteText(currentRecord(editor), "");
  showCurrentLine(editor);
}

// A failed save keeps the page, so F4 can be tried again.
void savePage(NotesEditorState& editor) {
  int error = saveNotesFile(editor.fileName, editor.page);
  showCurrentLine(editor);
  if (error != 0)
    showNotesMessage(editor, std::string("The notes were not saved (") + std::strerror(error) +
                                 "). F4 tries again.");
}

void actOnExtendedKey(NotesEditorState& editor, int scanCode) {
  switch (scanCode) {
    case ScanUp:   moveCurrentLine(editor, -1); break;
    case ScanDown: moveCurrentLine(editor, +1); break;
    case ScanF1:   clearCurrentLine(editor);    break;
    case ScanF4:   savePage(editor);            break;
    default:       writeBell();
  }
}

void finishLineEdit(NotesEditorState& editor, int endingKey) {
  if (endingKey == EnterCode)
    showCurrentLine(editor);
  else
    actOnExtendedKey(editor, endingKey);  // Up or Down moves on
}

}  // namespace

void runNotesKeyLoop(NotesEditorState& editor) {
  for (;;) {
    std::int16_t code = 0;
    readKeyCode(code);
    clearNotesMessage(editor);
    if (extendedKey) {
      if (code == ScanF10) return;
      actOnExtendedKey(editor, code);
    } else if (code != EnterCode && code != BackspaceCode) {
      finishLineEdit(editor, editNoteLine(editor, code));
    }
  }
}

// Unsaved changes are dropped at F10 without a question, as the key help
// promises nothing else.
void editNotes() {
  NotesEditorState editor;
  if (openNotes(editor)) {
    drawNotesScreen(editor);
    runNotesKeyLoop(editor);
  }
  setNormalColour();
}
