// Reading the manual into memory at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/program_end.h"
#include "support/memory_limit.h"
#include "support/paths.h"
#include "documentation_fixture.h"

namespace {

std::vector<std::string> loadedTexts(const Manual& manual) {
  std::vector<std::string> texts;
  for (const DocLine& line : manual.lines) texts.emplace_back(line.text);
  return texts;
}

struct LoadCase {
  const char* name;
  std::string file;
  std::vector<std::string> lines;  // without the terminating line
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadingTest : public DocumentationTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadingTest, KeepsEveryLineWithoutItsLineEndAndAddsTheTerminatingLine) {
  loadManual(GetParam().file);
  std::vector<std::string> expected = GetParam().lines;
  expected.push_back("DUMMY");
  EXPECT_EQ(loadedTexts(manual), expected);
  EXPECT_EQ(manual.lineCount(), GetParam().lines.size());
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadingTest,
    ::testing::Values(
        LoadCase{"CrLf", "one\r\ntwo\r\n", {"one", "two"}},
        LoadCase{"Lf", "one\ntwo\n", {"one", "two"}},
        LoadCase{"Mixed", "one\r\ntwo\nthree\r\n", {"one", "two", "three"}},
        LoadCase{"LastLineWithoutLineEnd", "one\r\ntwo", {"one", "two"}},
        LoadCase{"EmptyLinesKept", "\r\n\r\nthree\r\n", {"", "", "three"}},
        LoadCase{"EmptyFile", "", {}},
        LoadCase{"CutTo75", std::string(90, 'x') + "\r\n" + std::string(75, 'y') + "\r\n",
                 {std::string(75, 'x'), std::string(75, 'y')}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentationTest, TheRealManualIsPlainAsciiOf75CharactersAtMostAndAtLeast20Lines) {
  // The manual as it is installed: it must be shown whole by the viewer.
  const std::string installed = readFileBytes(sourceDir() + "/docs/ozek.txt");
  loadManual(installed);
  EXPECT_GE(manual.lineCount(), 20u);
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i <= installed.size(); ++i) {
    if (i == installed.size() || installed[i] == '\n') {
      EXPECT_LE(i - lineStart, 75u) << "line beginning " << installed.substr(lineStart, 20);
      lineStart = i + 1;
    } else {
      const unsigned char c = static_cast<unsigned char>(installed[i]);
      EXPECT_TRUE(c >= 32 && c < 127) << "character " << int(c) << " at byte " << i;
    }
  }
}

// Loading the manual ends the program with status 1 and the message.
void expectLoadingEndsWith(const std::string& message) {
  try {
    loadDocumentation();
    ADD_FAILURE() << "the program went on (" << message << ")";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.message, message);
  }
}

TEST_F(DocumentationTest, AMissingManualStopsTheProgramWithStatus1) {
  expectLoadingEndsWith("Can't find OZEK.TXT");
  EXPECT_EQ(trimmedRow(1), "Can't find OZEK.TXT");
  EXPECT_EQ(whereY(), 2) << "followed by a line end";
}

// A manual of more lines than the limit (not one of ours) is refused with
// the limit named; one of exactly the limit is taken whole.
TEST_F(DocumentationTest, AManualOfMoreThanTheLineLimitIsRefused) {
  writeManual(std::string(DocLineLimit, '\n'));
  EXPECT_EQ(loadDocumentation().lineCount(), DocLineLimit);

  writeManual(std::string(DocLineLimit + 1, '\n'));
  expectLoadingEndsWith("Can't use OZEK.TXT: more than 100000 lines.");
}

TEST_F(DocumentationTest, AHugeLineCostsNoMoreMemoryThanAShortOne) {
  // 256 MiB of one line (sparse, so it costs no disk), then two lines.
  writeManual("first");
  std::filesystem::resize_file(scratch_.file("ozek.txt"), std::uintmax_t{1} << 28);
  {
    std::ofstream tail(scratch_.file("ozek.txt"), std::ios::binary | std::ios::app);
    tail << "\r\nsecond\r\nthird";
  }
  LimitedRun run = runWithMemoryLimit(64u << 20, [] {
    const Manual manual = loadDocumentation();
    return loadedTexts(manual) == std::vector<std::string>{"first" + std::string(70, '\0'), "second",
                                                     "third", "DUMMY"};
  });
  if (run == LimitedRun::Unsupported) GTEST_SKIP() << "no memory limit here";
  EXPECT_EQ(run, LimitedRun::Passed);
}

}  // namespace
