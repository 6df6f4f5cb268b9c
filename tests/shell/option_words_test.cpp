// The words of ozek's command line written as options: one it does not
// take is refused before the terminal is touched (the tests have none,
// so a word let through meets the terminal's refusal instead), while the
// single letters and other words are left to the menu program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/paths.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

TEST(OptionWords, AnOptionOzekDoesNotTakeIsRefusedAndOtherWordsGoToTheMenu) {
  const std::string noTerminal = "ozek must be run at a terminal (standard input and output).\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"--bogus"}, "ozek: unknown option --bogus (ozek --help lists them)\n"},
      {{"--lsit", "2027"}, "ozek: unknown option --lsit (ozek --help lists them)\n"},
      {{"n", "--days"}, "ozek: unknown option --days (ozek --help lists them)\n"},
      {{"-x"}, "ozek: unknown option -x (ozek --help lists them)\n"},
      {{"-m"}, "ozek: unknown option -m (ozek --help lists them)\n"},
      {{"--"}, "ozek: unknown option -- (ozek --help lists them)\n"},
      {{"m", "--LIST", "2027"}, "ozek: unknown option --LIST (ozek --help lists them)\n"},
      // An option of a command, without the command.
      {{"--israel"}, "ozek: --israel goes with --list or --day (ozek --help)\n"},
      {{"--times"}, "ozek: --times goes with --list (ozek --help)\n"},
      {{"--format=json"}, "ozek: --format goes with --list, --day or --places (ozek --help)\n"},
      {{"--place", "Jerusalem"}, "ozek: --place goes with --list or --day (ozek --help)\n"},
      // The single letters and the words that are no options.
      {{"m", "n", "i"}, noTerminal},
      {{"mn", "/N", "x", "-", "-5", ""}, noTerminal},
  };
  ScratchDir scratch;
  for (const Case& c : cases) {
    const ProgramRun run = runProgram(programPath("ozek"), c.args);
    const std::string shown = c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : "");
    EXPECT_EQ(run.status, 1) << shown;
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_EQ(run.err, c.err) << shown;
  }
}

}  // namespace
