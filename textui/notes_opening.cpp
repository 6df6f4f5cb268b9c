// Opening the notes editor: the file is looked for in the current
// directory, the user's folder and along the PATH, offered for creation
// when it is missing, and read; a file that cannot be used is reported
// and left alone.
#include <string>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/file_search.h"
#include "platform/regular_file.h"
#include "textui/notes_editor.h"
#include "textui/toolkit.h"

namespace {

constexpr int MessageColumn = 10;
constexpr int MessageRow = 8;

// A path as the screen shows it: its UTF-8 letters as the PC characters
// they are.
std::string cp437Path(const std::string& path) { return utf8ToCp437(path); }

std::string withReason(const std::string& text, int errorNumber) {
  return text + " (" + fileErrorReason(errorNumber) + ")";
}

void reportAndWait(const std::string& text) {
  writeText(text);
  strikeAnyKey();
}

// The question, and the file made when the answer is Y: in the user's
// folder, never the folder ozek was started from; two rows above the
// question say which folder that is. False when there is to be no file.
bool offerToCreate() {
  const NewFilePlace place = placeForNewFile(NotesFileName);
  const int row = whereY();
  if (!place.userFolderNamed.empty()) {
    gotoXY(MessageColumn, row - 2);
    writeText("It goes in " + cp437Path(place.userFolderNamed) + ".");
    gotoXY(MessageColumn, row);
  }
  writeText("Can't find the notes file OZEK.NTS.  Create it (Y/N)?... ");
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
