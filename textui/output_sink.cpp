// The open report destination: writing pieces and line ends, flushing,
// closing, and reporting a write error instead of losing the report
// silently.
#include "textui/output_sink.h"

#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <unistd.h>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/file_error.h"

OutputSinkRecord OutputSink;

namespace {

constexpr std::size_t flushThreshold = 4096;

// A print command, like a file, takes LF; the screen and a printer device CR LF.
std::string_view lineEnd() {
  if (OutputSink.kind == OutputKind::File) return "\n";
  if (OutputSink.kind == OutputKind::Printer && printerIsCommand(OutputSink.printer.path)) return "\n";
  return "\r\n";
}

// Writes all of bytes to the file; false with errno set on failure.
bool writeAllToFile(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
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

// Hands the text kept so far to the file or the printer.
void writePending() {
  if (OutputSink.pending.empty() || OutputSink.failed) return;
  errno = 0;
  bool written = OutputSink.kind == OutputKind::File
                     ? writeAllToFile(OutputSink.fileDescriptor, OutputSink.pending)
                     : printerWrite(OutputSink.printer, OutputSink.pending);
  if (written) {
    OutputSink.pending.clear();
  } else {
    reportWriteError(errno != 0 ? errno : EIO);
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
    if (::close(descriptor) != 0 && !OutputSink.failed) reportWriteError(errno);
    if (!OutputSink.failed) OutputSink.writtenTo = fullPathOf(OutputSink.path);
  } else if (OutputSink.kind == OutputKind::Printer) {
    errno = 0;
    if (!printerClose(OutputSink.printer) && !OutputSink.failed)
      reportWriteError(errno != 0 ? errno : EIO);
  }
  OutputSink.pending.clear();
}

OutputSinkGuard::~OutputSinkGuard() { closeOutput(); }
