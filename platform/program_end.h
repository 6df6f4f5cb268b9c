#pragma once
// Ending the program from deep inside a screen. The exception unwinds to
// main, so open files are flushed and closed and the terminal is restored
// on the way out; tests catch it and read the status.
#include <string>

struct ProgramEnd {
  int status;
  // Why the program stops, as one line for the normal terminal once the
  // screen has been given back (the screen itself is gone by then);
  // empty for a regular end.
  std::string message{};
};

[[noreturn]] void endProgram(int status);
[[noreturn]] void endProgramWithMessage(int status, const std::string& message);
