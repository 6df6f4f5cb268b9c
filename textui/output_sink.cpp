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

namespace {

constexpr std::size_t flushThreshold = 4096;

// A file takes LF, the screen CR LF, the printer the line end of its kind.
std::string_view lineEnd(const OutputSinkRecord& sink) {
  if (sink.kind == OutputKind::File) return "\n";
  if (sink.kind == OutputKind::Printer) return printerLineEnd(sink.printer.path);
  return "\r\n";
}

// Keeps the first error; the rest of the report is dropped.
void noteWriteError(OutputSinkRecord& sink, int errorNumber) {
  if (sink.failed) return;
  sink.failed = true;
  sink.error = errorNumber;
  sink.pending.clear();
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
void showWriteError(OutputSinkRecord& sink) {
  sink.notice.clear();  // the error takes the rows
  std::vector<std::string> rows;
  if (sink.kind == OutputKind::Printer) {
    rows = fitRows(printerProblem(sink.printer), messageRoom);
    rows.insert(rows.begin(), "Printer not ready");
  } else {
    rows = fitRows(sink.name + ": " + fileErrorReason(sink.error), messageRoom);
  }
  showInsideFrame(std::move(rows));
}

// Ends a file report: the complete file takes its name, or, after an
// error, the temporary file is removed and the name left as it was.
void finishFile(OutputSinkRecord& sink) {
  if (sink.failed) {
    abandonReplacement(sink.file);
  } else if (int error = finishReplacement(sink.file)) {
    noteWriteError(sink, error);
  }
}

// Returns: 0, or the error number of the write that failed.
int writeToDestination(OutputSinkRecord& sink, std::string_view bytes) {
  if (sink.kind == OutputKind::File) return writeAll(sink.file.descriptor, bytes);
  return printerWrite(sink.printer, bytes) ? 0 : lastSystemError();
}

// Hands the text kept so far to the file or the printer.
void writePending(OutputSinkRecord& sink) {
  if (sink.pending.empty() || sink.failed) return;
  if (int error = writeToDestination(sink, sink.pending)) {
    noteWriteError(sink, error);
  } else {
    sink.pending.clear();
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
bool takesEntries(const OutputSinkRecord& sink) {
  return sink.kind == OutputKind::File && sink.format != FileFormat::Text;
}

// The calendar file's bytes, made of all its entries once the report is
// complete.
void writeCalendarFile(OutputSinkRecord& sink) {
  if (!takesEntries(sink) || sink.failed) return;
  sink.pending = sink.calendarBytes
                           ? *sink.calendarBytes
                           : calendarFileBytes(sink.format, sink.entries, std::time(nullptr));
  sink.entries.clear();
  sink.calendarBytes.reset();
}

}  // namespace

void showWhereWritten(OutputSinkRecord& sink) {
  std::vector<std::string> rows;
  if (!sink.notice.empty()) rows.push_back(sink.notice);
  if (!sink.writtenTo.empty()) rows.push_back(whereWrittenLine(sink.writtenTo));
  sink.notice.clear();
  sink.writtenTo.clear();
  if (!rows.empty()) showInsideFrame(std::move(rows));
}

bool sinkWritesPcText(const OutputSinkRecord& sink) {
  return sink.open && (sink.kind == OutputKind::Printer ||
                             (sink.kind == OutputKind::File && sink.format == FileFormat::Text));
}

void setSinkNotice(OutputSinkRecord& sink, std::string notice) { sink.notice = std::move(notice); }

bool outputIsScreen(const OutputSinkRecord& sink) { return sink.name == "con"; }

void sinkWrite(OutputSinkRecord& sink, std::string_view text) {
  if (!sink.open) return;  // never write to a destination that is not open
  if (sink.kind == OutputKind::Screen) {
    writeText(text);  // shown when the next key is read
    return;
  }
  if (sink.failed || takesEntries(sink)) return;
  sink.pending.append(text);
  if (sink.pending.size() >= flushThreshold) writePending(sink);
}

void sinkWriteInt(OutputSinkRecord& sink, long value, int width) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%*ld", width, value);
  sinkWrite(sink, digits);
}

void sinkEndLine(OutputSinkRecord& sink) { sinkWrite(sink, lineEnd(sink)); }

void sinkWriteLine(OutputSinkRecord& sink, std::string_view text) {
  sinkWrite(sink, text);
  sinkEndLine(sink);
}

void sinkAddEntry(OutputSinkRecord& sink, DatedEntry entry) {
  if (sink.open && takesEntries(sink)) sink.entries.push_back(std::move(entry));
}

bool sinkTakesCalendarFile(const OutputSinkRecord& sink) { return sink.open && takesEntries(sink); }

void sinkSetCalendarFile(OutputSinkRecord& sink, std::string bytes) {
  if (sinkTakesCalendarFile(sink)) sink.calendarBytes = std::move(bytes);
}

void flushOutput(OutputSinkRecord& sink) {
  if (!sink.open) return;
  if (sink.kind == OutputKind::Screen) return;  // shown when the next key is read
  writePending(sink);
}

void closeOutput(OutputSinkRecord& sink) {
  if (!sink.open) return;
  writeCalendarFile(sink);
  flushOutput(sink);
  sink.open = false;
  if (sink.kind == OutputKind::File) {
    finishFile(sink);
    if (!sink.failed) sink.writtenTo = fullPathOf(sink.path);
  } else if (sink.kind == OutputKind::Printer) {
    if (!printerClose(sink.printer)) noteWriteError(sink, lastSystemError());
    endPrintWait();
  }
  sink.pending.clear();
  if (sink.failed) showWriteError(sink);
}

void abandonOutput(OutputSinkRecord& sink) {
  if (!sink.open) return;
  sink.open = false;
  sink.pending.clear();
  if (sink.kind == OutputKind::File) abandonReplacement(sink.file);
  if (sink.kind == OutputKind::Printer) {
    printerCancel(sink.printer);
    endPrintWait();
  }
}

OutputSinkGuard::~OutputSinkGuard() { abandonOutput(sink_); }
