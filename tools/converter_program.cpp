#include "tools/converter_program.h"

#include <cstdio>

int runConverterProgram(int argc, char** argv, ConverterRun run) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string out;
  const int status = run(args, out);
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (std::fflush(stdout) != 0) return 1;
  return status;
}
