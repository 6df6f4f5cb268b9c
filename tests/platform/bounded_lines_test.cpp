// Reading text files line by line with a bound: line ends, cutting, the
// end of the file, files that are not regular files, and memory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bounded_lines.h"
#include "platform/regular_file.h"
#include "support/memory_limit.h"
#include "support/scratch_dir.h"

namespace {

std::vector<std::string> linesOf(const std::string& path, std::size_t capacity) {
  BoundedLineReader reader;
  EXPECT_EQ(openBoundedLines(reader, path), 0);
  std::vector<std::string> lines;
  std::string line;
  while (readBoundedLine(reader, line, capacity)) lines.push_back(line);
  EXPECT_EQ(reader.error, 0);
  return lines;
}

// The same lines read back to back by readKeptLines.
std::vector<std::string> keptLinesOf(const std::string& path, std::size_t capacity,
                                     std::size_t maxLines = SIZE_MAX - 1) {
  BoundedLineReader reader;
  EXPECT_EQ(openBoundedLines(reader, path), 0);
  KeptLines kept;
  EXPECT_TRUE(readKeptLines(reader, kept, capacity, maxLines));
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end : kept.ends) {
    lines.push_back(kept.text.substr(start, end - start));
    start = end;
  }
  EXPECT_EQ(start, kept.text.size());
  return lines;
}

TEST(BoundedLines, SplitsAtLineEndsAndCutsEachLine) {
  ScratchDir scratch;
  struct Case {
    std::string contents;
    std::vector<std::string> lines;  // with a capacity of 4
  };
  const Case cases[] = {
      {"", {}},
      {"\n", {""}},
      {"ab\ncd\n", {"ab", "cd"}},
      {"ab\r\ncd\r\n", {"ab", "cd"}},
      {"ab\r\ncd", {"ab", "cd"}},            // a last line without a line end
      {"ab\r", {"ab"}},
      {"a\rb\n", {"a\rb"}},                   // a CR inside a line is kept
      {"abcd\r\nx\n", {"abcd", "x"}},        // the CR past the capacity
      {"abc\r\nx\n", {"abc", "x"}},          // the CR the last byte the capacity holds
      {"abc\r\r\n", {"abc\r"}},               // only the CR before the LF is the line end
      {"abcdefgh\nij\n", {"abcd", "ij"}},    // the rest of a long line is skipped
      {"abcdefgh", {"abcd"}},
      {"\r\n\r\n", {"", ""}},
      {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  for (const Case& c : cases) {
    writeFileBytes("text", c.contents);
    EXPECT_EQ(linesOf("text", 4), c.lines) << '"' << c.contents << '"';
    EXPECT_EQ(keptLinesOf("text", 4), c.lines) << '"' << c.contents << '"';
  }
}

// Line ends, CRs and cut lines that fall on the reader's buffer edges give
// the same lines back to back as one at a time; reading stops one line past
// the most asked for.
TEST(BoundedLines, KeptLinesAreTheLinesReadOneByOneWhereverTheBuffersEnd) {
  ScratchDir scratch;
  const std::size_t edge = BoundedLineReader{}.buffer.size();
  const std::string contents[] = {
      std::string(edge - 1, 'a') + "\r\nb\n",            // CR last in the buffer, LF first in the next
      std::string(edge, 'a') + "\nb",                     // LF first in the next buffer
      std::string(edge - 1, 'a') + "\n",                  // the file ends with the buffer
      std::string(edge - 3, 'a') + "\nxy\r" + "\nz\r\n",  // a short line across the edge
      std::string(3 * edge, 'a') + "\r\n" + std::string(edge, '\n') + "tail\r",
  };
  for (const std::string& text : contents) {
    writeFileBytes("text", text);
    for (std::size_t capacity : {std::size_t{4}, TextLineCapacity, edge + 1}) {
      const std::vector<std::string> lines = linesOf("text", capacity);
      EXPECT_EQ(keptLinesOf("text", capacity), lines) << text.size() << " bytes, capacity " << capacity;
      const std::vector<std::string> firstTwo(lines.begin(), lines.begin() + std::min<std::size_t>(2, lines.size()));
      EXPECT_EQ(keptLinesOf("text", capacity, 1), firstTwo) << text.size() << " bytes";
    }
  }
}

TEST(BoundedLines, LongLinesAcrossManyBuffersKeepTheirStartAndTheNextLine) {
  ScratchDir scratch;
  std::string first = "start" + std::string(100000, 'x') + "\r\n";
  writeFileBytes("text", first + "second\r\n" + std::string(TextLineCapacity, 'y') + "\r\n");
  std::vector<std::string> lines = linesOf("text", TextLineCapacity);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "start" + std::string(TextLineCapacity - 5, 'x'));
  EXPECT_EQ(lines[1], "second");
  EXPECT_EQ(lines[2], std::string(TextLineCapacity, 'y'));
}

TEST(BoundedLines, OnlyRegularFilesAreOpenedAndAFifoDoesNotBlock) {
  ScratchDir scratch;
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  std::filesystem::create_symlink("/dev/zero", "zero");
  std::filesystem::create_directory("folder");
  struct Case {
    const char* name;
    int error;
  };
  for (const Case& c : {Case{"fifo", NotRegularFile}, Case{"zero", NotRegularFile},
                        Case{"folder", EISDIR}, Case{"missing", ENOENT}}) {
    BoundedLineReader reader;
    EXPECT_EQ(openBoundedLines(reader, c.name), c.error) << c.name;
    EXPECT_EQ(reader.descriptor, -1) << c.name;
    std::string line = "old";
    EXPECT_FALSE(readBoundedLine(reader, line)) << c.name;
  }
  EXPECT_EQ(fileErrorReason(NotRegularFile), "Not a regular file");
  EXPECT_EQ(fileErrorReason(EISDIR), "Is a directory");
}

TEST(RegularFile, RefusesSpecialFilesForWritingWithoutTruncatingOrBlocking) {
  ScratchDir scratch;
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);  // no reader: a blocking open would wait for ever
  std::filesystem::create_symlink("/dev/null", "null");
  for (const char* name : {"fifo", "null"}) {
    int descriptor = 0;
    EXPECT_EQ(openRegularFile(name, O_WRONLY | O_CREAT | O_TRUNC, descriptor), NotRegularFile) << name;
    EXPECT_EQ(descriptor, -1);
  }
  writeFileBytes("file", "old contents");
  int descriptor = -1;
  ASSERT_EQ(openRegularFile("file", O_WRONLY | O_CREAT | O_TRUNC, descriptor), 0);
  EXPECT_EQ(::fcntl(descriptor, F_GETFL) & O_NONBLOCK, 0);
  ::close(descriptor);
  EXPECT_EQ(readFileBytes("file"), "");
}

TEST(BoundedLines, AnEndlessLineIsReadInBoundedMemory) {
  ScratchDir scratch;
  // 256 MiB without a line end, sparse, so it costs no disk; then a line.
  writeFileBytes("huge", "first");
  std::filesystem::resize_file("huge", std::uintmax_t{1} << 28);
  {
    int fd = ::open("huge", O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "\nsecond\n", 8), 8);
    ::close(fd);
  }
  LimitedRun run = runWithMemoryLimit(64u << 20, [] {
    BoundedLineReader reader;
    std::string line;
    if (openBoundedLines(reader, "huge") != 0 || !readBoundedLine(reader, line)) return false;
    if (line != "first" + std::string(TextLineCapacity - 5, '\0')) return false;
    return readBoundedLine(reader, line) && line == "second" && !readBoundedLine(reader, line);
  });
  if (run == LimitedRun::Unsupported) GTEST_SKIP() << "no memory limit here";
  EXPECT_EQ(run, LimitedRun::Passed);
}

// With a line limit, a line longer than the limit (its line feed not
// counted, a CR before it counted) ends the reading: nothing after it is
// given, whatever it holds.
TEST(BoundedLines, ALineLongerThanTheLimitStopsTheReading) {
  ScratchDir scratch;
  struct Case {
    std::string text;
    std::vector<std::string> lines;
    int error;
  };
  const Case cases[] = {
      {"short\n0123456789\nnext\n", {"short", "0123456789", "next"}, 0},  // exactly the limit
      {"short\n0123456789A\nnext\n", {"short"}, LineTooLong},
      {"short\n0123456789\r\nnext\n", {"short"}, LineTooLong},
      {"0123456789AB", {}, LineTooLong},  // no line end at all
  };
  for (const Case& c : cases) {
    writeFileBytes("limited", c.text);
    BoundedLineReader reader;
    reader.lineLimit = 10;
    ASSERT_EQ(openBoundedLines(reader, "limited"), 0);
    std::vector<std::string> lines;
    std::string line;
    while (readBoundedLine(reader, line, 4)) lines.push_back(line);
    std::vector<std::string> cut;
    for (const std::string& whole : c.lines) cut.push_back(whole.substr(0, 4));
    EXPECT_EQ(lines, cut) << c.text;
    EXPECT_EQ(reader.error, c.error) << c.text;
  }
}

}  // namespace
