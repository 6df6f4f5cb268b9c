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
      {"exec \"$0\"/hebciv 12/29/6999 3 >/dev/full",  // results before a message
       "hebciv: cannot write the result: No space left on device\n"},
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

// A reader that goes away ends a converter quietly, with the status of a
// death by SIGPIPE (141 in the shell), as it ends any filter: more output
// than a pipe holds, to a reader that has exited.
TEST(ConverterOutput, AReaderThatHasGoneEndsAConverterQuietly) {
  ScratchDir dir;
  for (const std::string program : {"civheb", "hebciv"}) {
    std::string input;
    for (int i = 0; i < 20000; ++i) input += program == "civheb" ? "4/2/1988\n" : "7/15/5748 2\n";
    writeFileBytes(dir.file("input"), input);
    const ProgramRun run = runProgram(
        "/bin/sh", {"-c", "{ \"$0\" - < \"$1\"; echo \"status $?\" >&2; } | head -n 1",
                    programPath(program), dir.file("input")});
    EXPECT_EQ(run.out, program == "civheb" ? "7/15/5748\n" : "4/2/1988\n");
    EXPECT_EQ(run.err, "status 141\n") << program;
  }
}

// Output to a pipe whose reader is gone before the first write: the
// programs end as above, ozek's answer to --help too. A message goes to
// standard error, which is still there.
TEST(ConverterOutput, AReaderGoneBeforeTheFirstWrite) {
  struct Case {
    std::string program;
    std::vector<std::string> args;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"civheb", {"3/15/2024"},      "status 141\n"},
      {"civheb", {"2/30/2024"},      "** Date must be between 1 and 29\nstatus 1\n"},
      {"hebciv", {"7/15/5748", "3"}, "status 141\n"},
      {"hebciv", {"12/29/6999", "3"}, "status 141\n"},  // no message after the lost results
      {"hebciv", {"--version"},      "status 141\n"},
      {"civheb", {"-"},              "status 0\n"},     // nothing to write
      {"ozek",   {"--help"},         "status 141\n"},
      {"ozek",   {"--version"},      "status 141\n"},
  };
  RunOptions options;
  options.outputReaderGone = true;
  for (const Case& c : cases) {
    std::vector<std::string> args = {"-c", "\"$0\" \"$@\"; echo \"status $?\" >&2", programPath(c.program)};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramRun run = runProgram("/bin/sh", args, options);
    EXPECT_EQ(run.err, c.err) << c.program << " " << c.args[0];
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
