// The printer channel: a printer device, never waited for without end,
// or a file that collects what would have been printed.
#include "platform/printer.h"

#include "platform/write_all.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

constexpr const char* DefaultPrinter = "/dev/usb/lp0";
constexpr std::string_view DeviceFolder = "/dev/";

bool isDevicePath(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) return !S_ISREG(status.st_mode);
  return path.starts_with(DeviceFolder);  // never create a file among the devices
}

// A device is opened so that no open or write of it can block: a printer
// that is off fails at once, a busy one is tried again (writeWhileBusy); a file
// is created when missing and added to.
int openChannel(const std::string& path) {
  if (isDevicePath(path)) return open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  return open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}

bool ensureOpen(PrinterChannel& printer) {
  if (printer.descriptor >= 0) return true;
  printer.path = printerPath();
  printer.descriptor = openChannel(printer.path);
  return printer.descriptor >= 0;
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

}  // namespace

std::string printerPath() {
  const char* named = std::getenv("OZEK_PRINTER");
  return (named != nullptr && *named != '\0') ? named : DefaultPrinter;
}

// A failed write closes the channel, so the next write tries the printer
// afresh; errno then tells why it failed.
bool printerWrite(PrinterChannel& printer, std::string_view bytes) {
  if (!ensureOpen(printer)) return false;
  const int error = writeWhileBusy(printer.descriptor, bytes, printer.busyWaitMs);
  if (error == 0) return true;
  printerClose(printer);
  errno = error;
  return false;
}

bool printerWriteLine(PrinterChannel& printer, std::string_view line) {
  std::string bytes(line);
  bytes += "\r\n";
  return printerWrite(printer, bytes);
}

bool printerClose(PrinterChannel& printer) {
  if (printer.descriptor < 0) return true;
  int result = close(printer.descriptor);
  printer.descriptor = -1;
  return result == 0;
}
