/*
 * Hands civheb's texts, run function and two leading switches to the shared converter program,
 * whose status becomes the exit status.
 */
#include "platform/program_version.h"
#include "tools/civheb.h"
#include "tools/converter_help.h"
#include "tools/converter_program.h"

int main(int argc, char** argv) {
  return runConverterProgram(argc, argv, {"civheb", CIVHEB_VERSION, civhebBanner, civhebHelp, runCivheb, civhebFormSwitch,
                                              civhebAfterSunsetSwitch});
}
