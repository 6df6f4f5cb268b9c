#pragma once
// What both converters' main functions do around their own work: the
// flags every program answers, batch mode, and where the answers go.
#include <string>
#include <string_view>
#include <vector>

#include "tools/converter_answer.h"

// One call of a converter on its parameters (without the program name).
using ConverterRun = ConverterAnswer (*)(std::vector<std::string> args);

struct ConverterProgram {
  std::string_view name;        // "civheb", also the start of its error lines
  std::string_view version;     // "2.2"
  std::string_view banner;      // the first line of the usage text
  std::string (*help)();        // the text of --help and -h
  ConverterRun run;
  std::string_view formSwitch;  // "--hebrew": also before "-", for every line
  std::string_view otherSwitch = {};  // "--after-sunset": likewise
};

// Runs the converter on the command line:
//   --help, -h    the usage text on standard output, status 0
//   --version     one line, the name and the version, status 0
//   [switch] -    batch mode: each line of standard input holds the
//                 parameters of one call (after the switch, when given),
//                 separated by blanks, and gets its result lines on
//                 standard output: one line (an empty one for a blank
//                 line), or hebciv's count of years; a line is always
//                 a call of the converter, "--help" on it no flag but
//                 a text that is no date; a call that fails gets
//                 empty lines there and its message on standard
//                 error with the number of the line; status 1 when any
//                 line failed
//   anything else one call: the results on standard output, a message
//                 on standard error, status 1 after a message
// A failed write of the output, or a failed read of the input, is said on
// standard error in one line and ends the program with status 1; output
// to a pipe whose reader has gone ends it quietly, as SIGPIPE does.
int runConverterProgram(int argc, char** argv, const ConverterProgram& program);
