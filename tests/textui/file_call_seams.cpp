#include "file_call_seams.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

struct CloseFailure {
  std::string path;
  int error = 0;
};

// Never destroyed, so that a close at the program's end still finds them.
CloseFailure& closeFailure = *new CloseFailure;
std::function<void()>& lockAction = *new std::function<void()>;

bool namesFile(int descriptor, const std::string& path) {
  struct stat open {}, named {};
  return fstat(descriptor, &open) == 0 && stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

}  // namespace

void failCloseOf(const std::string& path, int error) { closeFailure = {path, error}; }
void beforeNextLock(std::function<void()> action) { lockAction = std::move(action); }
void disarmFileCallSeams() {
  closeFailure = {};
  lockAction = nullptr;
}

// The real calls go straight to the kernel, so that these are safe
// wherever close and flock are: in a child after fork, say.
extern "C" int close(int descriptor) {
  const bool fails = closeFailure.error != 0 && namesFile(descriptor, closeFailure.path);
  const long result = syscall(SYS_close, descriptor);
  if (!fails || result != 0) return static_cast<int>(result);
  errno = std::exchange(closeFailure.error, 0);
  return -1;
}

extern "C" int flock(int descriptor, int operation) {
  if (std::function<void()> action = std::exchange(lockAction, nullptr)) action();
  return static_cast<int>(syscall(SYS_flock, descriptor, operation));
}
