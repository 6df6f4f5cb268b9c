#pragma once
// What ozek's one-shot commands (--list, --day, --places, --set-place)
// print: their answer on standard output, their errors on standard error.
#include <string>
#include <string_view>

// The form of an answer that is not a list ("--format text|json"): for
// people, or for programs.
enum class AnswerFormat { Text, Json };
inline constexpr std::string_view answerFormatNames[] = {"text", "json"};  // in the order of AnswerFormat

// Prints "ozek: message" on standard error.
// Returns: 1, the exit status of a command that failed.
int commandFailure(const std::string& message);

// Writes text to standard output and flushes it. Output whose reader has
// gone ends the program quietly, as by SIGPIPE; any other failure is
// "ozek: cannot write <what>: <reason>".
// Returns: the exit status, 0 or 1.
int printCommandOutput(std::string_view text, std::string_view what);
