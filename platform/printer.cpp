// The printer channel: a printer device, never waited for without end, a
// file that collects what would have been printed, or a print command fed
// through a pipe, one run a job.
#include "platform/printer.h"

#include "platform/write_all.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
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

// The process groups of the commands printing now, for endPrintJobs; a
// signal handler reads them, so they are plain words, 0 for a free slot.
constexpr std::size_t JobSlots = 8;
volatile std::sig_atomic_t runningJobs[JobSlots] = {};

void rememberJob(pid_t job) {
  static const bool endedAtExit = std::atexit(endPrintJobs) == 0;
  (void)endedAtExit;
  for (volatile std::sig_atomic_t& slot : runningJobs) {
    if (slot == 0) {
      slot = job;
      return;
    }
  }
}

void forgetJob(pid_t job) {
  for (volatile std::sig_atomic_t& slot : runningJobs)
    if (slot == job) slot = 0;
}

// The command leads a process group of its own, so that cancelling the
// job ends whatever the shell started for it too. The pipe does not block
// the program: a command slow to read is waited for in writeWhileBusy.
bool startJob(PrinterChannel& printer) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  if (child == 0) {
    setpgid(0, 0);
    runCommand(commandOf(printer.path), ends[0]);
  }
  setpgid(child, child);  // as the child does, whichever comes first
  // The read end stays open here too, so that what the command leaves
  // unread can be counted when it ends (a command that has ended is told
  // by its end, not by a broken pipe).
  fcntl(ends[1], F_SETFL, O_NONBLOCK);
  printer.job = child;
  printer.descriptor = ends[1];
  printer.unreadProbe = ends[0];
  printer.sent = 0;
  rememberJob(child);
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

bool cancelAsked(const PrinterChannel& printer) {
  return printer.cancelRequested != nullptr && printer.cancelRequested();
}

// Whether the command has ended; it is left to be collected.
bool jobHasEnded(pid_t job) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(job), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == job;
}

// Returns: 0, or the error number of the failure (EAGAIN for a printer
// that stayed busy, ECANCELED when the user cancelled the job, EPIPE when
// the command ended before it took the job).
int writeWhileBusy(PrinterChannel& printer, std::string_view bytes) {
  using Clock = std::chrono::steady_clock;
  const auto busyWait = std::chrono::milliseconds(printer.busyWaitMs);
  auto giveUp = Clock::now() + busyWait;
  for (;;) {
    const std::size_t before = bytes.size();
    const int error = writeRemaining(printer.descriptor, bytes);
    printer.sent += static_cast<long long>(before - bytes.size());
    if (error != EAGAIN && error != EWOULDBLOCK) return error;
    if (printer.job >= 0 && jobHasEnded(printer.job)) return EPIPE;
    if (bytes.size() < before)
      giveUp = Clock::now() + busyWait;
    else if (Clock::now() >= giveUp)
      return EAGAIN;
    if (cancelAsked(printer)) return ECANCELED;
    std::this_thread::sleep_for(RetryPause);
  }
}

// The job collected if it has ended: its pid, its status in status; 0
// while it runs; -1 when it cannot be waited for (errno tells why).
pid_t collectJob(pid_t job, int& status) {
  pid_t ended;
  do {
    ended = waitpid(job, &status, WNOHANG);
  } while (ended < 0 && errno == EINTR);
  return ended;
}

void closeProbe(PrinterChannel& printer) {
  if (printer.unreadProbe >= 0) close(printer.unreadProbe);
  printer.unreadProbe = -1;
}

// The bytes of the job the command left in its pipe.
long long unreadBytes(const PrinterChannel& printer) {
  int unread = 0;
  if (printer.unreadProbe < 0 || ioctl(printer.unreadProbe, FIONREAD, &unread) != 0) return 0;
  return unread;
}

// Ends the command's process group and collects the command: asked
// politely first, then, after a second, without asking.
void endJob(PrinterChannel& printer) {
  constexpr int PoliteWaits = 20;
  int status = 0;
  kill(-printer.job, SIGTERM);
  bool ended = false;
  for (int wait = 0; wait < PoliteWaits && !(ended = collectJob(printer.job, status) != 0); ++wait)
    std::this_thread::sleep_for(RetryPause);
  if (!ended) {
    kill(-printer.job, SIGKILL);
    while (waitpid(printer.job, &status, 0) < 0 && errno == EINTR) {
    }
  }
  kill(-printer.job, SIGKILL);  // whatever the shell left behind in the group
  forgetJob(printer.job);
  printer.job = -1;
  closeProbe(printer);
}

constexpr const char* CancelledReason = "cancelled";

// The command's end: true when it exited with status 0. It is looked at
// often at first, then every RetryPause, the user asked each time.
bool finishJob(PrinterChannel& printer) {
  int status = 0;
  auto pause = std::chrono::milliseconds(1);
  pid_t ended;
  while ((ended = collectJob(printer.job, status)) == 0) {
    if (cancelAsked(printer)) {
      endJob(printer);
      printer.reason = CancelledReason;
      errno = ECANCELED;
      return false;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::duration_cast<std::chrono::milliseconds>(RetryPause));
  }
  forgetJob(printer.job);
  printer.job = -1;
  const long long unread = unreadBytes(printer);
  closeProbe(printer);
  if (ended < 0) {
    noteFailure(printer, errno);
    return false;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    if (unread == 0) return true;
    printer.reason = "the printer took " + std::to_string(printer.sent - unread) + " of " +
                     std::to_string(printer.sent) + " bytes";
    return false;
  }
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
  const int error = writeWhileBusy(printer, bytes);
  if (error == 0) return true;
  noteFailure(printer, error);
  if (error == ECANCELED) {
    printerCancel(printer);
  } else if (error == EAGAIN && printer.job >= 0) {
    printerCancel(printer);  // a command that takes nothing more is not waited for
    noteFailure(printer, error);
  } else {
    // A command that failed and so stopped reading says more by its exit
    // status than the broken pipe does; printerClose then tells that.
    printerClose(printer);
  }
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
    const bool cancelled = printer.reason == CancelledReason;
    errno = result != 0 ? reason : cancelled ? ECANCELED : EIO;  // a command that failed
    return false;
  }
  if (result != 0) noteFailure(printer, reason);
  return result == 0;
}

void printerCancel(PrinterChannel& printer) {
  if (printer.descriptor >= 0) close(printer.descriptor);
  printer.descriptor = -1;
  if (printer.job < 0) return closeProbe(printer);
  endJob(printer);
  printer.reason = CancelledReason;
}

// Only async-signal-safe calls: kill, waitid without collecting, and
// nanosleep. A command that ignores SIGTERM gets SIGKILL after a second,
// as a cancelled job does; whatever else is left in a group goes too.
void endPrintJobs() {
  bool any = false;
  for (volatile std::sig_atomic_t& slot : runningJobs)
    if (slot > 0) {
      kill(-static_cast<pid_t>(slot), SIGTERM);
      any = true;
    }
  if (!any) return;
  constexpr int PoliteWaits = 20;
  const timespec pause{0, 50'000'000};
  for (int wait = 0; wait < PoliteWaits; ++wait) {
    bool allEnded = true;
    for (volatile std::sig_atomic_t& slot : runningJobs)
      if (slot > 0 && !jobHasEnded(static_cast<pid_t>(slot))) allEnded = false;
    if (allEnded) break;
    nanosleep(&pause, nullptr);
  }
  for (volatile std::sig_atomic_t& slot : runningJobs)
    if (slot > 0) kill(-static_cast<pid_t>(slot), SIGKILL);
}

std::string printerProblem(const PrinterChannel& printer) {
  std::string name = printer.path.empty() ? printerPath() : printer.path;
  if (printerIsCommand(name)) name = "command " + std::string(commandOf(name));
  if (name.empty()) return "Printer: " + printer.reason;
  return "Printer " + name + ": " + (printer.reason.empty() ? "not ready" : printer.reason);
}
