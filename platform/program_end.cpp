/*
 * Both functions throw ProgramEnd by value; without a message, its text stays empty.
 */
#include "platform/program_end.h"

void endProgram(int status) { throw ProgramEnd{status}; }

void endProgramWithMessage(int status, const std::string& message) {
  throw ProgramEnd{status, message};
}
