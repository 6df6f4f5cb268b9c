// civheb --after-sunset and civheb --now: the Jewish date that begins on
// a day's evening, and the one under way at this moment at the place of
// ozek.sun, the real program run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/paths.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

ProgramRun civheb(const std::vector<std::string>& args, const RunOptions& options = {}) {
  return runProgram(programPath("civheb"), args, options);
}

TEST(CivhebAfterSunset, GivesTheDateThatBeginsThatEvening) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      {{"--after-sunset", "4/2/1988"}, "7/16/5748\n"},
      {{"--after-sunset", "1988-04-02"}, "7/16/5748\n"},
      {{"--after-sunset", "9/15/2023"}, "1/1/5784\n"},     // Rosh Hashanah begins that evening
      {{"--after-sunset", "3/15/2024"}, "13/6/5784\n"},    // a month of a leap year
      {{"--after-sunset", "12/31/3239"}, "4/15/7000\n"},   // the last day taken
      {{"--hebrew", "--after-sunset", "4/2/1988"}, "ט״ז בניסן תשמ״ח\n"},
      {{"--after-sunset", "--hebrew", "4/2/1988"}, "ט״ז בניסן תשמ״ח\n"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = civheb(c.args);
    EXPECT_EQ(run.status, 0) << c.args.back() << ": " << run.err;
    EXPECT_EQ(run.out, c.out) << c.args.back();
  }
  const ProgramRun bad = civheb({"--after-sunset", "2/30/2024"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
}

TEST(CivhebAfterSunset, InBatchModeOnALineAndBeforeTheDash) {
  ScratchDir scratch;
  writeFileBytes(scratch.file("dates"), "4/2/1988\n--after-sunset 4/2/1988\n");
  const ProgramRun lines =
      runProgram("/bin/sh", {"-c", "'" + programPath("civheb") + "' - <'" + scratch.file("dates") + "'"});
  EXPECT_EQ(lines.out, "7/15/5748\n7/16/5748\n");
  const ProgramRun all = runProgram(
      "/bin/sh", {"-c", "'" + programPath("civheb") + "' --after-sunset - <'" + scratch.file("dates") + "'"});
  EXPECT_EQ(all.out, "7/16/5748\n7/16/5748\n");
  EXPECT_EQ(all.status, 0) << all.err;
}

class CivhebNow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (faketimeLibrary().empty()) GTEST_SKIP() << "libfaketime is not installed (Debian package faketime)";
  }
  ScratchDir scratch;
  ProgramRun at(const std::string& universalTime) {
    return civheb({"--now"}, {.environment = {{"TZ", "UTC"}}, .fakeTime = universalTime, .outputReaderGone = false});
  }
};

// New York on 15 March 2024 (Adar II 5): the sun sets at 7:07pm EDT,
// 23:07 universal time; from then on it is Adar II 6. On the fixed
// standard clock of lines 4 and 5 alone the date is the same.
TEST_F(CivhebNow, TheNextDateBeginsAtSunsetOnThePlacesClock) {
  for (const char* zoneLine : {"America/New_York\n", ""}) {
    writeFileBytes(scratch.file("ozek.sun"), std::string("New York\n40.42\n74.00\n5\nEST\n") + zoneLine);
    struct Case {
      const char* universalTime;
      const char* out;
    };
    for (const Case& c : {Case{"2024-03-15 04:30:00", "13/5/5784\n"},   // 12:30am EDT
                          Case{"2024-03-15 16:00:00", "13/5/5784\n"},
                          Case{"2024-03-15 23:00:00", "13/5/5784\n"},   // before sunset
                          Case{"2024-03-15 23:20:00", "13/6/5784\n"},   // after it
                          Case{"2024-03-16 03:50:00", "13/6/5784\n"}}) {  // still the 15th there
      const ProgramRun run = at(c.universalTime);
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.out, c.out) << c.universalTime << " " << zoneLine;
    }
  }
}

// East of Greenwich: Jerusalem's sunset on 15 March 2024 is at 5:52pm,
// 15:52 universal time.
TEST_F(CivhebNow, EastOfGreenwichTooAndInHebrew) {
  writeFileBytes(scratch.file("ozek.sun"), "Jerusalem\n31.4608\n-35.1259\n-2\nIST\nAsia/Jerusalem\n");
  EXPECT_EQ(at("2024-03-15 15:40:00").out, "13/5/5784\n");
  EXPECT_EQ(at("2024-03-15 16:05:00").out, "13/6/5784\n");
  // The switches in any order, and --now among them.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--hebrew", "--now"},
                                               {"--now", "--hebrew"},
                                               {"--now", "--hebrew", "--now"}}) {
    const ProgramRun run = civheb(args, {.environment = {{"TZ", "UTC"}}, .fakeTime = "2024-03-15 16:05:00",
                                         .outputReaderGone = false});
    EXPECT_EQ(run.out, "ו׳ באדר ב׳ תשפ״ד\n") << args[0] << " " << args[1];
    EXPECT_EQ(run.status, 0) << run.err;
  }
}

// --now takes no date and no --after-sunset, in whichever order they come;
// the answer is the usage message.
TEST(CivhebNowWords, WithADateOrAfterSunsetIsRefused) {
  const std::string usage = "** CIVHEB Version 2.2 - Gregorian to Jewish date converter\n"
                            "** Incorrect command line parameters.\n"
                            "** See OZEK.TXT file for help.\n";
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--now", "4/2/1988"},
                                               {"4/2/1988", "--now"},
                                               {"--now", "--after-sunset"},
                                               {"--after-sunset", "--now"},
                                               {"--now", "t"}}) {
    const ProgramRun run = civheb(args);
    EXPECT_EQ(run.status, 1) << args[0] << " " << args[1];
    EXPECT_EQ(run.out, "") << args[0] << " " << args[1];
    EXPECT_EQ(run.err, usage) << args[0] << " " << args[1];
  }
}

TEST_F(CivhebNow, NoSunFileOrALineThatCannotBeMeantIsSaid) {
  const ProgramRun none = civheb({"--now"}, {.environment = {{"PATH", "/nowhere"}}, .fakeTime = {}});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_NE(none.err.find("--now needs ozek.sun"), std::string::npos) << none.err;
  writeFileBytes(scratch.file("ozek.sun"), "New York\n40.7128\n74.0060\n5\nEST\n");
  const ProgramRun bad = civheb({"--now"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("ozek.sun line 2: 40.7128 is not degrees.minutes"), std::string::npos) << bad.err;
}

}  // namespace
