#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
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

// The message of a single call that failed, as batch mode names it: the
// usage text by its second line, a message without "** " and the bell.
std::string messageOf(const std::string& err) {
  std::string line = err.substr(0, err.find('\n'));
  if (line.find("Version") != std::string::npos) line = "** Incorrect command line parameters.";
  if (!line.empty() && line.back() == '\a') line.pop_back();
  return line.substr(3);
}

std::size_t lineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

struct BatchCase {
  std::string line;
  std::size_t answerLines;  // the lines a whole answer has: 1, or the count of years
};

// Batch mode answers each line as one call with the line's words would,
// in step: the call's results, and an empty line for each one a failure
// left out, on standard output; the call's message on standard error,
// naming the program and the line; the status 1 when any call failed.
void expectSameAsOneCallPerLine(const std::string& program, const std::vector<BatchCase>& cases,
                                const RunOptions& options = {}) {
  std::string input, expectedOut, expectedErr;
  int expectedStatus = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const BatchCase& c = cases[i];
    input += c.line + '\n';
    const std::vector<std::string> words = wordsOf(c.line);
    if (words.empty()) {
      expectedOut += '\n';  // a blank line gets an empty one
      continue;
    }
    const ProgramRun call = runProgram(programPath(program), words, options);
    ASSERT_LE(lineCount(call.out), c.answerLines) << c.line.substr(0, 40);
    expectedOut += call.out + std::string(c.answerLines - lineCount(call.out), '\n');
    if (call.status != 0) {
      expectedStatus = 1;
      expectedErr += program + ": line " + std::to_string(i + 1) + ": " + messageOf(call.err) + "\n";
    } else {
      ASSERT_EQ(call.err, "") << c.line.substr(0, 40);
    }
  }
  const ProgramRun batch = runBatch(program, input, options);
  EXPECT_EQ(batch.out, expectedOut);
  EXPECT_EQ(batch.err, expectedErr);
  EXPECT_EQ(batch.status, expectedStatus);
  EXPECT_EQ(lineCount(batch.out), [&] {
    std::size_t lines = 0;
    for (const BatchCase& c : cases) lines += c.answerLines;
    return lines;
  }());
}

// A line of 255 characters is read whole, whatever follows it on the line.
const std::string longCivhebDate = "4/2/" + std::string(247, '0') + "1988";
const std::string longHebcivDate = "7/15/" + std::string(246, '0') + "5748";

TEST(BatchMode, CivhebAnswersEachLineAsOneCall) {
  RunOptions sameDay;  // for "t": both runs see the same day
  sameDay.fakeTime = "2024-03-15 12:00:00";
  expectSameAsOneCallPerLine("civheb", {
      {"4/2/1988", 1},
      {"1988-04-02", 1},
      {"  3/15/2024\t", 1},          // blanks around the words
      {"", 1},
      {" \t ", 1},
      {"t", 1},
      {"tb", 1},
      {"T extra words", 1},
      {"12/31/1582", 1},             // every message
      {"1/1/3240", 1},
      {"13/1/2000", 1},
      {"2/29/2023", 1},
      {"4/2/1988 x", 1},             // the usage message
      {"hello", 1},
      {"9/16/2023", 1},
      {longCivhebDate + std::string(5000, 'x'), 1},
      {"4/2/" + std::string(248, '0') + "1988", 1}, // the year cut to 198
      {"12/31/3239", 1},
      {std::string(300, ' ') + "4/2/1988", 1},  // blanks before the 255 kept
      {"--hebrew 4/2/1988", 1},
      {"--hebrew t", 1},
      {"--hebrew", 1},
  }, sameDay);
}

TEST(BatchMode, HebcivAnswersEachLineAsOneCall) {
  expectSameAsOneCallPerLine("hebciv", {
      {"7/15/5748", 1},
      {"13/14/5748 4", 4},
      {"7/15/5748 0", 0},
      {"", 1},
      {"1/1/5343", 1},               // every message
      {"1/1/7001", 1},
      {"14/1/5748", 1},
      {"14/1/5749", 1},
      {"1/0/5748", 1},
      {"1/31/5748", 1},
      {"12/29/6999 3", 3},           // lines, then the message
      {"7/15/5748 1 2", 1},          // the usage message
      {"7/15/5748 x", 1},
      {"2/30/5748 3", 3},            // roll-over
      {"\t", 1},
      {"14/1/5748 3", 3},            // a message for the first of the years
      {"1/1/6998 5", 5},
      {"--iso 1/1/5784 3", 3},
      {std::string(1000, '\t') + "7/15/5748 2", 2},
      {longHebcivDate + std::string(3000, '9'), 1},
      {"1/1/5784 3", 3},
  });
}

TEST(BatchMode, EveryLineGetsItsLinesAndTheStatusSaysWhetherAllConverted) {
  struct Case {
    std::string input;
    std::string out;
    std::string err;
    int status;
  };
  const std::vector<Case> cases = {
      {"4/2/1988\n3/15/2024\n",          "7/15/5748\n13/5/5784\n", "", 0},
      {"4/2/1988\n2/30/2024\n3/15/2024\n",
       "7/15/5748\n\n13/5/5784\n", "civheb: line 2: Date must be between 1 and 29\n", 1},
      {"2/30/2024\n4/2/1988\nx\n",
       "\n7/15/5748\n\n",
       "civheb: line 1: Date must be between 1 and 29\n"
       "civheb: line 3: Incorrect command line parameters.\n", 1},
      {"4/2/1988",                       "7/15/5748\n", "", 0},  // no line end after the last
      {"\n\n  \n",                       "\n\n\n", "", 0},       // blank lines get empty ones
      {"",                               "", "", 0},
      // CR LF line ends, also on a blank line and on the last
      {"4/2/1988\r\n\r\n3/15/2024\r\n",  "7/15/5748\n\n13/5/5784\n", "", 0},
      {"4/2/1988\r",                     "7/15/5748\n", "", 0},
      {"4/2/1988\r\r\n",                 "\n", "civheb: line 1: Incorrect command line parameters.\n", 1},
  };
  for (const Case& c : cases) {
    const ProgramRun run = runBatch("civheb", c.input);
    EXPECT_EQ(run.out, c.out) << c.input;
    EXPECT_EQ(run.err, c.err) << c.input;
    EXPECT_EQ(run.status, c.status) << c.input;
  }
}

// The switch before "-" applies to every line.
TEST(BatchMode, TheSwitchBeforeTheMinusGivesEveryLineItsForm) {
  struct Case {
    std::string program;
    std::vector<std::string> args;
    std::string input;
    std::string out;
    std::string err;
    int status;
  };
  const std::vector<Case> cases = {
      {"civheb", {"--hebrew", "-"}, "4/2/1988\n2/30/2024\n3/15/2024\n",
       "ט״ו בניסן תשמ״ח\n\nה׳ באדר ב׳ תשפ״ד\n", "civheb: line 2: Date must be between 1 and 29\n", 1},
      {"civheb", {"--hebrew", "--hebrew", "-"}, "--hebrew 4/2/1988\n", "ט״ו בניסן תשמ״ח\n", "", 0},
      {"hebciv", {"--iso", "-"}, "7/15/5748\n1/1/5784 3\n12/29/6999 3\n",
       "1988-04-02\n2023-09-16\n2024-10-03\n2025-09-23\n3239-09-19\n3240-10-07\n\n",
       "hebciv: line 3: Year must not be greater than 7000\n", 1},
      // the other program's switch, or one after the "-", is no batch call
      {"hebciv", {"--hebrew", "-"}, "7/15/5748\n", "", hebcivUsage, 1},
      {"civheb", {"-", "--hebrew"}, "4/2/1988\n", "", civhebUsage, 1},
  };
  ScratchDir dir;
  for (const Case& c : cases) {
    writeFileBytes(dir.file("input"), c.input);
    std::vector<std::string> args = {"-c", "exec \"$0\" \"$@\" < \"$INPUT\"", programPath(c.program)};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunOptions options;
    options.environment = {{"INPUT", dir.file("input")}};
    const ProgramRun run = runProgram("/bin/sh", args, options);
    EXPECT_EQ(run.out, c.out) << c.program << " " << c.args[0];
    EXPECT_EQ(run.err, c.err) << c.program << " " << c.args[0];
    EXPECT_EQ(run.status, c.status) << c.program << " " << c.args[0];
  }
}

// A line of a flag is no call for help or the version: it is a text that
// is no date, with an empty line for its answer and the message on
// standard error, so that the answers stay in step with the lines.
TEST(BatchMode, ALineOfAFlagIsAnsweredAsATextThatIsNoDate) {
  struct Case {
    std::string program;
    std::string message;  // what the program says of a word that is no date
    std::string date, answer;
  };
  const Case cases[] = {
      {"civheb", "Incorrect command line parameters.", "4/2/1988", "7/15/5748"},
      {"hebciv", "Year must not be less than 5344", "7/15/5748", "4/2/1988"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const ProgramRun run = runBatch(c.program, "-h\n" + c.date + "\n--help\n--version\nword\n" + c.date + "\n");
    EXPECT_EQ(run.out, "\n" + c.answer + "\n\n\n\n" + c.answer + "\n");
    std::string err;
    for (int line : {1, 3, 4, 5}) err += c.program + ": line " + std::to_string(line) + ": " + c.message + "\n";
    EXPECT_EQ(run.err, err);
    EXPECT_EQ(run.status, 1);
  }
}

// Within the input, "-" is a date text like any other, not another batch.
TEST(BatchMode, ALineOfAMinusIsADateText) {
  EXPECT_EQ(runBatch("civheb", "-\n").err, "civheb: line 1: Incorrect command line parameters.\n");
  EXPECT_EQ(runBatch("hebciv", "-\n").err, "hebciv: line 1: Year must not be less than 5344\n");
}

// A line that is not text gets the usage message (an empty line, and the
// message on standard error), and the next line is answered again.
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
    EXPECT_EQ(civheb.out, "\n7/15/5748\n") << line.substr(0, 12);
    EXPECT_EQ(civheb.err, "civheb: line 1: Incorrect command line parameters.\n") << line.substr(0, 12);
    EXPECT_EQ(civheb.status, 1);
  }
  // hebciv by itself would read the month as 0 and name the month.
  const ProgramRun hebciv = runBatch("hebciv", "\xff/15/5748\n7/15/5748\n");
  EXPECT_EQ(hebciv.out, "\n4/2/1988\n");
  EXPECT_EQ(hebciv.err, "hebciv: line 1: Incorrect command line parameters.\n");
  EXPECT_EQ(hebciv.status, 1);
  // Text beyond ASCII is text: the year is no number, as in one call.
  const ProgramRun hebrew = runBatch("civheb", "4/2/1988\xd7\x90\n");
  EXPECT_EQ(hebrew.err, "civheb: line 1: Incorrect command line parameters.\n");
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
      const int quiet = open("/dev/null", O_WRONLY);  // the messages are not read here
      dup2(quiet, STDERR_FILENO);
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
  EXPECT_EQ(civheb.receive(1), "\n");  // a failed line keeps the step
  civheb.send("\n");
  EXPECT_EQ(civheb.receive(1), "\n");
  civheb.send("3/15/");  // a line in two writes
  civheb.send("2024\n");
  EXPECT_EQ(civheb.receive(1), "13/5/5784\n");
  EXPECT_EQ(civheb.finish(), 1);

  Coprocess hebciv(programPath("hebciv"));
  hebciv.send("1/1/5784 3\n");
  EXPECT_EQ(hebciv.receive(3), "9/16/2023\n10/3/2024\n9/23/2025\n");
  hebciv.send("12/29/6999 3\n");
  EXPECT_EQ(hebciv.receive(3), "9/19/3239\n10/7/3240\n\n");
  hebciv.send("7/15/5748\r\n");
  EXPECT_EQ(hebciv.receive(1), "4/2/1988\n");
  EXPECT_EQ(hebciv.finish(), 1);
}

// A converter in batch mode at a terminal: "program -" with a pseudo
// terminal as its standard input, output and error, typed at as a user
// types, the line discipline's own editing and end-of-file in force.
class AtATerminal {
 public:
  explicit AtATerminal(const std::string& program) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    const int terminal = open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) return;
    child_ = fork();
    if (child_ == 0) {
      setsid();
      ioctl(terminal, TIOCSCTTY, 0);
      for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(terminal, fd);
      execl(program.c_str(), program.c_str(), "-", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(terminal);
  }
  ~AtATerminal() {
    if (child_ > 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }

  void type(const std::string& keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
  // What the terminal shows, read until it holds text or nothing more
  // comes for 10 s.
  bool shows(const std::string& text) {
    while (shown_.find(text) == std::string::npos) {
      pollfd ready{master_, POLLIN, 0};
      if (poll(&ready, 1, 10000) <= 0) return false;
      char chunk[256];
      const ssize_t got = read(master_, chunk, sizeof chunk);
      if (got <= 0) return false;  // the program has ended and the terminal closed
      shown_.append(chunk, static_cast<std::size_t>(got));
    }
    return true;
  }
  // The exit status once the program has ended by itself, waiting at most
  // 10 s; -1 when it is still running then (or ended by a signal).
  int exitStatus() {
    for (int wait = 0; wait < 1000; ++wait) {
      int status = 0;
      const pid_t ended = waitpid(child_, &status, WNOHANG);
      if (ended == child_) {
        child_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      if (ended < 0) return -1;
      pollfd nothing{-1, 0, 0};
      poll(&nothing, 0, 10);
    }
    return -1;
  }
  const std::string& shown() const { return shown_; }

 private:
  int master_ = -1;
  pid_t child_ = -1;
  std::string shown_;
};

constexpr char endOfFile = '\x04';  // Ctrl-D

// At a terminal a line typed without Enter is sent by the first Ctrl-D and
// the second ends the input: the line is answered and the program ends
// with status 0, without waiting for a third.
TEST(BatchMode, AtATerminalCtrlDTwiceAfterALineEndsTheInput) {
  AtATerminal civheb(programPath("civheb"));
  civheb.type("3/15/2024");
  ASSERT_TRUE(civheb.shows("3/15/2024")) << civheb.shown();
  civheb.type(std::string(1, endOfFile));
  civheb.type(std::string(1, endOfFile));
  EXPECT_TRUE(civheb.shows("13/5/5784\r\n")) << civheb.shown();
  EXPECT_EQ(civheb.exitStatus(), 0) << civheb.shown();
}

}  // namespace
