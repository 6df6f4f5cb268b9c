#pragma once
// "ozek --help", "ozek -h" and "ozek --version", answered before the
// terminal is touched.
#include <optional>
#include <string>

// Returns: the text to print for the first of those flags among the
// parameters, or nothing when there is none (the other parameters are the
// switches m, M, n and N, or ignored).
std::optional<std::string> flagAnswer(int argc, char** argv);
