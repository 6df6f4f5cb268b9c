// The destination dialog in the prompt box: screen, printer or a ".sav"
// file, with the printer test and the overwrite question.
#include <algorithm>
#include <cctype>
#include <utility>
#include <sys/stat.h>

#include "platform/console.h"
#include "platform/key_codes.h"
#include "platform/printer.h"
#include "textui/output_sink.h"
#include "textui/toolkit.h"

namespace {

// One key press in upper case; an extended key gives 0 (its scan code is
// read too, so nothing of it is left over).
int readUpperKey() {
  int key = readKey();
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

// The test the printer must pass: open, one carriage return, close.
bool printerIsReady() {
  PrinterChannel test;
  bool written = printerWrite(test, "\r");
  bool closed = printerClose(test);
  return written && closed;
}

bool askPrinterReady() {
  writeLine("Be sure the printer is ready.");
  writeLine("Strike any key to continue...");
  readUpperKey();
  if (printerIsReady()) return true;
  writeLine("Printer not ready");
  return false;
}

std::string askFileName() {
  for (;;) {
    gotoXY(1, promptBoxRow);
    writeLine("Enter name for the file");
    writeText("8 letters max, no spaces...");
    std::string name = savFileName(readLine(outputNameCapacity));
    if (name != ".sav") return name;
  }
}

// Y or N, not echoed; every other key sounds the alert.
bool askOverwrite() {
  gotoXY(1, promptBoxRow);
  writeLine();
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

void startSink(OutputKind kind, std::string name) {
  OutputSink.name = std::move(name);
  OutputSink.kind = kind;
  OutputSink.failed = false;
  OutputSink.error = 0;
  OutputSink.pending.clear();
  OutputSink.printer = PrinterChannel{};
  OutputSink.open = true;
}

// Opens the printer for the report; it must still answer.
bool openPrinterSink() {
  startSink(OutputKind::Printer, "lpt1");
  if (printerWrite(OutputSink.printer, "")) return true;
  printerClose(OutputSink.printer);
  OutputSink.open = false;
  return false;
}

// The report goes to a temporary file beside the name, which takes the
// name when the report is complete (closeOutput).
bool openFileSink(const std::string& name) {
  FileReplacement file;
  if (beginReplacement(file, name) != 0) return false;
  startSink(OutputKind::File, name);
  OutputSink.file = std::move(file);
  return true;
}

// One pass of the dialog: true when the sink is open.
bool tryDestination() {
  char answer = askDestination();
  writeLine();
  if (answer == 'S') {
    startSink(OutputKind::Screen, "con");
    return true;
  }
  if (answer == 'P') {
    if (!askPrinterReady()) return false;
    if (openPrinterSink()) return true;
    writeLine("Can't open that file");
    return false;
  }
  std::string name = askFileName();
  Existing existing = existingFile(name);
  if (existing == Existing::RegularFile && !askOverwrite()) return false;
  if (existing != Existing::Other && openFileSink(name)) return true;
  writeLine("Can't open that file");
  return false;
}

}  // namespace

std::string savFileName(std::string_view typed) {
  std::string name(typed.substr(0, outputNameCapacity));
  name += ".sav";
  name.resize(std::min(name.size(), outputNameCapacity));
  return name;
}

void chooseOutput() {
  closeOutput();  // a sink left open by an earlier report
  promptWindow();
  while (!tryDestination()) {
  }
  fullScreenWindow();
  clrScr();
}
