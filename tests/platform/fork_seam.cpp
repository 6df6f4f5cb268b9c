#include "fork_seam.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<int> forkFailure{0};

using ForkFunction = pid_t (*)();

}  // namespace

void failNextFork(int error) { forkFailure = error; }

extern "C" pid_t fork() {
  if (const int error = forkFailure.exchange(0); error != 0) {
    errno = error;
    return -1;
  }
  // The next fork in the lookup order: the C library's, or a sanitizer's
  // in front of it.
  static const auto realFork = reinterpret_cast<ForkFunction>(dlsym(RTLD_NEXT, "fork"));
  return realFork();
}
