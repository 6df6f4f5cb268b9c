#pragma once
// The notes editor of menu item 6: a page of 20 short notes from the notes
// file, a highlight moved from line to line, a line retyped or cleared, the
// page saved.
#include <string>

#include "textui/notes_file.h"

// Menu item 6: the editor until F10, then back to the menu.
void editNotes();

struct NotesEditorState {
  std::string fileName;   // as found, opened again for each save
  NotesPage page;
  NotesPage savedPage;    // the page as the file holds it
  NotesFileHold hold;     // the file, for as long as the editor is open
  bool viewOnly = false;  // open in another ozek: shown, never changed
  int currentLine = 1;    // 1..20
  int previousLine = 1;   // its highlight is taken off when the current moves
  bool messageShown = false;  // a line on row 24, cleared at the next key
};

// Finding, creating and opening the file; false when the editor is not to
// run (nothing found and nothing created, or the file cannot be used).
bool openNotes(NotesEditorState& editor);

// The screen: key help, heading and the 20 lines, line 1 highlighted.
void drawNotesScreen(NotesEditorState& editor);
// The previous current line in the normal scheme, the current one in the
// highlight scheme.
void showCurrentLine(const NotesEditorState& editor);
void showNoteLine(const NotesEditorState& editor, int line);
int noteRow(int line);  // line n on row n + 3
void showNotesMessage(NotesEditorState& editor, const std::string& text);
// The question on row 25 before unsaved changes are left; the key help
// comes back with drawNotesKeyHelp.
void showSaveQuestion();
void drawNotesKeyHelp();
void clearNotesMessage(NotesEditorState& editor);

// Keys until F10 (and, with changes not saved, the answer to whether to
// save them).
void runNotesKeyLoop(NotesEditorState& editor);

// Retypes the current line, starting with firstKey; gives back the key
// that ended it: Enter, or the scan code of Up, Down or F4.
int editNoteLine(NotesEditorState& editor, int firstKey);
