#include "tools/civheb.h"
#include "tools/converter_help.h"
#include "tools/converter_program.h"

int main(int argc, char** argv) {
  return runConverterProgram(argc, argv, {"civheb", "2.2", civhebBanner, civhebHelp, runCivheb, civhebFormSwitch});
}
