// A small read buffer over the file; a line's bytes beyond its capacity
// are passed over in the buffer and never stored.
#include "platform/bounded_lines.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/regular_file.h"
#include "platform/write_all.h"

namespace {

// Refills the buffer; false at the end of the file or on an error.
bool fill(BoundedLineReader& reader) {
  if (reader.descriptor < 0 || reader.error != 0) return false;
  for (;;) {
    ssize_t got = ::read(reader.descriptor, reader.buffer.data(), reader.buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) reader.error = lastSystemError();
    if (got <= 0) return false;
    reader.start = 0;
    reader.end = static_cast<std::size_t>(got);
    return true;
  }
}

// A CR at the very end of the line belongs to its line end; it is in the
// kept text only when the whole line was kept.
void dropLineEndReturn(std::string& line, bool lastWasReturn, std::size_t seen,
                       std::size_t capacity) {
  if (lastWasReturn && seen <= capacity && !line.empty()) line.pop_back();
}

}  // namespace

BoundedLineReader::~BoundedLineReader() { closeBoundedLines(*this); }

int openBoundedLines(BoundedLineReader& reader, const std::string& path) {
  closeBoundedLines(reader);
  reader.error = 0;
  reader.start = reader.end = 0;
  return openRegularFile(path, O_RDONLY, reader.descriptor);
}

bool readBoundedLine(BoundedLineReader& reader, std::string& line, std::size_t capacity) {
  line.clear();
  bool readAny = false;
  std::size_t seen = 0;        // bytes of the line so far, kept or skipped
  bool lastWasReturn = false;  // the last of them was a CR
  for (;;) {
    if (reader.start == reader.end && !fill(reader)) break;
    readAny = true;
    const LinePart part = appendLinePart(
        {reader.buffer.data() + reader.start, reader.end - reader.start}, line, capacity);
    if (!part.bytes.empty()) {
      lastWasReturn = part.bytes.back() == '\r';
      seen += part.bytes.size();
    }
    reader.start += part.bytes.size() + part.ended;
    if (seen > reader.lineLimit) {
      reader.error = LineTooLong;
      return false;
    }
    if (part.ended) {
      dropLineEndReturn(line, lastWasReturn, seen, capacity);
      return true;
    }
  }
  if (reader.error != 0 || !readAny) return false;
  dropLineEndReturn(line, lastWasReturn, seen, capacity);
  return true;
}

LinePart appendLinePart(std::string_view available, std::string& line, std::size_t capacity) {
  const std::size_t length = std::min(available.find('\n'), available.size());
  if (line.size() < capacity) line.append(available.data(), std::min(length, capacity - line.size()));
  return {available.substr(0, length), length < available.size()};
}

void closeBoundedLines(BoundedLineReader& reader) {
  if (reader.descriptor >= 0) ::close(reader.descriptor);
  reader.descriptor = -1;
}
