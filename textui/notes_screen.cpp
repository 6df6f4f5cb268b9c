// What the notes editor shows: the key help, the heading, the 20 numbered
// lines with the current one highlighted, and a message line on row 24.
#include <string>
#include <string_view>

#include "platform/console.h"
#include "textui/notes_editor.h"
#include "textui/toolkit.h"

namespace {

constexpr int KeyHelpRow = 25;
constexpr int MessageRow = 24;
constexpr int TextColumn = 5;
constexpr int LastMessageColumn = ScreenColumns - 1;  // row 24 never runs into row 25

constexpr std::string_view UpArrowKey = "\x18";    // code page 437 arrows
constexpr std::string_view DownArrowKey = "\x19";

constexpr KeyHelp NotesKeyHelp[] = {
    {UpArrowKey,   ":Up   "},
    {DownArrowKey, ":Down   "},
    {"F1",         ":Delete     "},
    {"F4",         ":Save All Changes     "},
    {"F10",        ":Quit to Main Menu"},
};

constexpr std::string_view OpenElsewhereNote =
    "These notes are open in another ozek: they are shown here, not saved.";
constexpr std::string_view SaveQuestion = "Save the changes (Y/N)? ";

constexpr std::string_view NotesHeading = "                                 N O T E S ";

}  // namespace

int noteRow(int line) { return line + 3; }

void showNoteLine(const NotesEditorState& editor, int line) {
  gotoXY(1, noteRow(line));
  writeInt(line, 2);
  writeText("  ");
  // A note's control bytes stay characters.
  writeGlyphs(noteText(editor.page.records[static_cast<std::size_t>(line - 1)]));
}

// The previous line's row is cleared after its text as well, so that no
// trace of an edit field is left on it.
void showCurrentLine(const NotesEditorState& editor) {
  setNormalColour();
  showNoteLine(editor, editor.previousLine);
  clrEol();
  setHighlightColour();
  showNoteLine(editor, editor.currentLine);
  setNormalColour();
  clrEol();
}

void drawNotesKeyHelp() {
  setNormalColour();
  gotoXY(1, KeyHelpRow);
  clrEol();
  drawKeyHelp(2, KeyHelpRow, NotesKeyHelp);
}

void showSaveQuestion() {
  setNormalColour();
  gotoXY(1, KeyHelpRow);
  clrEol();
  setHighlightColour();
  writeText(SaveQuestion);
  setNormalColour();
}

void drawNotesScreen(NotesEditorState& editor) {
  setNormalColour();
  clrScr();
  drawKeyHelp(2, KeyHelpRow, NotesKeyHelp);
  gotoXY(1, 1);
  writeText(NotesHeading);
  for (int line = 1; line <= NoteLineCount; ++line) showNoteLine(editor, line);
  editor.currentLine = 1;
  editor.previousLine = 1;
  showCurrentLine(editor);
  if (editor.viewOnly) showNotesMessage(editor, std::string(OpenElsewhereNote));
}

void showNotesMessage(NotesEditorState& editor, const std::string& text) {
  const int column = whereX();
  const int row = whereY();
  gotoXY(1, MessageRow);
  setHighlightColour();
  writeText(std::string_view(text).substr(0, LastMessageColumn));
  setNormalColour();
  clrEol();
  gotoXY(column, row);
  editor.messageShown = true;
}

// The note that the page is only shown stays for as long as the page.
void clearNotesMessage(NotesEditorState& editor) {
  if (!editor.messageShown || editor.viewOnly) return;
  const int column = whereX();
  const int row = whereY();
  setNormalColour();
  gotoXY(1, MessageRow);
  clrEol();
  gotoXY(column, row);
  editor.messageShown = false;
}
