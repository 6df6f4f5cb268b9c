// Opening the notes editor: the file is looked for in the current
// directory, the user's folder and along the PATH, offered for creation
// when it is missing, and read; a file that cannot be used is reported
// and left alone.
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/file_search.h"
#include "platform/regular_file.h"
#include "textui/fit_text.h"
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

// A message from the cursor's column on, broken at its blanks into rows
// that start at that column and end before the window's edge (a long
// path would otherwise run over the edge and on at column 1).
// At most mostRows rows: what does not fit is cut from the start of the
// last one, so that a path keeps its end there.
void writeRows(const std::string& text, std::size_t mostRows = SIZE_MAX) {
  const WindowRect area = currentWindow();
  const int column = whereX();
  const int width = area.right - area.left - column + 1;
  std::vector<std::string> rows = fitRows(text, width);
  if (rows.size() > mostRows) {
    std::string rest;
    for (std::size_t i = mostRows - 1; i < rows.size(); ++i) rest += (rest.empty() ? "" : " ") + rows[i];
    rows.resize(mostRows - 1);
    rows.push_back(cutToFit(rest, width, KeepPart::end));
  }
  bool first = true;
  for (const std::string& row : rows) {
    if (!first) gotoXY(column, whereY() + 1);
    writeText(row);
    first = false;
  }
}

void reportAndWait(const std::string& text) {
  writeRows(text);
  strikeAnyKey();
}

// What a name that is no notes file is: a folder, a FIFO, a link to
// nothing, a device or a socket; empty when there is nothing of that
// name, or a file.
std::string whatIsNamed(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return "";
  if (S_ISLNK(status.st_mode) && ::stat(path.c_str(), &status) != 0) return "a link to nothing";
  if (S_ISDIR(status.st_mode)) return "a folder";
  if (S_ISFIFO(status.st_mode)) return "a FIFO";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "a device";
  if (S_ISSOCK(status.st_mode)) return "a socket";
  return "";
}

// Something named OZEK.NTS where the notes are looked for or made that is
// no file: one message saying what it is, and no file made. Returns
// whether there was such a thing.
bool reportNameTaken() {
  for (const std::string& path : {std::string(NotesFileName), placeForNewFile(NotesFileName).path}) {
    const std::string what = whatIsNamed(path);
    if (what.empty()) continue;
    writeText("OZEK.NTS is " + what + ", not a notes file:");
    gotoXY(MessageColumn, whereY() + 1);
    const WindowRect area = currentWindow();
    // The folder in full and the name itself, not what a link names.
    const std::string shown = fullFolderOf(path) + "/" + path.substr(path.rfind('/') + 1);
    writeText(cutToFit(cp437Path(shown), area.right - area.left - MessageColumn, KeepPart::end));
    strikeAnyKey();
    return true;
  }
  return false;
}

// The question, and the file made when the answer is Y: in the user's
// folder, never the folder ozek was started from; two rows above the
// question say which folder that is. False when there is to be no file.
bool offerToCreate() {
  const NewFilePlace place = placeForNewFile(NotesFileName);
  const int row = whereY();
  if (!place.userFolderNamed.empty()) {
    gotoXY(MessageColumn, row - 2);
    writeRows("It goes in " + cp437Path(place.userFolderNamed) + ".", 2);  // above the question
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
    reportAndWait(withReason("Can't open the notes file " + cp437Path(fileName), error));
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
    if (reportNameTaken() || !offerToCreate()) return false;
  }
}
