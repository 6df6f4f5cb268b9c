// Main-menu item 8: prints the manual as it is on disk now, line by line,
// each cut to 80 characters and ended by CR LF.
#include <fstream>
#include <string>

#include "platform/console.h"
#include "platform/file_search.h"
#include "platform/printer.h"
#include "shell/menu_operations.h"
#include "shell/program_settings.h"
#include "textui/documentation.h"
#include "textui/toolkit.h"

namespace {

// Opened when the first line is written and closed when the job ends, so
// that every job finds the printer (or the printer file) as it is now.
PrinterChannel documentationPrinter;

constexpr std::size_t IgnoredAnswerLength = 40;

void reportAndWait(const std::string& message) {
  writeText(message);
  waitForKey();
}

bool printLines(std::ifstream& manual) {
  std::string line;
  while (std::getline(manual, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!printerWriteLine(documentationPrinter, line.substr(0, PrintLineWidth))) return false;
  }
  return !manual.bad();
}

void printManual(const std::string& name) {
  std::ifstream manual(name, std::ios::binary);
  if (!manual) return reportAndWait("Can't read " + name + " ");
  writeLine("Printing " + name);
  writeLine("Turn on printer and press ENTER to begin.");
  readLine(IgnoredAnswerLength);
  if (!printerWriteLine(documentationPrinter, "")) {
    printerClose(documentationPrinter);
    writeLine("Check that printer is ready...");
    return waitForKey();
  }
  const bool printed = printLines(manual);
  if (!printerClose(documentationPrinter) || !printed) {
    writeLine("Printing stopped: the printer is not ready.");
    waitForKey();
  }
}

}  // namespace

void printDocumentation() {
  const std::string name = findDataFile(DocFileName, searchPath);
  clrScr();
  promptWindow();
  if (name.empty()) {
    reportAndWait("Can't find the file \"OZEK.TXT\" ");
  } else {
    printManual(name);
  }
  fullScreenWindow();
  clrScr();
}
