// The open report destination: writing pieces and line ends, flushing,
// closing, and reporting a write error instead of losing the report
// silently.
#include "textui/output_sink.h"

#include <unistd.h>

#include <cstdio>

#include "platform/console.h"
#include "platform/file_error.h"
#include "platform/write_all.h"

OutputSinkRecord OutputSink;

namespace {

constexpr std::size_t flushThreshold = 4096;

std::string_view lineEnd() { return OutputSink.kind == OutputKind::File ? "\n" : "\r\n"; }

std::string errorName() {
  return OutputSink.kind == OutputKind::Printer ? printerPath() : OutputSink.name;
}

void reportWriteError(int errorNumber) {
  OutputSink.failed = true;
  OutputSink.pending.clear();
  reportFileError(errorName(), errorNumber);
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
    int descriptor = OutputSink.fileDescriptor;
    OutputSink.fileDescriptor = -1;
    if (::close(descriptor) != 0 && !OutputSink.failed) reportWriteError(lastSystemError());
  } else if (OutputSink.kind == OutputKind::Printer) {
    if (!printerClose(OutputSink.printer) && !OutputSink.failed) reportWriteError(lastSystemError());
  }
  OutputSink.pending.clear();
}

OutputSinkGuard::~OutputSinkGuard() { closeOutput(); }
