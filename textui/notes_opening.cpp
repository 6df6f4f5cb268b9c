// Opening the notes editor: the file is looked for in the current
// directory, the user's folder and along the PATH, offered for creation
// when it is missing, and read; a file that cannot be used is reported
// and left alone.
#include <string>

#include "platform/console.h"
#include "platform/file_search.h"
#include "platform/regular_file.h"
#include "textui/notes_editor.h"
#include "textui/toolkit.h"

namespace {

constexpr int MessageColumn = 10;
constexpr int MessageRow = 8;

std::string withReason(const std::string& text, int errorNumber) {
  return text + " (" + fileErrorReason(errorNumber) + ")";
}

void reportAndWait(const std::string& text) {
  writeText(text);
  strikeAnyKey();
}

// The question, and the file made when the answer is Y: in the current
// directory, or in the user's folder when that cannot be written (the
// question then says where). False when there is to be no file.
bool offerToCreate() {
  const NewFilePlace place = placeForNewFile(NotesFileName);
  writeText("Can't find the notes file OZEK.NTS.  Create it");
  if (!place.userFolderNamed.empty()) writeText(" in " + place.userFolderNamed);
  writeText(" (Y/N)?... ");
  std::string answer = readLine();
  if (answer.empty() || (answer[0] != 'Y' && answer[0] != 'y')) return false;
  int error = prepareNewFile(place);
  if (error == 0) error = createNotesFile(place.path);
  if (error != 0) {
    gotoXY(MessageColumn, whereY() + 1);
    reportAndWait(withReason("Can't create the notes file OZEK.NTS", error));
    return false;
  }
  return true;
}

// The file held first, so that the page read is the one this editor may
// save; notes held by another ozek are read to be shown only.
bool readFound(NotesEditorState& editor, const std::string& fileName) {
  int error = holdNotesFile(fileName, editor.hold);
  if (error == 0) error = readNotesFile(fileName, editor.page);
  if (error != 0) {
    releaseNotesFile(editor.hold);
    reportAndWait(withReason("Can't open the notes file " + fileName, error));
    return false;
  }
  editor.fileName = fileName;
  editor.savedPage = editor.page;
  editor.viewOnly = editor.hold.elsewhere;
  return true;
}

}  // namespace

bool openNotes(NotesEditorState& editor) {
  for (;;) {
    setNormalColour();
    clrScr();
    gotoXY(MessageColumn, MessageRow);
    std::string found = findDataFile(NotesFileName, searchPath, SearchScope::UserFilesOnly);
    if (!found.empty()) return readFound(editor, found);
    if (!offerToCreate()) return false;
  }
}
