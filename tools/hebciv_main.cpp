#include "tools/converter_program.h"
#include "tools/hebciv.h"

int main(int argc, char** argv) { return runConverterProgram(argc, argv, runHebciv); }
