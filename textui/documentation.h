#pragma once
// The manual, ozek.txt: read line by line at start-up (lines ended by LF
// or CR LF, a last line without a line end counted too) and kept in memory
// for the viewer (main-menu item 7); printed from the disk file by item 8.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Manual;

// Menu item 7: the manual a page at a time until F10.
void viewDocumentation(const Manual& manual);
// Menu item 8: the manual from its file to the printer.
void printDocumentation();

// One line of the manual, cut to what the viewer shows; the text lies in
// the manual kept in memory (or is a literal).
struct DocLine {
  std::string_view text;
};

constexpr std::size_t DocLineWidth = 75;     // characters kept for the viewer
constexpr std::size_t PrintLineWidth = 80;   // characters sent to the printer
constexpr std::string_view DocFileName = "ozek.txt";
constexpr std::string_view TerminatingLine = "DUMMY";
// The most lines a manual may have; a longer one (not a manual of ours) is
// refused at start-up before it fills the memory, reading stopped there.
constexpr std::size_t DocLineLimit = 100000;

// The manual's lines in file order, always ending with one extra line
// "DUMMY" that is never shown or printed; an empty manual by default.
struct Manual {
  std::unique_ptr<const std::string> text;  // the kept text of the lines, back to back
  std::vector<DocLine> lines{DocLine{TerminatingLine}};  // pointing into text

  // The number of the manual's own lines (without the terminating line).
  std::size_t lineCount() const { return lines.size() - 1; }
};

// Finds the manual along searchPath and returns its lines; stops the program with "Can't find OZEK.TXT" when it is not there or
// cannot be read, and with "Can't use OZEK.TXT: more than 100000 lines."
// when it is longer than DocLineLimit.
Manual loadDocumentation();
