#include "tools/converter_program.h"

#include <unistd.h>

#include <csignal>
#include <cstring>

#include "platform/program_flags.h"
#include "platform/write_all.h"
#include "tools/batch_input.h"
#include "tools/converter_arguments.h"
#include "tools/converter_output.h"

namespace {

// One call: the flags, or the converter itself.
int runCall(const ConverterProgram& program, const std::vector<std::string>& args, std::string& out) {
  const ProgramFlag flag = args.empty() ? ProgramFlag::none : programFlagOf(args[0]);
  if (flag == ProgramFlag::help) {
    out += program.help();
    return 0;
  }
  if (flag == ProgramFlag::version) {
    appendLine(out, std::string(program.name) + " " + std::string(program.version));
    return 0;
  }
  return program.run(args, out);
}

int runBatch(const ConverterProgram& program, BatchInput& input, ConverterOutput& output) {
  int status = 0;
  BatchLine line;
  const auto sendAnswers = [&output] { return flushOutput(output); };
  while (readBatchLine(input, line, sendAnswers)) {
    const std::vector<std::string> args = splitAtBlanks(line.text);
    if (args.empty()) continue;
    // A line that is not text gets the answer to a call without parameters.
    const int lineStatus =
        line.readable ? runCall(program, args, output.pending) : program.run({}, output.pending);
    if (lineStatus != 0) status = 1;
    if (output.pending.size() >= outputBlockSize && !flushOutput(output)) break;
  }
  return status;
}

void reportFailure(const ConverterProgram& program, std::string_view what, int error) {
  std::string message(program.name);
  message += ": cannot ";
  message += what;
  message += ": ";
  message += std::strerror(error);
  message += '\n';
  // Nothing more can be done when standard error cannot be written either.
  [[maybe_unused]] const int ignored = writeAll(STDERR_FILENO, message);
}

}  // namespace

int runConverterProgram(int argc, char** argv, const ConverterProgram& program) {
  // A reader that has gone away, or a file grown to the size limit, is a
  // write error like any other, said on standard error.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  ConverterOutput output;
  int status = 0;
  if (args.size() == 1 && args[0] == "-") {
    BatchInput input;
    input.fd = STDIN_FILENO;
    status = runBatch(program, input, output);
    if (input.error != 0) {
      flushOutput(output);
      reportFailure(program, "read the input", input.error);
      status = 1;
    }
  } else {
    status = runCall(program, args, output.pending);
  }
  if (!flushOutput(output)) {
    reportFailure(program, "write the result", output.error);
    return 1;
  }
  return status;
}
