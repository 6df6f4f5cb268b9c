#pragma once
// The lines of standard input in batch mode ("civheb -", "hebciv -"). A
// line is held like a command-line parameter: the blanks before its first
// word are passed over, however many, then its first 255 characters are
// kept and the rest is skipped as it is read, so a huge line costs no
// more memory than a short one. A line may end in LF or CR LF.
#include <array>
#include <cstddef>
#include <functional>
#include <string>

struct BatchLine {
  std::string text;       // at most parameterCapacity characters, from the
                          // first that is no blank, without the line end
  bool readable = true;   // the whole line is UTF-8 text without a NUL byte
};

struct BatchInput {
  int fd = 0;
  std::array<char, 64 * 1024> buffer{};
  std::size_t start = 0;  // the unread bytes are buffer[start, end)
  std::size_t end = 0;
  bool ended = false;     // the end of the input was read
  int error = 0;          // errno of a failed read
};

// Reads the next line; a last line without a line end counts too.
// beforeWaiting is called before each read of the input, which may wait
// for a writer: it sends the answers given so far, and returning false
// from it stops the reading.
// Returns: false at the end of the input, after a read error (error set)
// or when beforeWaiting returned false.
bool readBatchLine(BatchInput& input, BatchLine& line, const std::function<bool()>& beforeWaiting);
