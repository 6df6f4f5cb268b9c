#pragma once
// Runs a piece of code in a child process whose address space may grow by
// no more than a given number of bytes, to show that it works in bounded
// memory: a piece that tries to hold much more fails to allocate.
#include <cstddef>
#include <functional>

enum class LimitedRun { Passed, Failed, Unsupported };

// The child runs check and ends with its answer; an allocation failure or
// any other abnormal end counts as Failed. Unsupported under
// AddressSanitizer, which cannot run in a small address space.
LimitedRun runWithMemoryLimit(std::size_t extraBytes, const std::function<bool()>& check);
