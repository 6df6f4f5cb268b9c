#include "tools/converter_program.h"

#include <unistd.h>

#include "platform/write_all.h"

int runConverterProgram(int argc, char** argv, ConverterRun run) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string out;
  const int status = run(args, out);
  if (writeAll(STDOUT_FILENO, out) != 0) return 1;
  return status;
}
