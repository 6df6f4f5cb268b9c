#pragma once
// What both converters' main functions do around their own work: the
// flags every program answers, batch mode, and the output.
#include <string>
#include <string_view>
#include <vector>

// Runs one call of a converter on its parameters (without the program
// name), appending what it prints to out.
// Returns: the exit status, 0 after a result and 1 after any message.
using ConverterRun = int (*)(const std::vector<std::string>& args, std::string& out);

struct ConverterProgram {
  std::string_view name;     // "civheb", also the start of its error lines
  std::string_view version;  // "2.2"
  std::string (*help)();     // the text of --help and -h
  ConverterRun run;
};

// Runs the converter on the command line:
//   --help, -h    the usage text on standard output, status 0
//   --version     one line, the name and the version, status 0
//   -             batch mode: each line of standard input holds the
//                 parameters of one call, separated by blanks, and gets
//                 that call's output; blank lines are skipped; status 1
//                 when any line gave a message
//   anything else one call
// A failed write of the output, or a failed read of the input, is said on
// standard error in one line and ends the program with status 1.
int runConverterProgram(int argc, char** argv, const ConverterProgram& program);
