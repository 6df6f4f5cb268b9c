// Opening a file without blocking, then making sure it is a regular file
// before anything is read, written or truncated.
#include "platform/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/write_all.h"

namespace {

// Why a file of this kind is refused.
int refusal(mode_t kind) { return S_ISDIR(kind) ? EISDIR : NotRegularFile; }

// A name that is there but is not a regular file, or 0.
int refusalOfName(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return 0;
  return refusal(status.st_mode);
}

}  // namespace

int openRegularFile(const std::string& path, int flags, int& descriptor, int mode) {
  descriptor = -1;
  const bool truncate = (flags & O_TRUNC) != 0;
  // O_NONBLOCK: opening a FIFO returns at once (or fails with ENXIO), it
  // never waits for the other end; it means nothing for a regular file.
  const int openFlags = (flags & ~O_TRUNC) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(path.c_str(), openFlags, static_cast<mode_t>(mode));
  if (fd < 0) {
    int error = lastSystemError();
    int refused = refusalOfName(path);
    return refused != 0 ? refused : error;
  }
  struct stat status {};
  int error = 0;
  if (::fstat(fd, &status) != 0)
    error = lastSystemError();
  else if (!S_ISREG(status.st_mode))
    error = refusal(status.st_mode);
  else if (truncate && ::ftruncate(fd, 0) != 0)
    error = lastSystemError();
  if (error == 0) {
    int fileFlags = ::fcntl(fd, F_GETFL);
    if (fileFlags >= 0) ::fcntl(fd, F_SETFL, fileFlags & ~O_NONBLOCK);
    descriptor = fd;
    return 0;
  }
  ::close(fd);
  return error;
}

std::string fileErrorReason(int errorNumber) {
  if (errorNumber == NotRegularFile) return "Not a regular file";
  if (errorNumber == LineTooLong) return "Line too long";
  return std::strerror(errorNumber);
}
