/*
 * Starts hebciv through the shared driver, with its own texts, run function and switch.
 */
#include "platform/program_version.h"
#include "tools/converter_help.h"
#include "tools/converter_program.h"
#include "tools/hebciv.h"

int main(int argc, char** argv) {
  return runConverterProgram(argc, argv, {"hebciv", HEBCIV_VERSION, hebcivBanner, hebcivHelp, runHebciv, hebcivFormSwitch});
}
