// The open report destination: writing pieces and line ends, flushing,
// closing, and reporting a write error instead of losing the report
// silently.
#include "textui/output_sink.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

#include <cstdio>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/file_error.h"
#include "platform/write_all.h"

OutputSinkRecord OutputSink;

namespace {

constexpr std::size_t flushThreshold = 4096;

// A print command, like a file, takes LF; the screen and a printer device CR LF.
std::string_view lineEnd() {
  if (OutputSink.kind == OutputKind::File) return "\n";
  if (OutputSink.kind == OutputKind::Printer && printerIsCommand(OutputSink.printer.path)) return "\n";
  return "\r\n";
}

std::string errorName() {
  return OutputSink.kind == OutputKind::Printer ? printerPath() : OutputSink.name;
}

void reportWriteError(int errorNumber) {
  OutputSink.failed = true;
  OutputSink.pending.clear();
  if (OutputSink.kind != OutputKind::Printer) return reportFileError(errorName(), errorNumber);
  if (whereX() != 1) writeLine();
  writeLine("Printer not ready");
  writeLine(printerProblem(OutputSink.printer));
}

// Returns: 0, or the error number of the write that failed.
int writeToDestination(std::string_view bytes) {
  if (OutputSink.kind == OutputKind::File) return writeAll(OutputSink.fileDescriptor, bytes);
  return printerWrite(OutputSink.printer, bytes) ? 0 : lastSystemError();
}

// Hands the text kept so far to the file or the printer.
void writePending() {
  if (OutputSink.pending.empty() || OutputSink.failed) return;
  if (int error = writeToDestination(OutputSink.pending)) {
    reportWriteError(error);
  } else {
    OutputSink.pending.clear();
  }
}

std::string fullPathOf(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? resolved : path;
}

}  // namespace

void showWhereWritten() {
  if (OutputSink.writtenTo.empty()) return;
  const WindowRect before = currentWindow();
  window(1, 1, ScreenColumns, ScreenRows);
  gotoXY(1, 24);
  clrEol();
  writeText(("Written to " + utf8ToCp437(OutputSink.writtenTo)).substr(0, ScreenColumns));
  OutputSink.writtenTo.clear();
  window(before.left, before.top, before.right, before.bottom);
}

bool outputIsScreen() { return OutputSink.name == "con"; }

void sinkWrite(std::string_view text) {
  if (!OutputSink.open) return;  // never write to a destination that is not open
  if (OutputSink.kind == OutputKind::Screen) {
    writeText(text);  // shown when the next key is read
    return;
  }
  if (OutputSink.failed) return;
  OutputSink.pending.append(text);
  if (OutputSink.pending.size() >= flushThreshold) writePending();
}

void sinkWriteInt(long value, int width) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%*ld", width, value);
  sinkWrite(digits);
}

void sinkEndLine() { sinkWrite(lineEnd()); }

void sinkWriteLine(std::string_view text) {
  sinkWrite(text);
  sinkEndLine();
}

void flushOutput() {
  if (!OutputSink.open) return;
  if (OutputSink.kind == OutputKind::Screen) return;  // shown when the next key is read
  writePending();
}

void closeOutput() {
  if (!OutputSink.open) return;
  flushOutput();
  OutputSink.open = false;
  if (OutputSink.kind == OutputKind::File) {
    int descriptor = OutputSink.fileDescriptor;
    OutputSink.fileDescriptor = -1;
    if (::close(descriptor) != 0 && !OutputSink.failed) reportWriteError(lastSystemError());
    if (!OutputSink.failed) OutputSink.writtenTo = fullPathOf(OutputSink.path);
  } else if (OutputSink.kind == OutputKind::Printer) {
    if (!printerClose(OutputSink.printer) && !OutputSink.failed) reportWriteError(lastSystemError());
  }
  OutputSink.pending.clear();
}

OutputSinkGuard::~OutputSinkGuard() { closeOutput(); }
