#pragma once
// Runs a built program as a child process and collects what it prints.
#include <string>
#include <utility>
#include <vector>

struct ProgramRun {
  std::string out;   // everything written to standard output
  std::string err;   // everything written to standard error
  int status = -1;   // the exit status, or -1 when it did not exit normally
};

struct RunOptions {
  // Extra environment variables for the child, as name/value pairs.
  std::vector<std::pair<std::string, std::string>> environment;
  // When set, the program runs with libfaketime preloaded, its clock
  // starting at this date and time, e.g. "2024-03-15 12:00:00", or moved
  // from now by an offset, e.g. "+38000y" (the only way to a year of more
  // than four digits).
  std::string fakeTime;
  // Standard output is a pipe whose reader has gone before the program
  // starts: every write to it fails, with EPIPE for a program that ignores
  // SIGPIPE, else by that signal (the child starts with the default
  // disposition). Nothing is collected from it.
  bool outputReaderGone = false;
};

// Runs path with args (the program name is added), standard input empty.
ProgramRun runProgram(const std::string& path, const std::vector<std::string>& args,
                      const RunOptions& options = {});
