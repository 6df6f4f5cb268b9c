#pragma once
// Where a report goes: the screen, the printer or a ".sav" text file. Each
// report keeps its own sink and hands it to the functions below. The user
// picks the destination with chooseOutput; the report is written through
// them whatever the destination, and laid out for the screen when
// outputIsScreen(). A file named "*.ics" or "*.csv" is a
// calendar file instead: it takes no text, only the report's dated
// entries (sinkAddEntry), written out in that format when the sink is
// closed.
//
// Line ends: CR LF on the screen and a printer device, "\n" in a file and
// for a print command. A file report is written to a temporary file beside
// the file named, which takes that name only when the report is complete:
// a report that fails leaves no partial file, and an earlier file of that
// name stays as it was. After a write error on the printer or a file the
// rest of that report is dropped, and when the sink is closed the error
// is shown inside the report's frame: for a file its name and the
// system's reason, for the printer "Printer not ready" and the line naming
// it, each broken at blanks where it is too long for the row.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_replacement.h"
#include "platform/printer.h"
#include "textui/calendar_file.h"
#include "textui/dated_entry.h"

// The most characters the file name prompt takes: a path as long as the
// system allows (each of its names is checked against the system's limit
// once it is typed).
inline constexpr std::size_t outputNameCapacity = 4095;

enum class OutputKind { Screen, Printer, File };

struct OutputSinkRecord {
  std::string name = "con";  // "con", "lpt1" or the file name as typed (with ".sav")
  OutputKind kind = OutputKind::Screen;
  bool open = false;
  bool failed = false;       // a write error happened; later writes are dropped
  int error = 0;             // its error number, shown when the sink is closed
  FileReplacement file;      // the temporary file of a File sink and the name it is for
  std::string path;          // that file on disk: the name in UTF-8, perhaps in the user's folder
  std::string writtenTo;     // the full path of the last report written whole to a file
  std::string notice;        // a line about the report, shown with where it went
  std::string pending;       // text for the file or printer not yet written out
  PrinterChannel printer;    // the device of a Printer sink
  FileFormat format = FileFormat::Text;  // of a File sink: its text, or a calendar file
  std::vector<DatedEntry> entries;       // the dated entries of a calendar file so far
  std::optional<std::string> calendarBytes;  // a calendar file made whole by the report, in their place
};

// Asks "Send output to Screen/Printer/File (S/P/F)?" in the prompt box
// until a destination is open. Returns with the full screen as window,
// cleared, and the sink open. A sink left open by an earlier report is
// dropped first.
void chooseOutput(OutputSinkRecord& sink);

bool outputIsScreen(const OutputSinkRecord& sink);  // the name is "con"

// Writing to the open sink; on the screen at the cursor, shown when the
// next key is read.
void sinkWrite(OutputSinkRecord& sink, std::string_view text);
void sinkWriteInt(OutputSinkRecord& sink, long value, int width = 0);  // right-aligned in width columns
void sinkEndLine(OutputSinkRecord& sink);
void sinkWriteLine(OutputSinkRecord& sink, std::string_view text);  // the text, then a line end
// A dated line of the report as values; kept for a calendar file, ignored
// by every other destination.
void sinkAddEntry(OutputSinkRecord& sink, DatedEntry entry);
// Whether the open sink is a calendar file (a name "*.ics" or "*.csv").
bool sinkTakesCalendarFile(const OutputSinkRecord& sink);
// The whole calendar file as the report makes it from a list of its own,
// written in place of the dated entries when the sink is closed; ignored
// by every other destination.
void sinkSetCalendarFile(OutputSinkRecord& sink, std::string bytes);

void flushOutput(OutputSinkRecord& sink);
// Flushes and closes the sink; a sink that is not open is left alone. A
// complete file report takes its name now.
void closeOutput(OutputSinkRecord& sink);

// The last screen row of a write error shown over the report, inside its
// frame (row 24 is the frame's bottom line): the printer's lines end here.
inline constexpr int sinkErrorRow = 23;

// After a report written whole to a file: "Written to <full path>" inside
// the report's frame, on sinkErrorRow from column 3, so that the frame
// stays whole at 80x25 and at 80x24; a path too long for the row shows
// "..." and its end. The window and the cursor stay as they were.
void showWhereWritten(OutputSinkRecord& sink);

// Whether the report's text goes to the printer or a text file, which hold
// the PC's characters only (not the screen, not a calendar file).
bool sinkWritesPcText(const OutputSinkRecord& sink);
// A line about the report (what it could not hold), shown once by
// showWhereWritten above "Written to", or alone after a printed report.
void setSinkNotice(OutputSinkRecord& sink, std::string notice);

// Drops the report, as far as it can be dropped: a file report leaves no
// file and an earlier file of its name as it was, a print command is
// ended. Nothing more is written; a sink that is not open is left alone.
void abandonOutput(OutputSinkRecord& sink);

// A report that leaves before it is closed (the program ending in the
// middle of it, the user going back to the menu) is dropped
// (abandonOutput), never committed in part.
class OutputSinkGuard {
 public:
  explicit OutputSinkGuard(OutputSinkRecord& sink) : sink_(sink) {}
  OutputSinkGuard(const OutputSinkGuard&) = delete;
  OutputSinkGuard& operator=(const OutputSinkGuard&) = delete;
  ~OutputSinkGuard();

 private:
  OutputSinkRecord& sink_;
};

// The file name chooseOutput makes of what the user typed: the whole of
// it, ".sav" appended unless it ends so already (in any case).
std::string savFileName(std::string_view typed);
// The same, except that a name that ends in ".ics" or ".csv" (any case)
// is kept as typed: an ending typed is never changed.
std::string reportFileName(std::string_view typed);
// Returns: whether the system can make a file of that path (in UTF-8):
// none of its names longer than the system's limit (255 bytes), the whole
// no longer than a path may be.
bool fileNameFitsTheSystem(std::string_view path);
