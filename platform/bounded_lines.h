#pragma once
// Reading a text file line by line with a bound on what a line may cost:
// at most a given number of characters of each line is kept and the rest
// is skipped as it is read, so a file with an endless line (or no line end
// at all) takes no more memory than a small one. A reader given a line
// limit also stops at a line longer than that (LineTooLong), so that such
// a line costs no more time either: the rest of the file is never read.
// Only regular files are read (see regular_file.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The most a line of the program's text files keeps.
inline constexpr std::size_t TextLineCapacity = 255;

struct BoundedLineReader {
  int descriptor = -1;
  std::array<char, 8192> buffer{};
  std::size_t start = 0;  // the next unread byte of buffer
  std::size_t end = 0;    // one past the last byte read into buffer
  int error = 0;          // the reason a read failed, 0 while none has
  // The bytes a line may run to, kept or skipped, before the reading
  // stops with the error LineTooLong.
  std::size_t lineLimit = SIZE_MAX;

  BoundedLineReader() = default;
  BoundedLineReader(const BoundedLineReader&) = delete;
  BoundedLineReader& operator=(const BoundedLineReader&) = delete;
  ~BoundedLineReader();
};

// Opens path for reading, from its first line. Returns: 0, or the error
// number (a FIFO, a device or a folder is refused; see regular_file.h).
int openBoundedLines(BoundedLineReader& reader, const std::string& path);

// The next line, without its line end ("\n" or "\r\n"), cut to capacity
// characters. A last line without a line end counts as a line.
// Returns: false at the end of the file or after a read error
// (reader.error then holds the reason: the system's, or LineTooLong).
bool readBoundedLine(BoundedLineReader& reader, std::string& line,
                     std::size_t capacity = TextLineCapacity);

void closeBoundedLines(BoundedLineReader& reader);

// Lines kept back to back: their text, and where each ends in it.
struct KeptLines {
  std::string text;
  std::vector<std::size_t> ends;
};

// The lines readBoundedLine would give, each cut to capacity characters,
// added to kept until it holds more than maxLines lines or the file ends;
// the same lines as a loop over readBoundedLine, at a fraction of its cost
// (no copy of each line on the way).
// Returns: false after a read error (reader.error then holds the reason).
bool readKeptLines(BoundedLineReader& reader, KeptLines& kept, std::size_t capacity,
                   std::size_t maxLines);

// One piece of a line, in bytes read but not yet taken: those up to the
// first line feed, or all of them when there is none.
struct LinePart {
  std::string_view bytes;  // without the line feed
  bool ended;              // the line feed came after them
};

// Takes the piece of a line at the start of available into line, keeping
// no more of the line than capacity characters (line may hold its start
// already); the rest is passed over.
// Returns: the piece, of which the caller takes bytes.size() + ended bytes.
LinePart appendLinePart(std::string_view available, std::string& line, std::size_t capacity);
