#pragma once
// Opening the program's own files (the sunset parameters, the manual, the
// notes) only when they are regular files. A FIFO, a device or a folder of
// that name is refused at once: nothing of it is read or written, and a
// FIFO without a writer never holds the program in open().
#include <string>

// The reason given for a name that is not a regular file (a FIFO, a
// device, a socket). A folder gives EISDIR.
inline constexpr int NotRegularFile = 10000;
// The reason given for a text file with a line longer than its reader
// takes (bounded_lines.h).
inline constexpr int LineTooLong = 10001;

// Opens path with the open(2) flags given (O_RDONLY, O_RDWR, O_WRONLY,
// with O_CREAT and O_TRUNC where wanted; mode for a new file). O_TRUNC is
// applied only once the file is known to be a regular one.
// Returns: 0 with descriptor set, or the error number (NotRegularFile,
// EISDIR, or the system's reason) with descriptor -1.
int openRegularFile(const std::string& path, int flags, int& descriptor, int mode = 0666);

// The text of an error number: the system's, or "Not a regular file",
// "Line too long".
std::string fileErrorReason(int errorNumber);
