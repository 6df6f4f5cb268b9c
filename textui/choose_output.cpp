// The destination dialog in the prompt box: screen, printer or a ".sav"
// file (or a calendar file, ".ics" or ".csv"), with the printer test and
// the overwrite question.
#include <algorithm>
#include <cctype>
#include <climits>
#include <utility>
#include <sys/stat.h>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/file_replacement.h"
#include "platform/file_search.h"
#include "platform/key_codes.h"
#include "platform/printer.h"
#include "textui/output_sink.h"
#include "textui/print_wait.h"
#include "textui/toolkit.h"

namespace {

// One key press in upper case; an extended key gives 0 (its scan code is
// read too, so nothing of it is left over). Esc: back to the menu.
int readUpperKey() {
  int key = readPromptKey();
  if (key == ExtendedKeyLead) {
    readKey();
    return ExtendedKeyLead;
  }
  return std::toupper(static_cast<unsigned char>(key));
}

// Asks until the answer is S, P or F (Enter counts as S).
char askDestination() {
  for (;;) {
    gotoXY(1, promptBoxRow);
    writeChar('\n');  // the box scrolls; earlier lines move up
    writeText("Send output to Screen/Printer/File (S/P/F)? ");
    setHighlightColour();
    writeText("S\b");
    int key = readUpperKey();
    if (key == EnterCode) key = 'S';
    if (key >= ' ' && key < 127) writeChar(static_cast<char>(key));
    setNormalColour();
    if (key == 'S' || key == 'P' || key == 'F') return static_cast<char>(key);
    alertTone();
  }
}

// The test the printer must pass: open, one carriage return, close. A
// print command is not run for it (that would print a page); its job
// tells at the end of the report.
bool printerIsReady(PrinterChannel& test) {
  if (printerIsCommand(printerPath())) return true;
  bool written = printerWrite(test, "\r");
  bool closed = printerClose(test);
  return written && closed;
}

bool askPrinterReady() {
  writeLine("Be sure the printer is ready.");
  writeLine("Strike any key to continue...");
  readUpperKey();
  PrinterChannel test;
  if (printerIsReady(test)) return true;
  writeLine("Printer not ready");
  writeMessage(printerProblem(test));
  return false;
}

// A name that is nothing but its ending: an empty name, or ".ics" or
// ".csv" typed alone, which would make a hidden file of no name.
bool isOnlyAnEnding(const std::string& name) { return name.size() == 4 && name[0] == '.'; }

// The name typed, kept whole (the field scrolls); a name the system could
// not make a file of is refused with a message and asked again.
std::string askFileName() {
  for (;;) {
    gotoXY(1, promptBoxRow);
    writeLine("Enter name for the file");
    writeText("8 letters max, no spaces...");
    std::string name = reportFileName(readPromptLine(outputNameCapacity));
    if (isOnlyAnEnding(name)) continue;
    if (fileNameFitsTheSystem(cp437ToUtf8(name))) return name;
    writeMessage("That name is too long for a file.");
  }
}

// Y or N, not echoed; every other key sounds the alert.
// A name that is a link first names the file the link leads to, which is
// the one that would be replaced.
bool askOverwrite(const std::string& path) {
  gotoXY(1, promptBoxRow);
  writeLine();
  if (const std::string linked = fileALinkNames(path); !linked.empty())
    writeMessage("That name is a link to " + utf8ToCp437(linked) + ".");
  writeText("File already exists. Overwrite it (Y/N)? ");
  for (;;) {
    int key = readUpperKey();
    if (key == 'Y') return true;
    if (key == 'N') return false;
    alertTone();
  }
}

enum class Existing { None, RegularFile, Other };

Existing existingFile(const std::string& name) {
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0) return Existing::None;
  return S_ISREG(status.st_mode) ? Existing::RegularFile : Existing::Other;
}

void startSink(OutputSinkRecord& sink, OutputKind kind, std::string name) {
  sink.name = std::move(name);
  sink.writtenTo.clear();
  sink.notice.clear();
  sink.kind = kind;
  sink.failed = false;
  sink.error = 0;
  sink.pending.clear();
  sink.printer = PrinterChannel{};
  sink.format = FileFormat::Text;
  sink.entries.clear();
  sink.calendarBytes.reset();
  sink.printer.cancelRequested = printWaitCancelled;
  sink.open = true;
}

// Opens the printer for the report; it must still answer.
bool openPrinterSink(OutputSinkRecord& sink) {
  startSink(sink, OutputKind::Printer, "lpt1");
  if (printerWrite(sink.printer, "")) return true;
  printerClose(sink.printer);
  sink.open = false;
  return false;
}

// The report goes to a temporary file beside the file on disk, which
// takes its name when the report is complete (closeOutput). The user's
// folder is made when the report is the first file in it.
bool openFileSink(OutputSinkRecord& sink, const std::string& name, const std::string& path) {
  const std::string folder = userFolder();
  if (!folder.empty() && path.starts_with(folder + "/") && makeFolderOf(path) != 0) return false;
  FileReplacement file;
  if (beginReplacement(file, path) != 0) return false;
  startSink(sink, OutputKind::File, name);
  sink.file = std::move(file);
  sink.path = path;
  sink.format = fileFormatOf(name);
  return true;
}

// The file on disk for the name typed: in UTF-8 as the user typed it, in
// the current directory or, when that cannot be written, in the user's
// folder; a name with a folder in it is taken as it is.
std::string reportPath(const std::string& name) {
  std::string utf8 = cp437ToUtf8(name);
  if (utf8.find('/') != std::string::npos) return utf8;
  std::string path = newFilePath(utf8);
  return path.empty() ? utf8 : path;
}

// One pass of the dialog: true when the sink is open.
bool tryDestination(OutputSinkRecord& sink) {
  char answer = askDestination();
  writeLine();
  if (answer == 'S') {
    startSink(sink, OutputKind::Screen, "con");
    return true;
  }
  if (answer == 'P') {
    if (!askPrinterReady()) return false;
    if (openPrinterSink(sink)) return true;
    writeLine("Can't open that file");
    return false;
  }
  std::string name = askFileName();
  std::string path = reportPath(name);
  Existing existing = existingFile(path);
  if (linkRefusal(path) != 0) {
    writeMessage("Can't open that file: another user's link");
    return false;
  }
  if (existing == Existing::RegularFile && !askOverwrite(path)) return false;
  if (existing != Existing::Other && openFileSink(sink, name, path)) return true;
  writeMessage("Can't open that file");  // on a line of its own, after the Y too
  return false;
}

}  // namespace

std::string savFileName(std::string_view typed) {
  std::string name(typed);
  if (!endsWithInAnyCase(name, ".sav")) name += ".sav";
  return name;
}

std::string reportFileName(std::string_view typed) {
  if (fileFormatOf(typed) != FileFormat::Text) return std::string(typed);
  return savFileName(typed);
}

bool fileNameFitsTheSystem(std::string_view path) {
  if (path.size() >= PATH_MAX) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash - start > NAME_MAX) return false;
    start = slash + 1;
  }
  return true;
}

void chooseOutput(OutputSinkRecord& sink) {
  abandonOutput(sink);  // a sink left open by an earlier report
  promptWindow();
  while (!tryDestination(sink)) {
  }
  fullScreenWindow();
  clrScr();
}
