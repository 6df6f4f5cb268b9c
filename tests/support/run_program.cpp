#include "support/run_program.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>

#include "support/paths.h"

namespace {

std::vector<std::string> commandLine(const std::string& path, const std::vector<std::string>& args) {
  std::vector<std::string> command{path};
  command.insert(command.end(), args.begin(), args.end());
  return command;
}

// The date is fixed by preloading libfaketime straight into the program:
// "@" starts the clock at that moment and lets it run on; "+" or "-"
// moves it from now. No wrapper process, so nothing is left in /dev/shm
// when a run is killed.
void fixTheDate(const std::string& when) {
  setenv("LD_PRELOAD", faketimeLibrary().c_str(), 1);
  const bool offset = when.front() == '+' || when.front() == '-';
  setenv("FAKETIME", (offset ? when : "@" + when).c_str(), 1);
  // A program built with AddressSanitizer would refuse to start behind a
  // library preloaded ahead of it.
  setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 0);
}

[[noreturn]] void startChild(const std::vector<std::string>& command, const RunOptions& options,
                             int outFd, int errFd) {
  const int input = open("/dev/null", O_RDONLY);
  dup2(input, STDIN_FILENO);
  dup2(outFd, STDOUT_FILENO);
  dup2(errFd, STDERR_FILENO);
  // What the program does about these is its own, whatever the tests do.
  signal(SIGPIPE, SIG_DFL);
  signal(SIGXFSZ, SIG_DFL);
  if (!options.fakeTime.empty()) fixTheDate(options.fakeTime);
  for (const auto& [name, value] : options.environment) setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

// Reads both pipes to their end, whichever the child fills first.
void collect(int outFd, int errFd, ProgramRun& run) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  int open = 2;
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(got));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

}  // namespace

ProgramRun runProgram(const std::string& path, const std::vector<std::string>& args,
                      const RunOptions& options) {
  ProgramRun run;
  if (!options.fakeTime.empty() && faketimeLibrary().empty()) {
    run.err = "libfaketime.so.1 was not found when the tests were configured (Debian package faketime)";
    ADD_FAILURE() << run.err;
    return run;
  }
  int outPipe[2], errPipe[2];
  if (pipe(outPipe) != 0) return run;
  if (pipe(errPipe) != 0) {
    close(outPipe[0]);
    close(outPipe[1]);
    return run;
  }
  const std::vector<std::string> command = commandLine(path, args);
  const pid_t child = fork();
  if (child == 0) {
    close(outPipe[0]);
    close(errPipe[0]);
    int outFd = outPipe[1];
    int gone[2];
    if (options.outputReaderGone && pipe(gone) == 0) {
      close(gone[0]);
      outFd = gone[1];
    }
    startChild(command, options, outFd, errPipe[1]);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  if (child < 0) {
    close(outPipe[0]);
    close(errPipe[0]);
    return run;
  }
  collect(outPipe[0], errPipe[0], run);
  int waitStatus = 0;
  if (waitpid(child, &waitStatus, 0) == child && WIFEXITED(waitStatus))
    run.status = WEXITSTATUS(waitStatus);
  return run;
}
