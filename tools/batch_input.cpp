#include "tools/batch_input.h"

#include <unistd.h>

#include <cerrno>

#include "platform/bounded_lines.h"
#include "tools/converter_arguments.h"

namespace {

// Checks text byte by byte, across the reads a line arrives in: well-formed
// UTF-8 (no overlong form, no surrogate, nothing above U+10FFFF) and no NUL.
struct TextCheck {
  int continuations = 0;    // continuation bytes still expected
  unsigned char low = 0x80;  // the range of the next continuation byte
  unsigned char high = 0xBF;
  bool bad = false;
};

void startSequence(TextCheck& check, unsigned char c) {
  check.low = 0x80;
  check.high = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    check.continuations = 1;
  } else if (c >= 0xE0 && c <= 0xEF) {
    check.continuations = 2;
    if (c == 0xE0) check.low = 0xA0;   // no overlong three-byte form
    if (c == 0xED) check.high = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    check.continuations = 3;
    if (c == 0xF0) check.low = 0x90;   // no overlong four-byte form
    if (c == 0xF4) check.high = 0x8F;  // nothing past U+10FFFF
  } else {
    check.bad = true;  // a stray continuation byte, C0, C1 or F5..FF
  }
}

void checkByte(TextCheck& check, unsigned char c) {
  if (c == 0) {
    check.bad = true;
  } else if (check.continuations > 0) {
    if (c < check.low || c > check.high) check.bad = true;
    check.low = 0x80;
    check.high = 0xBF;
    --check.continuations;
  } else if (c >= 0x80) {
    startSequence(check, c);
  }
}

// What is known of the line being read beyond its kept text.
struct LineProgress {
  bool started = false;        // some byte of the line has been read
  bool inLeadingBlanks = true; // nothing but blanks so far
  std::size_t seen = 0;        // bytes after the leading blanks, kept or skipped
  bool lastWasReturn = false;  // the last of them was a CR
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Passes over the blanks at the start of a line, however many there are,
// so that the characters kept begin with the line's first word.
void skipLeadingBlanks(BatchInput& input, LineProgress& progress) {
  while (progress.inLeadingBlanks && input.start < input.end && isBlank(input.buffer[input.start]))
    ++input.start;
  if (input.start < input.end) progress.inLeadingBlanks = false;
}

// Takes the bytes of one line from the buffer, up to its line end or the
// end of what has been read.
// Returns: whether the line end was reached.
bool takeLinePart(BatchInput& input, BatchLine& line, TextCheck& check, LineProgress& progress) {
  skipLeadingBlanks(input, progress);
  const LinePart part = appendLinePart(
      {input.buffer.data() + input.start, input.end - input.start}, line.text, parameterCapacity);
  for (char c : part.bytes) checkByte(check, static_cast<unsigned char>(c));
  if (!part.bytes.empty()) progress.lastWasReturn = part.bytes.back() == '\r';
  progress.seen += part.bytes.size();
  input.start += part.bytes.size() + part.ended;
  return part.ended;
}

// A CR at the very end of the line belongs to its line end (CR LF); it is
// in the kept text only when the whole line was kept.
void dropLineEndReturn(BatchLine& line, const LineProgress& progress) {
  if (progress.lastWasReturn && progress.seen == line.text.size()) line.text.pop_back();
}

// Returns: false at the end of the input or after a read error.
bool fill(BatchInput& input) {
  input.start = 0;
  input.end = 0;
  for (;;) {
    const ssize_t got = read(input.fd, input.buffer.data(), input.buffer.size());
    if (got > 0) {
      input.end = static_cast<std::size_t>(got);
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) input.error = errno;
    input.ended = true;
    return false;
  }
}

}  // namespace

bool readBatchLine(BatchInput& input, BatchLine& line, const std::function<bool()>& beforeWaiting) {
  line.text.clear();
  TextCheck check;
  LineProgress progress;
  for (;;) {
    if (input.start == input.end) {
      if (input.ended || !beforeWaiting()) return false;
      if (!fill(input)) break;
    }
    progress.started = true;
    if (takeLinePart(input, line, check, progress)) break;
  }
  dropLineEndReturn(line, progress);
  line.readable = !check.bad && check.continuations == 0;
  return progress.started && input.error == 0;
}
