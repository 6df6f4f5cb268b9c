#include "tools/converter_program.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include "platform/broken_pipe.h"
#include "platform/program_flags.h"
#include "platform/write_all.h"
#include "tools/batch_input.h"
#include "tools/converter_arguments.h"
#include "tools/converter_output.h"

namespace {

// One call of the command line: the flags (the first of the words), or
// the converter itself on the words.
ConverterAnswer runCall(const ConverterProgram& program, std::vector<std::string> words) {
  const ProgramFlag flag = words.empty() ? ProgramFlag::none : programFlagOf(words[0]);
  ConverterAnswer answer;
  if (flag == ProgramFlag::help) {
    answer.lines = program.help();
  } else if (flag == ProgramFlag::version) {
    appendLine(answer.lines, std::string(program.name) + " " + std::string(program.version));
  } else {
    answer = program.run(std::move(words));
  }
  return answer;
}

// Nothing more can be done when standard error cannot be written either.
void writeError(std::string_view text) {
  [[maybe_unused]] const int ignored = writeAll(STDERR_FILENO, text);
}

void reportFailure(const ConverterProgram& program, std::string_view what, int error) {
  writeError(std::string(program.name) + ": cannot " + std::string(what) + ": " + std::strerror(error) + "\n");
}

// The answer to one line of batch input: the converter on the switches
// and the line's words. A line is always a date to convert, never a flag:
// "--help" or "--version" is answered as any other text that is no date,
// so that the answers keep in step with the lines. A line that is not
// text gets the answer to a call without parameters.
ConverterAnswer answerLine(const ConverterProgram& program, const std::vector<std::string>& switches,
                           const BatchLine& line) {
  std::vector<std::string> words = splitAtBlanks(line.text);
  if (words.empty() && line.readable) return {};  // a blank line: an empty one
  if (!line.readable) return program.run({});
  words.insert(words.begin(), switches.begin(), switches.end());
  return program.run(std::move(words));
}

// Returns: the status, 1 when any line failed.
int runBatch(const ConverterProgram& program, const std::vector<std::string>& switches,
             BatchInput& input, ConverterOutput& output) {
  int status = 0;
  long lineNumber = 0;
  BatchLine line;
  const auto sendAnswers = [&output] { return flushOutput(output); };
  while (readBatchLine(input, line, sendAnswers)) {
    ++lineNumber;
    const ConverterAnswer answer = answerLine(program, switches, line);
    appendBatchLines(output.pending, answer);
    if (answer.failed()) {
      status = 1;
      // The answers before it go first, for a reader of both streams.
      if (!flushOutput(output)) break;
      writeError(batchMessage(answer, program.name, lineNumber));
    }
    if (output.pending.size() >= outputBlockSize && !flushOutput(output)) break;
  }
  return status;
}

// Returns: the status of the call.
int runSingleCall(const ConverterProgram& program, const std::vector<std::string>& args,
                  ConverterOutput& output) {
  const ConverterAnswer answer = runCall(program, args);
  output.pending += answer.lines;
  if (!answer.failed()) return 0;
  if (flushOutput(output)) writeError(singleCallMessage(answer, program.banner));
  return 1;
}

// "[switch] -": the words before the "-" when it is batch mode.
bool isBatchCall(const ConverterProgram& program, const std::vector<std::string>& args) {
  if (args.empty() || args.back() != "-") return false;
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if ((program.formSwitch.empty() || args[i] != program.formSwitch) &&
        (program.otherSwitch.empty() || args[i] != program.otherSwitch))
      return false;
  return true;
}

}  // namespace

int runConverterProgram(int argc, char** argv, const ConverterProgram& program) {
  // Writes report their errors: a file grown to the size limit is said on
  // standard error, a reader that has gone ends the program below.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  ConverterOutput output;
  int status = 0;
  if (isBatchCall(program, args)) {
    BatchInput input;
    input.fd = STDIN_FILENO;
    status = runBatch(program, {args.begin(), args.end() - 1}, input, output);
    if (input.error != 0 && flushOutput(output)) {
      reportFailure(program, "read the input", input.error);
      status = 1;
    }
  } else {
    status = runSingleCall(program, args, output);
  }
  if (!flushOutput(output)) {
    if (output.error == EPIPE) endForBrokenPipe();
    reportFailure(program, "write the result", output.error);
    return 1;
  }
  return status;
}
