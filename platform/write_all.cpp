/*
 * Repeats write until the caller's view is empty, reporting failure as a nonzero error number.
 */
#include "platform/write_all.h"

#include <unistd.h>

#include <cerrno>

int lastSystemError() { return errno != 0 ? errno : EIO; }

int writeRemaining(int descriptor, std::string_view& rest) {
  while (!rest.empty()) {
    const ssize_t written = ::write(descriptor, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return lastSystemError();
    if (written == 0) return EIO;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// The view shortened here is this function's own copy, so after a failure the caller cannot tell
// how much was written.
int writeAll(int descriptor, std::string_view bytes) { return writeRemaining(descriptor, bytes); }
