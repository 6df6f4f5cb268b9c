#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/paths.h"
#include "support/run_program.h"

namespace {

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The columns a line of UTF-8 text takes: one a character (the Hebrew
// letters and marks of the texts take one each).
std::size_t columnsOf(const std::string& line) {
  std::size_t columns = 0;
  for (char c : line)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;
  return columns;
}

// --help, -h and --version in all three programs; ozek answers them before
// it looks for a terminal (the tests have none), and its other parameters
// keep their meaning. The converters look at their first parameter only,
// and answer anything else with a message on standard error.
TEST(ProgramFlags, AnswerOnStandardOutputWithStatus0) {
  struct Case {
    std::string program;
    std::vector<std::string> args;
    int status;
    bool onStdout;           // else on standard error
    std::string firstLine;
  };
  const std::string civhebUsage = "Usage: civheb [--hebrew] [--after-sunset] MONTH/DAY/YEAR | Y-M-D | t | tb | -";
  const std::string hebcivUsage = "Usage: hebciv [--iso] MONTH/DAY/YEAR [YEARS] | -";
  const std::string ozekUsage = "Usage: ozek [m] [n] [i]";
  const std::string civhebBanner = "** CIVHEB Version 2.2 - Gregorian to Jewish date converter";
  const std::string hebcivBanner = "** HEBCIV Version 2.3 - Jewish to Gregorian date converter";
  const std::string noTerminal = "ozek must be run at a terminal (standard input and output).";
  const std::vector<Case> cases = {
      // program  arguments              status stdout  first line
      {"civheb", {"--help"},               0, true,  civhebUsage},
      {"civheb", {"-h"},                   0, true,  civhebUsage},
      {"civheb", {"--version"},            0, true,  "civheb 2.2"},
      {"civheb", {"--help", "4/2/1988"},   0, true,  civhebUsage},
      {"civheb", {"4/2/1988", "--help"},   1, false,  civhebBanner},  // two parameters
      {"civheb", {"--HELP"},               1, false,  civhebBanner},
      {"civheb", {"-help"},                1, false,  civhebBanner},
      {"hebciv", {"--help"},               0, true,  hebcivUsage},
      {"hebciv", {"-h"},                   0, true,  hebcivUsage},
      {"hebciv", {"--version"},            0, true,  "hebciv 2.3"},
      {"hebciv", {"-h", "3"},              0, true,  hebcivUsage},
      {"hebciv", {"7/15/5748", "--help"},  1, false,  hebcivBanner},  // no count
      {"hebciv", {"-H"},                   1, false,  "** Year must not be less than 5344\a"},
      {"ozek",   {"--help"},               0, true,  ozekUsage},
      {"ozek",   {"-h"},                   0, true,  ozekUsage},
      {"ozek",   {"--version"},            0, true,  "ozek 7.3"},
      {"ozek",   {"m", "n", "--help"},     0, true,  ozekUsage},
      {"ozek",   {"x", "--version", "-h"}, 0, true,  "ozek 7.3"},    // the first one counts
      {"ozek",   {"-help"},                1, false, noTerminal},    // ignored, as any word
      {"ozek",   {"--versions", "m"},      1, false, noTerminal},
  };
  for (const Case& c : cases) {
    const ProgramRun run = runProgram(programPath(c.program), c.args);
    const std::string shown = c.program + " " + c.args[0];
    EXPECT_EQ(run.status, c.status) << shown;
    EXPECT_EQ(firstLine(c.onStdout ? run.out : run.err), c.firstLine) << shown;
    EXPECT_EQ(c.onStdout ? run.err : run.out, "") << shown;
  }
}

// The usage texts fit a terminal of 80 columns (the manual's path on a
// line of its own aside) and end with a line end, and name the man page
// and the manual that is there: for the programs of the build tree, the
// one beside them.
TEST(ProgramFlags, UsageTextsFit80ColumnsAndPointToTheManual) {
  for (const std::string program : {"civheb", "hebciv", "ozek"}) {
    const std::string text = runProgram(programPath(program), {"--help"}).out;
    ASSERT_FALSE(text.empty()) << program;
    EXPECT_EQ(text.back(), '\n') << program;
    const std::string manual = "  " + std::filesystem::canonical(buildDir() + "/ozek.txt").string();
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
      const std::string line = text.substr(start, end - start);
      if (line != manual) {
        EXPECT_LT(columnsOf(line), 80u) << program << ": " << line;
      }
      start = end + 1;
    }
    EXPECT_NE(text.find("\n" + manual + "\n"), std::string::npos) << program << ":\n" << text;
    EXPECT_NE(text.find("man " + program), std::string::npos) << program;
  }
}

}  // namespace
