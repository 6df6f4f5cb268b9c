// The notes editor's key loop: the highlight moves with Up and Down
// (wrapping at both ends), F1 clears the current line, F4 saves the page,
// F10 leaves (asking first whether to save changes not yet saved); an
// ordinary key starts retyping the current line. Notes open in another
// ozek are only shown: the highlight moves, nothing else.
#include "textui/notes_editor.h"

#include <cstdint>
#include <string>

#include "platform/console.h"
#include "platform/key_codes.h"
#include "platform/regular_file.h"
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
bool savePage(NotesEditorState& editor) {
  int error = saveNotesFile(editor.fileName, editor.page, &editor.hold);
  showCurrentLine(editor);
  if (error != 0) {
    showNotesMessage(editor, std::string("The notes were not saved (") + fileErrorReason(error) +
                                 "). F4 tries again.");
    return false;
  }
  editor.savedPage = editor.page;
  return true;
}

bool changesUnsaved(const NotesEditorState& editor) { return editor.page != editor.savedPage; }

// The answer to "Save the changes (Y/N)? ": true when the editor may
// close, the changes saved or given up; a save that fails keeps it open.
bool answerSaveQuestion(NotesEditorState& editor) {
  showSaveQuestion();
  for (;;) {
    std::int16_t code = 0;
    const bool extended = readKeyCode(code);
    if (!extended && (code == 'N' || code == 'n')) return true;
    if (!extended && (code == 'Y' || code == 'y')) {
      drawNotesKeyHelp();
      return savePage(editor);
    }
    writeBell();
  }
}

bool mayLeave(NotesEditorState& editor) {
  return editor.viewOnly || !changesUnsaved(editor) || answerSaveQuestion(editor);
}

void actOnExtendedKey(NotesEditorState& editor, int scanCode) {
  const bool changing = scanCode == ScanF1 || scanCode == ScanF4;
  if (changing && editor.viewOnly) {
    writeBell();
    return;
  }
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
    actOnExtendedKey(editor, endingKey);  // Up or Down moves on, F4 saves
}

void actOnOrdinaryKey(NotesEditorState& editor, int code) {
  if (code == EnterCode || code == BackspaceCode) return;
  if (editor.viewOnly)
    writeBell();
  else
    finishLineEdit(editor, editNoteLine(editor, code));
}

}  // namespace

void runNotesKeyLoop(NotesEditorState& editor) {
  for (;;) {
    std::int16_t code = 0;
    const bool extended = readKeyCode(code);
    clearNotesMessage(editor);
    if (!extended)
      actOnOrdinaryKey(editor, code);
    else if (code != ScanF10)
      actOnExtendedKey(editor, code);
    else if (mayLeave(editor))
      return;
  }
}

void editNotes() {
  NotesEditorState editor;
  if (openNotes(editor)) {
    drawNotesScreen(editor);
    runNotesKeyLoop(editor);
  }
  setNormalColour();
}
