#pragma once
// Writing bytes to an open file or device, all of them, and the one way
// every file operation of the program reports a failure: 0 for success,
// otherwise the system's error number.
#include <string_view>

// Writes rest to descriptor until nothing is left. A write interrupted by
// a signal is tried again; a write that takes no byte is an I/O error
// (EIO), so that a device that takes nothing cannot hold the program for
// ever. Any other failure (EPIPE, ENOSPC, EAGAIN of a descriptor that does
// not block, ...) returns at once with its error number.
// Returns: 0, or the error number of the write that failed; rest is left
// holding what was not written.
int writeRemaining(int descriptor, std::string_view& rest);

// writeRemaining of all of bytes.
int writeAll(int descriptor, std::string_view bytes);

// The error number of the system call that just failed: errno, or EIO for
// a failure that left errno 0.
int lastSystemError();
