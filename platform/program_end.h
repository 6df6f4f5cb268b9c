#pragma once
// Ending the program from deep inside a screen. The exception unwinds to
// main, so open files are flushed and closed and the terminal is restored
// on the way out; tests catch it and read the status.
struct ProgramEnd {
  int status;
};

[[noreturn]] void endProgram(int status);
