/*
 * Forks a child, caps its address space at the parent's present size plus an allowance, and runs
 * the check there. The verdict comes back as the exit status, so an allocation failure or crash in
 * the check leaves the test process running.
 */
#include "support/memory_limit.h"

#include <cerrno>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define OZEK_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OZEK_TEST_UNDER_ASAN 1
#endif
#endif

#ifndef OZEK_TEST_UNDER_ASAN
namespace {

// The address space the process uses now, from /proc/self/status.
std::size_t currentAddressSpace() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmSize:") {
      std::size_t kilobytes = 0;
      status >> kilobytes;
      // VmSize is given in units of 1024 bytes.
      return kilobytes * 1024;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

}  // namespace
#endif

LimitedRun runWithMemoryLimit(std::size_t extraBytes, const std::function<bool()>& check) {
#ifdef OZEK_TEST_UNDER_ASAN
  (void)extraBytes;
  (void)check;
  return LimitedRun::Unsupported;
#else
  const std::size_t base = currentAddressSpace();
  // Zero means the size could not be read, so no meaningful limit can be set.
  if (base == 0) return LimitedRun::Unsupported;
  pid_t child = ::fork();
  if (child < 0) return LimitedRun::Unsupported;
  if (child == 0) {
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = base + extraBytes;
    // Status 3 is kept for a limit that could not be set, apart from 0 for passed and 1 for
    // failed.
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(3);
    bool passed = false;
    try {
      passed = check();
    } catch (...) {
      passed = false;
    }
    ::_exit(passed ? 0 : 1);
  }
  int status = 0;
  // A signal can interrupt the wait, which is then simply repeated.
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return LimitedRun::Unsupported;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3) return LimitedRun::Unsupported;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? LimitedRun::Passed : LimitedRun::Failed;
#endif
}
