// The open report destination: writing pieces and line ends, flushing,
// closing (a file report moved into place only when complete), and
// reporting a write error instead of losing the report silently.
#include "textui/output_sink.h"

#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/file_search.h"
#include "platform/regular_file.h"
#include "platform/write_all.h"
#include "textui/fit_text.h"
#include "textui/print_wait.h"
#include "textui/toolkit.h"

OutputSinkRecord OutputSink;

namespace {

constexpr std::size_t flushThreshold = 4096;

// A file takes LF, the screen CR LF, the printer the line end of its kind.
std::string_view lineEnd() {
  if (OutputSink.kind == OutputKind::File) return "\n";
  if (OutputSink.kind == OutputKind::Printer) return printerLineEnd(OutputSink.printer.path);
  return "\r\n";
}

// Keeps the first error; the rest of the report is dropped.
void noteWriteError(int errorNumber) {
  if (OutputSink.failed) return;
  OutputSink.failed = true;
  OutputSink.error = errorNumber;
  OutputSink.pending.clear();
}

// The rows of a message shown over the report's screen: inside its
// frame, from column 3, the last on sinkErrorRow, so that the frame stays
// whole and nothing scrolls.
constexpr int messageColumn = 3;
constexpr int messageRoom = ScreenColumns - 2 * (messageColumn - 1);
constexpr std::size_t messageRowsAtMost = 3;

void showInsideFrame(std::vector<std::string> rows) {
  if (rows.size() > messageRowsAtMost) rows.resize(messageRowsAtMost);
  onWholeScreen([&rows] {
    int row = sinkErrorRow - static_cast<int>(rows.size()) + 1;
    for (const std::string& text : rows) {
      gotoXY(messageColumn, row++);
      writeText(text);
    }
  });
}

// A file's name and the reason, or "Printer not ready" above the lines
// that name the printer and the reason.
void showWriteError() {
  OutputSink.notice.clear();  // the error takes the rows
  std::vector<std::string> rows;
  if (OutputSink.kind == OutputKind::Printer) {
    rows = fitRows(printerProblem(OutputSink.printer), messageRoom);
    rows.insert(rows.begin(), "Printer not ready");
  } else {
    rows = fitRows(OutputSink.name + ": " + fileErrorReason(OutputSink.error), messageRoom);
  }
  showInsideFrame(std::move(rows));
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

// A path too long for the row keeps its end, the file's name; its start
// gives way to "...".
std::string whereWrittenLine(const std::string& path) {
  const std::string lead = "Written to ";
  const int room = messageRoom - static_cast<int>(lead.size());
  return lead + cutToFit(utf8ToCp437(path), room, KeepPart::end);
}

// A calendar file takes the report's dated entries, not its text.
bool takesEntries() {
  return OutputSink.kind == OutputKind::File && OutputSink.format != FileFormat::Text;
}

// The calendar file's bytes, made of all its entries once the report is
// complete.
void writeCalendarFile() {
  if (!takesEntries() || OutputSink.failed) return;
  OutputSink.pending = OutputSink.calendarBytes
                           ? *OutputSink.calendarBytes
                           : calendarFileBytes(OutputSink.format, OutputSink.entries, std::time(nullptr));
  OutputSink.entries.clear();
  OutputSink.calendarBytes.reset();
}

}  // namespace

void showWhereWritten() {
  std::vector<std::string> rows;
  if (!OutputSink.notice.empty()) rows.push_back(OutputSink.notice);
  if (!OutputSink.writtenTo.empty()) rows.push_back(whereWrittenLine(OutputSink.writtenTo));
  OutputSink.notice.clear();
  OutputSink.writtenTo.clear();
  if (!rows.empty()) showInsideFrame(std::move(rows));
}

bool sinkWritesPcText() {
  return OutputSink.open && (OutputSink.kind == OutputKind::Printer ||
                             (OutputSink.kind == OutputKind::File && OutputSink.format == FileFormat::Text));
}

void setSinkNotice(std::string notice) { OutputSink.notice = std::move(notice); }

bool outputIsScreen() { return OutputSink.name == "con"; }

void sinkWrite(std::string_view text) {
  if (!OutputSink.open) return;  // never write to a destination that is not open
  if (OutputSink.kind == OutputKind::Screen) {
    writeText(text);  // shown when the next key is read
    return;
  }
  if (OutputSink.failed || takesEntries()) return;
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

void sinkAddEntry(DatedEntry entry) {
  if (OutputSink.open && takesEntries()) OutputSink.entries.push_back(std::move(entry));
}

bool sinkTakesCalendarFile() { return OutputSink.open && takesEntries(); }

void sinkSetCalendarFile(std::string bytes) {
  if (sinkTakesCalendarFile()) OutputSink.calendarBytes = std::move(bytes);
}

void flushOutput() {
  if (!OutputSink.open) return;
  if (OutputSink.kind == OutputKind::Screen) return;  // shown when the next key is read
  writePending();
}

void closeOutput() {
  if (!OutputSink.open) return;
  writeCalendarFile();
  flushOutput();
  OutputSink.open = false;
  if (OutputSink.kind == OutputKind::File) {
    finishFile();
    if (!OutputSink.failed) OutputSink.writtenTo = fullPathOf(OutputSink.path);
  } else if (OutputSink.kind == OutputKind::Printer) {
    if (!printerClose(OutputSink.printer)) noteWriteError(lastSystemError());
    endPrintWait();
  }
  OutputSink.pending.clear();
  if (OutputSink.failed) showWriteError();
}

void abandonOutput() {
  if (!OutputSink.open) return;
  OutputSink.open = false;
  OutputSink.pending.clear();
  if (OutputSink.kind == OutputKind::File) abandonReplacement(OutputSink.file);
  if (OutputSink.kind == OutputKind::Printer) {
    printerCancel(OutputSink.printer);
    endPrintWait();
  }
}

OutputSinkGuard::~OutputSinkGuard() { abandonOutput(); }
