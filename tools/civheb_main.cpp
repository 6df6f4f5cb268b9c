#include "tools/converter_program.h"
#include "tools/civheb.h"

int main(int argc, char** argv) { return runConverterProgram(argc, argv, runCivheb); }
