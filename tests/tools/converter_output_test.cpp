#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/paths.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

// Output that cannot be written is not a success, and is said in one line
// on standard error.
TEST(ConverterOutput, AFullOutputDeviceFailsTheRunWithALine) {
  struct Case {
    std::string command;  // $0 is the build folder
    std::string err;
  };
  const std::vector<Case> cases = {
      {"exec \"$0\"/civheb 3/15/2024 >/dev/full",
       "civheb: cannot write the result: No space left on device\n"},
      {"exec \"$0\"/hebciv 7/15/5748 3 >/dev/full",
       "hebciv: cannot write the result: No space left on device\n"},
      {"exec \"$0\"/civheb 2/30/2024 >/dev/full",  // a message is output too
       "civheb: cannot write the result: No space left on device\n"},
      {"echo 4/2/1988 | exec \"$0\"/civheb - >/dev/full",
       "civheb: cannot write the result: No space left on device\n"},
      {"exec \"$0\"/civheb 3/15/2024 >&-",
       "civheb: cannot write the result: Bad file descriptor\n"},
      {"exec \"$0\"/hebciv --help >/dev/full",
       "hebciv: cannot write the result: No space left on device\n"},
      {"exec \"$0\"/ozek --help >/dev/full",
       "ozek: cannot write the result: No space left on device\n"},
      // A file that may not grow is no signal that ends the program.
      {"ulimit -f 0 && exec \"$0\"/civheb 3/15/2024 >\"$1\"/out",
       "civheb: cannot write the result: File too large\n"},
      {"ulimit -f 0 && exec \"$0\"/ozek --version >\"$1\"/out",
       "ozek: cannot write the result: File too large\n"},
  };
  ScratchDir dir;
  for (const Case& c : cases) {
    const ProgramRun run = runProgram("/bin/sh", {"-c", c.command, buildDir(), dir.path()});
    EXPECT_EQ(run.err, c.err) << c.command;
    EXPECT_EQ(run.status, 1) << c.command;
  }
}

// A reader that goes away is a write error, not a signal that ends the
// converter: more output than a pipe holds, to a reader that has exited.
TEST(ConverterOutput, AReaderThatHasGoneIsAWriteError) {
  std::string input;
  for (int i = 0; i < 20000; ++i) input += "7/15/5748 2\n";
  ScratchDir dir;
  writeFileBytes(dir.file("input"), input);
  const ProgramRun run = runProgram(
      "/bin/sh", {"-c", "{ \"$0\" - < \"$1\"; echo \"status $?\" >&2; } | true",
                  programPath("hebciv"), dir.file("input")});
  EXPECT_EQ(run.err, "hebciv: cannot write the result: Broken pipe\nstatus 1\n");
}

// Output to a pipe whose reader is gone before the first write: every
// program says so and ends with status 1 instead of dying of SIGPIPE.
TEST(ConverterOutput, AReaderGoneBeforeTheFirstWriteIsAWriteErrorInEveryProgram) {
  struct Case {
    std::string program;
    std::vector<std::string> args;
  };
  const std::vector<Case> cases = {
      {"civheb", {"3/15/2024"}},
      {"civheb", {"2/30/2024"}},  // a message goes to standard output too
      {"hebciv", {"7/15/5748", "3"}},
      {"hebciv", {"--version"}},
      {"ozek", {"--help"}},
  };
  RunOptions options;
  options.outputReaderGone = true;
  for (const Case& c : cases) {
    const ProgramRun run = runProgram(programPath(c.program), c.args, options);
    EXPECT_EQ(run.err, c.program + ": cannot write the result: Broken pipe\n") << c.program << " " << c.args[0];
    EXPECT_EQ(run.status, 1) << c.program << " " << c.args[0];
  }
}

// Standard input that cannot be read is said like output that cannot be
// written.
TEST(ConverterOutput, AnInputThatCannotBeReadFailsTheRunWithALine) {
  const ProgramRun run = runProgram("/bin/sh", {"-c", "exec \"$0\" - < /", programPath("civheb")});
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "civheb: cannot read the input: Is a directory\n");
  EXPECT_EQ(run.status, 1);
}

}  // namespace
