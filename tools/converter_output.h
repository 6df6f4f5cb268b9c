#pragma once
// The converters' standard output. Results gather in a block and go out
// together; a failed write is remembered, and nothing is written after it.
#include <cstddef>
#include <string>

// A block this large goes out before more is added to it.
inline constexpr std::size_t outputBlockSize = 64 * 1024;

struct ConverterOutput {
  std::string pending;  // written, not yet sent
  int error = 0;        // errno of the write that failed, 0 while all is well
};

// Sends what is pending to standard output.
// Returns: false when that write, or an earlier one, failed.
bool flushOutput(ConverterOutput& output);
