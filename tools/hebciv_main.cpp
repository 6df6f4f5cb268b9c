#include <cstdio>
#include <string>
#include <vector>

#include "tools/hebciv.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string out;
  const int status = runHebciv(args, out);
  std::fwrite(out.data(), 1, out.size(), stdout);
  // Output that could not be written is a failure, whatever was converted.
  if (std::fflush(stdout) != 0) return 1;
  return status;
}
