#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "converter_messages.h"
#include "support/paths.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

// Runs "program -" with input as its standard input.
ProgramRun runBatch(const std::string& program, const std::string& input,
                    const RunOptions& options = {}) {
  ScratchDir dir;
  writeFileBytes(dir.file("input"), input);
  return runProgram("/bin/sh", {"-c", "exec \"$0\" - < \"$1\"", programPath(program), dir.file("input")},
                    options);
}

std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line + ' ') {
    if (c != ' ' && c != '\t') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// Batch mode answers each line as one call with the line's words would:
// the outputs in the order of the lines, the status 1 when any call failed.
void expectSameAsOneCallPerLine(const std::string& program, const std::vector<std::string>& lines,
                                const RunOptions& options = {}) {
  std::string input, expected;
  int expectedStatus = 0;
  for (const std::string& line : lines) {
    input += line + '\n';
    const std::vector<std::string> words = wordsOf(line);
    if (words.empty()) continue;  // a blank line gets no answer
    const ProgramRun call = runProgram(programPath(program), words, options);
    ASSERT_EQ(call.err, "") << line.substr(0, 40);
    expected += call.out;
    if (call.status != 0) expectedStatus = 1;
  }
  const ProgramRun batch = runBatch(program, input, options);
  EXPECT_EQ(batch.out, expected);
  EXPECT_EQ(batch.err, "");
  EXPECT_EQ(batch.status, expectedStatus);
}

// A line of 255 characters is read whole, whatever follows it on the line.
const std::string longCivhebDate = "4/2/" + std::string(247, '0') + "1988";
const std::string longHebcivDate = "7/15/" + std::string(246, '0') + "5748";

TEST(BatchMode, CivhebAnswersEachLineAsOneCall) {
  RunOptions sameDay;  // for "t": both runs see the same day
  sameDay.fakeTime = "2024-03-15 12:00:00";
  expectSameAsOneCallPerLine("civheb", {
      "4/2/1988",
      "1988-04-02",
      "  3/15/2024\t",              // blanks around the words
      "",
      " \t ",
      "t",
      "tb",
      "T extra words",
      "12/31/1582",                 // every message
      "1/1/3240",
      "13/1/2000",
      "2/29/2023",
      "4/2/1988 x",                 // the usage message
      "hello",
      "--version",
      "9/16/2023",
      longCivhebDate + std::string(5000, 'x'),
      "4/2/" + std::string(248, '0') + "1988",  // the year cut to 198
      "12/31/3239",
  }, sameDay);
}

TEST(BatchMode, HebcivAnswersEachLineAsOneCall) {
  expectSameAsOneCallPerLine("hebciv", {
      "7/15/5748",
      "13/14/5748 4",
      "7/15/5748 0",
      "",
      "1/1/5343",                   // every message
      "1/1/7001",
      "14/1/5748",
      "14/1/5749",
      "1/0/5748",
      "1/31/5748",
      "12/29/6999 3",               // lines, then the message
      "7/15/5748 1 2",              // the usage message
      "7/15/5748 x",
      "2/30/5748 3",                // roll-over
      "-h",
      "\t",
      longHebcivDate + std::string(3000, '9'),
      "1/1/5784 3",
  });
}

TEST(BatchMode, TheStatusSaysWhetherEveryLineConverted) {
  struct Case {
    std::string input;
    std::string out;
    int status;
  };
  const std::vector<Case> cases = {
      {"4/2/1988\n3/15/2024\n",          "7/15/5748\n13/5/5784\n", 0},
      {"4/2/1988\n2/30/2024\n3/15/2024\n",
       "7/15/5748\n** Date must be between 1 and 29\n13/5/5784\n", 1},
      {"2/30/2024\n4/2/1988\n",          "** Date must be between 1 and 29\n7/15/5748\n", 1},
      {"4/2/1988",                       "7/15/5748\n", 0},  // no line end after the last
      {"\n\n  \n",                       "", 0},
      {"",                               "", 0},
  };
  for (const Case& c : cases) {
    const ProgramRun run = runBatch("civheb", c.input);
    EXPECT_EQ(run.out, c.out) << c.input;
    EXPECT_EQ(run.status, c.status) << c.input;
  }
}

// Within the input, "-" is a date text like any other, not another batch.
TEST(BatchMode, ALineOfAMinusIsADateText) {
  EXPECT_EQ(runBatch("civheb", "-\n").out, civhebUsage);
  EXPECT_EQ(runBatch("hebciv", "-\n").out, "** Year must not be less than 5344\a\n");
}

// A line that is not text gets the usage message, and the next line is
// answered again.
TEST(BatchMode, ALineThatIsNotTextGetsTheUsageMessage) {
  const std::vector<std::string> notText = {
      std::string("4/2/1988\0x", 10),  // a NUL byte
      "4/2/1988\xff",                  // a byte that is never UTF-8
      "\x80/2/1988",                   // a stray continuation byte
      "4/2/1988\xc0\xaf",              // an overlong form
      "4/2/1988\xed\xa0\x80",          // a surrogate
      "4/2/1988\xe2\x82",              // cut short by the line end
      longCivhebDate + std::string(100, 'x') + "\xff",  // past the 255 characters kept
  };
  for (const std::string& line : notText) {
    const ProgramRun civheb = runBatch("civheb", line + "\n4/2/1988\n");
    EXPECT_EQ(civheb.out, civhebUsage + "7/15/5748\n") << line.substr(0, 12);
    EXPECT_EQ(civheb.status, 1);
  }
  // hebciv by itself would read the month as 0 and name the month.
  const ProgramRun hebciv = runBatch("hebciv", "\xff/15/5748\n7/15/5748\n");
  EXPECT_EQ(hebciv.out, hebcivUsage + "4/2/1988\n");
  EXPECT_EQ(hebciv.status, 1);
  // Text beyond ASCII is text: the year is no number, as in one call.
  const ProgramRun hebrew = runBatch("civheb", "4/2/1988\xd7\x90\n");
  EXPECT_EQ(hebrew.out, civhebUsage);
}

// A converter held open by a script: each answer arrives before the next
// line is written.
class Coprocess {
 public:
  explicit Coprocess(const std::string& program) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      close(in[1]);
      close(out[0]);
      execl(program.c_str(), program.c_str(), "-", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
  }
  ~Coprocess() {
    if (toChild_ >= 0) close(toChild_);
    if (fromChild_ >= 0) close(fromChild_);
    if (child_ > 0) waitpid(child_, nullptr, 0);
  }

  void send(const std::string& line) {
    ASSERT_EQ(write(toChild_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
  }
  // Reads until lines line ends have come, or nothing comes for 10 s.
  std::string receive(int lines) {
    std::string got;
    while (lines > 0) {
      pollfd ready{fromChild_, POLLIN, 0};
      if (poll(&ready, 1, 10000) <= 0) break;
      char c;
      if (read(fromChild_, &c, 1) != 1) break;
      got += c;
      if (c == '\n') --lines;
    }
    return got;
  }
  int finish() {
    close(toChild_);
    toChild_ = -1;
    int status = -1;
    waitpid(child_, &status, 0);
    child_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t child_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
};

TEST(BatchMode, AnswersEachLineBeforeTheNextIsWritten) {
  Coprocess civheb(programPath("civheb"));
  civheb.send("4/2/1988\n");
  EXPECT_EQ(civheb.receive(1), "7/15/5748\n");
  civheb.send("2/30/2024\n");
  EXPECT_EQ(civheb.receive(1), "** Date must be between 1 and 29\n");
  civheb.send("3/15/");  // a line in two writes
  civheb.send("2024\n");
  EXPECT_EQ(civheb.receive(1), "13/5/5784\n");
  EXPECT_EQ(civheb.finish(), 1);

  Coprocess hebciv(programPath("hebciv"));
  hebciv.send("1/1/5784 3\n");
  EXPECT_EQ(hebciv.receive(3), "9/16/2023\n10/3/2024\n9/23/2025\n");
  hebciv.send("7/15/5748\n");
  EXPECT_EQ(hebciv.receive(1), "4/2/1988\n");
  EXPECT_EQ(hebciv.finish(), 0);
}

}  // namespace
