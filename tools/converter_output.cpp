#include "tools/converter_output.h"

#include <unistd.h>

#include <cerrno>

namespace {

// Writes all of data, again after an interrupted or partial write.
// Returns: 0, or the errno of the failure (EIO for a write of no bytes).
int writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t done = write(fd, data, size);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return errno;
    if (done == 0) return EIO;
    data += done;
    size -= static_cast<std::size_t>(done);
  }
  return 0;
}

}  // namespace

bool flushOutput(ConverterOutput& output) {
  if (output.error == 0 && !output.pending.empty())
    output.error = writeAll(STDOUT_FILENO, output.pending.data(), output.pending.size());
  output.pending.clear();
  return output.error == 0;
}
