#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cwchar>
#include <random>
#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "tools/batch_input.h"

namespace {

// The system's own UTF-8 decoder judges what is text, with the limit of
// U+10FFFF that it does not apply itself.
bool isText(const std::string& line) {
  if (line.find('\0') != std::string::npos) return false;
  std::mbstate_t state{};
  const char* at = line.data();
  std::size_t left = line.size();
  while (left > 0) {
    wchar_t character;
    const std::size_t used = std::mbrtowc(&character, at, left, &state);
    if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2)) return false;
    if (static_cast<unsigned long>(character) > 0x10FFFF) return false;
    at += used;
    left -= used;
  }
  return true;
}

std::string randomLine(std::mt19937& random) {
  static const std::vector<std::string> pieces = {
      "4/2/1988", " ", "\t", "7", "x", "\xc3\xa9", "\xd7\x90", "\xe2\x82\xac", "\xf0\x9f\x98\x80",
      "\xff", "\x80", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82", std::string(1, '\0'),
      "\r", "\r\r",
  };
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::string line;
  const int k = kind(random);
  if (k <= 1) {  // long enough to cross the reads of the input: digits, or blanks before the rest
    std::uniform_int_distribution<int> length(200, 100000);
    line.assign(static_cast<std::size_t>(length(random)), k == 0 ? '9' : ' ');
  }
  std::uniform_int_distribution<int> count(0, 12);
  for (int i = count(random); i > 0; --i) line += pieces[pick(random)];
  return line;
}

// What a line is held as: from its first character that is no blank, the
// first 255 characters, without a CR at the end of the line.
std::string held(const std::string& line) {
  const std::size_t first = std::min(line.find_first_not_of(" \t"), line.size());
  const std::string rest = line.substr(first);
  if (rest.size() <= 255 && !rest.empty() && rest.back() == '\r') return rest.substr(0, rest.size() - 1);
  return rest.substr(0, 255);
}

// Lines of every kind and length, split across the reads of the input
// wherever they fall: each comes back held and judged text or not as a
// whole.
TEST(BatchInputFuzz, EveryLineComesBackHeldAndJudged) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  ScratchDir dir;
  std::mt19937 random(20240315);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> lines(300);
    std::string input;
    for (std::string& line : lines) {
      line = randomLine(random);
      input += line + '\n';
    }
    if (round % 2 == 1) input.pop_back();  // the last line without a line end
    writeFileBytes(dir.file("input"), input);
    BatchInput in;
    in.fd = open(dir.file("input").c_str(), O_RDONLY);
    ASSERT_GE(in.fd, 0);
    BatchLine got;
    for (const std::string& line : lines) {
      ASSERT_TRUE(readBatchLine(in, got, [] { return true; }));
      ASSERT_EQ(got.text, held(line));
      ASSERT_EQ(got.readable, isText(line)) << line.substr(0, 40);
    }
    EXPECT_FALSE(readBatchLine(in, got, [] { return true; }));
    EXPECT_EQ(in.error, 0);
    close(in.fd);
  }
}

}  // namespace
