// The printer channel: a printer device, never waited for without end, a
// file that collects what would have been printed, or a print command fed
// through a pipe, one run a job.
#include "platform/printer.h"

#include "platform/write_all.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

constexpr const char* DefaultDevice = "/dev/usb/lp0";
constexpr const char* Spooler = "lp";
constexpr char CommandMark = '|';
constexpr std::string_view DeviceFolder = "/dev/";

bool isDevicePath(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) return !S_ISREG(status.st_mode);
  return path.starts_with(DeviceFolder);  // never create a file among the devices
}

bool onSearchPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path != nullptr ? path : "";
  while (!folders.empty()) {
    std::size_t end = folders.find(':');
    std::string folder(folders.substr(0, end));
    folders.remove_prefix(end == std::string_view::npos ? folders.size() : end + 1);
    std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
  }
  return false;
}

std::string_view commandOf(const std::string& path) { return std::string_view(path).substr(1); }

// A device is opened so that no open or write of it can block: a printer
// that is off fails at once, a busy one is tried again (writeWhileBusy); a file
// is created when missing and added to.
int openDevice(const std::string& path) {
  if (isDevicePath(path)) return open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  return open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}

// The command of one job, its standard input the pipe and its output
// thrown away, so that nothing it says lands on the screen.
[[noreturn]] void runCommand(std::string_view command, int input) {
  signal(SIGPIPE, SIG_DFL);  // the program ignores these; the command must not
  signal(SIGXFSZ, SIG_DFL);
  dup2(input, STDIN_FILENO);
  int nothing = open("/dev/null", O_WRONLY);
  if (nothing >= 0) {
    dup2(nothing, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
  }
  std::string text(command);
  execl("/bin/sh", "sh", "-c", text.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

bool startJob(PrinterChannel& printer) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  if (child == 0) runCommand(commandOf(printer.path), ends[0]);
  close(ends[0]);
  printer.job = child;
  printer.descriptor = ends[1];
  return true;
}

void noteFailure(PrinterChannel& printer, int errorNumber) {
  printer.reason = std::strerror(errorNumber != 0 ? errorNumber : EIO);
}

bool ensureOpen(PrinterChannel& printer) {
  if (printer.descriptor >= 0) return true;
  printer.path = printerPath();
  printer.reason.clear();
  if (printer.path.empty()) {
    printer.reason = std::string("none found (") + DefaultDevice + " cannot be written and " + Spooler +
                     " is not on the PATH)";
    errno = ENODEV;
    return false;
  }
  bool opened = false;
  if (printerIsCommand(printer.path)) {
    opened = startJob(printer);
  } else {
    printer.descriptor = openDevice(printer.path);
    opened = printer.descriptor >= 0;
  }
  if (!opened) noteFailure(printer, errno);
  return opened;
}

// A busy printer, whose buffer is full, takes no more for a while. It is
// tried again every little while, so that a long job on a slow printer
// goes through, until it has taken nothing for busyWaitMs: then it is not
// ready. (Not every printer driver can be polled, so it is not asked.)
constexpr auto RetryPause = std::chrono::milliseconds(50);

// Returns: 0, or the error number of the failure (EAGAIN for a printer
// that stayed busy).
int writeWhileBusy(int descriptor, std::string_view bytes, int busyWaitMs) {
  using Clock = std::chrono::steady_clock;
  auto giveUp = Clock::now() + std::chrono::milliseconds(busyWaitMs);
  for (;;) {
    const std::size_t before = bytes.size();
    const int error = writeRemaining(descriptor, bytes);
    if (error != EAGAIN && error != EWOULDBLOCK) return error;
    if (bytes.size() < before)
      giveUp = Clock::now() + std::chrono::milliseconds(busyWaitMs);
    else if (Clock::now() >= giveUp)
      return EAGAIN;
    std::this_thread::sleep_for(RetryPause);
  }
}

// The command's end: true when it exited with status 0.
bool finishJob(PrinterChannel& printer) {
  int status = 0;
  pid_t ended;
  do {
    ended = waitpid(printer.job, &status, 0);
  } while (ended < 0 && errno == EINTR);
  printer.job = -1;
  if (ended < 0) {
    noteFailure(printer, errno);
    return false;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  printer.reason = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                     : "ended by signal " + std::to_string(WTERMSIG(status));
  return false;
}

}  // namespace

bool printerIsCommand(std::string_view path) { return !path.empty() && path.front() == CommandMark; }

std::string printerPath() {
  const char* named = std::getenv("OZEK_PRINTER");
  if (named != nullptr && *named != '\0') return named;
  if (access(DefaultDevice, W_OK) == 0) return DefaultDevice;
  if (onSearchPath(Spooler)) return std::string(1, CommandMark) + Spooler;
  return "";
}

// A failed write closes the channel, so the next write tries the printer
// afresh; errno then tells why it failed.
bool printerWrite(PrinterChannel& printer, std::string_view bytes) {
  if (!ensureOpen(printer)) return false;
  const int error = writeWhileBusy(printer.descriptor, bytes, printer.busyWaitMs);
  if (error == 0) return true;
  // A command that failed and so stopped reading says more by its exit
  // status than the broken pipe does; printerClose then tells that.
  noteFailure(printer, error);
  printerClose(printer);
  errno = error;
  return false;
}

std::string_view printerLineEnd(std::string_view path) { return printerIsCommand(path) ? "\n" : "\r\n"; }

bool printerWriteLine(PrinterChannel& printer, std::string_view line) {
  std::string bytes(line);
  bytes += printerLineEnd(printer.descriptor >= 0 ? printer.path : printerPath());
  return printerWrite(printer, bytes);
}

bool printerClose(PrinterChannel& printer) {
  if (printer.descriptor < 0) return true;
  int result = close(printer.descriptor);
  int reason = errno;
  printer.descriptor = -1;
  if (printer.job >= 0) {
    if (finishJob(printer) && result == 0) return true;
    errno = result != 0 ? reason : EIO;  // a command that failed
    return false;
  }
  if (result != 0) noteFailure(printer, reason);
  return result == 0;
}

std::string printerProblem(const PrinterChannel& printer) {
  std::string name = printer.path.empty() ? printerPath() : printer.path;
  if (printerIsCommand(name)) name = "command " + std::string(commandOf(name));
  if (name.empty()) return "Printer: " + printer.reason;
  return "Printer " + name + ": " + (printer.reason.empty() ? "not ready" : printer.reason);
}
