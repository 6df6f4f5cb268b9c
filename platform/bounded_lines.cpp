// A small read buffer over the file; a line's bytes beyond its capacity
// are passed over in the buffer and never stored.
#include "platform/bounded_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

// Room for the kept text of a file of the size it has now (no more than a
// mebibyte: a huge file keeps no more than its lines' starts), so that the
// text is not copied again as it grows.
void reserveForFile(const BoundedLineReader& reader, KeptLines& kept, std::size_t capacity,
                    std::size_t maxLines) {
  struct stat status {};
  if (::fstat(reader.descriptor, &status) != 0 || status.st_size <= 0) return;
  const auto size = static_cast<std::size_t>(status.st_size);
  const std::size_t mostKept = maxLines < SIZE_MAX / (capacity + 1) ? (maxLines + 1) * capacity : SIZE_MAX;
  kept.text.reserve(kept.text.size() + std::min({size, mostKept, std::size_t{1} << 20}));
  kept.ends.reserve(kept.ends.size() + std::min({size / 16 + 1, maxLines + 1, std::size_t{1} << 14}));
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

bool readKeptLines(BoundedLineReader& reader, KeptLines& kept, std::size_t capacity,
                   std::size_t maxLines) {
  std::size_t lineStart = kept.text.size();  // where the open line's kept text starts
  std::size_t seen = 0;                      // bytes of the open line, kept or skipped
  bool open = false;                         // bytes of a line came after the last line end
  bool lastWasReturn = false;
  reserveForFile(reader, kept, capacity, maxLines);
  auto endLine = [&] {
    dropLineEndReturn(kept.text, lastWasReturn && kept.text.size() > lineStart, seen, capacity);
    kept.ends.push_back(kept.text.size());
    lineStart = kept.text.size();
    seen = 0;
    open = lastWasReturn = false;
  };
  while (kept.ends.size() <= maxLines) {
    if (reader.start == reader.end && !fill(reader)) break;
    const char* from = reader.buffer.data() + reader.start;
    const std::size_t available = reader.end - reader.start;
    const char* feed = static_cast<const char*>(std::memchr(from, '\n', available));
    const std::size_t length = feed != nullptr ? static_cast<std::size_t>(feed - from) : available;
    const std::size_t keptSoFar = kept.text.size() - lineStart;
    if (keptSoFar < capacity) kept.text.append(from, std::min(length, capacity - keptSoFar));
    if (length > 0) lastWasReturn = from[length - 1] == '\r';
    seen += length;
    open = true;
    reader.start += length + (feed != nullptr);
    if (seen > reader.lineLimit) {
      reader.error = LineTooLong;
      return false;
    }
    if (feed != nullptr) endLine();
  }
  if (reader.error != 0) return false;
  if (open && kept.ends.size() <= maxLines) endLine();
  return true;
}

void closeBoundedLines(BoundedLineReader& reader) {
  if (reader.descriptor >= 0) ::close(reader.descriptor);
  reader.descriptor = -1;
}
