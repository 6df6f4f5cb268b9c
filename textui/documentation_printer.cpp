// Main-menu item 8: prints the manual as it is on disk now, line by line,
// each cut to 80 characters and ended by the printer's line end.
#include <string>

#include "platform/bounded_lines.h"
#include "platform/console.h"
#include "platform/file_search.h"
#include "platform/printer.h"
#include "platform/regular_file.h"
#include "textui/documentation.h"
#include "textui/print_wait.h"
#include "textui/toolkit.h"

namespace {

constexpr std::size_t IgnoredAnswerLength = 40;
constexpr const char* PrinterStopped = "Printing stopped: the printer is not ready.";

void reportAndWait(const std::string& message) {
  writeText(message);
  waitForKey();
}

// How a printing that had begun ended.
enum class PrintingEnd { Done, ManualUnreadable, PrinterFailed };

PrintingEnd printLines(PrinterChannel& documentationPrinter, BoundedLineReader& manual) {
  std::string line;
  while (readBoundedLine(manual, line, PrintLineWidth))
    if (!printerWriteLine(documentationPrinter, line)) return PrintingEnd::PrinterFailed;
  return manual.error != 0 ? PrintingEnd::ManualUnreadable : PrintingEnd::Done;
}

void printManual(const std::string& name) {
  BoundedLineReader manual;
  if (int error = openBoundedLines(manual, name)) {
    writeLine("Can't print the manual.");
    writeMessage(name + ": " + fileErrorReason(error));
    return waitForKey();
  }
  writeMessage("Printing " + name);
  writeLine("Turn on printer and press ENTER to begin.");
  readPromptLine(IgnoredAnswerLength);
  // Opened when the first line is written and closed when the job ends,
  // so that every job finds the printer (or the printer file) as it is now.
  PrinterChannel documentationPrinter;
  documentationPrinter.cancelRequested = printWaitCancelled;
  if (!printerWriteLine(documentationPrinter, "")) {
    printerClose(documentationPrinter);
    endPrintWait();
    writeLine("Check that printer is ready...");
    writeMessage(printerProblem(documentationPrinter));
    return waitForKey();
  }
  const PrintingEnd end = printLines(documentationPrinter, manual);
  const bool closed = printerClose(documentationPrinter);
  endPrintWait();
  if (end == PrintingEnd::Done && closed) return;
  if (end == PrintingEnd::ManualUnreadable) {
    writeLine("Printing stopped: the manual could not be read.");
    writeMessage(name + ": " + fileErrorReason(manual.error));
  } else {
    writeLine(PrinterStopped);
    writeMessage(printerProblem(documentationPrinter));
  }
  waitForKey();
}

}  // namespace

void printDocumentation() {
  const std::string name = findDataFile(DocFileName, searchPath, SearchScope::InstallFoldersBeforePath);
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
