// The open report destination: writing pieces and line ends, flushing,
// closing (a file report moved into place only when complete), and
// reporting a write error instead of losing the report silently.
#include "textui/output_sink.h"

#include <unistd.h>

#include <cstdio>

#include "platform/console.h"
#include "platform/regular_file.h"
#include "platform/write_all.h"

OutputSinkRecord OutputSink;

namespace {

constexpr std::size_t flushThreshold = 4096;

std::string_view lineEnd() { return OutputSink.kind == OutputKind::File ? "\n" : "\r\n"; }

std::string errorName() {
  return OutputSink.kind == OutputKind::Printer ? printerPath() : OutputSink.name;
}

// Keeps the first error; the rest of the report is dropped.
void noteWriteError(int errorNumber) {
  if (OutputSink.failed) return;
  OutputSink.failed = true;
  OutputSink.error = errorNumber;
  OutputSink.pending.clear();
}

// The name and the reason on one line inside the report's frame, from
// column 3 of sinkErrorRow, cut to fit: nothing scrolls, the frame stays
// whole, and the cursor and window are left as they were.
void showWriteError() {
  constexpr int column = 3;
  constexpr std::size_t room = ScreenColumns - 2 * (column - 1);
  const WindowRect saved = currentWindow();
  const int x = whereX(), y = whereY();
  window(1, 1, ScreenColumns, ScreenRows);
  gotoXY(column, sinkErrorRow);
  writeText((errorName() + ": " + fileErrorReason(OutputSink.error)).substr(0, room));
  window(saved.left, saved.top, saved.right, saved.bottom);
  gotoXY(x, y);
}

// Ends a file report: the complete file takes its name, or, after an
// error, the temporary file is removed and the name left as it was.
void finishFile() {
  if (OutputSink.failed) {
    abandonReplacement(OutputSink.file);
  } else if (int error = finishReplacement(OutputSink.file)) {
    noteWriteError(error);
  }
}

// Returns: 0, or the error number of the write that failed.
int writeToDestination(std::string_view bytes) {
  if (OutputSink.kind == OutputKind::File) return writeAll(OutputSink.file.descriptor, bytes);
  return printerWrite(OutputSink.printer, bytes) ? 0 : lastSystemError();
}

// Hands the text kept so far to the file or the printer.
void writePending() {
  if (OutputSink.pending.empty() || OutputSink.failed) return;
  if (int error = writeToDestination(OutputSink.pending)) {
    noteWriteError(error);
  } else {
    OutputSink.pending.clear();
  }
}

}  // namespace

bool outputIsScreen() { return OutputSink.name == "con"; }

void sinkWrite(std::string_view text) {
  if (!OutputSink.open) return;  // never write to a destination that is not open
  if (OutputSink.kind == OutputKind::Screen) {
    writeText(text);
    presentScreen();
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
  if (OutputSink.kind == OutputKind::Screen) {
    presentScreen();
    return;
  }
  writePending();
}

void closeOutput() {
  if (!OutputSink.open) return;
  flushOutput();
  OutputSink.open = false;
  if (OutputSink.kind == OutputKind::File) {
    finishFile();
  } else if (OutputSink.kind == OutputKind::Printer) {
    if (!printerClose(OutputSink.printer)) noteWriteError(lastSystemError());
  }
  OutputSink.pending.clear();
  if (OutputSink.failed) showWriteError();
}

OutputSinkGuard::~OutputSinkGuard() { closeOutput(); }
