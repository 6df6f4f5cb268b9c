#pragma once
// What ozek's one-shot commands (--list, --day, --places, --set-place)
// print: their answer on standard output, their errors on standard error.
#include <string>
#include <string_view>

// Prints "ozek: message" on standard error.
// Returns: 1, the exit status of a command that failed.
int commandFailure(const std::string& message);

// Writes text to standard output and flushes it. Output whose reader has
// gone ends the program quietly, as by SIGPIPE; any other failure is
// "ozek: cannot write <what>: <reason>".
// Returns: the exit status, 0 or 1.
int printCommandOutput(std::string_view text, std::string_view what);
