// ozek: takes over the terminal, runs the program on it, and gives the
// terminal back before any last message is printed, so that the message
// stays in view.
#include <cstdio>
#include <exception>
#include <string>

#include "platform/orderly_stop.h"
#include "platform/terminal.h"
#include "shell/startup.h"

namespace {

void printLine(const std::string& line) {
  if (!line.empty()) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const TerminalStart start = startTerminal();
  if (start != TerminalStart::Started) {
    printLine(terminalStartMessage(start));
    return 1;
  }
  int status = 1;
  std::string failure;
  try {
    status = runOzek(argc, argv);
  } catch (const std::exception& error) {
    failure = std::string("ozek: unexpected failure: ") + error.what();
  } catch (...) {
    failure = "ozek: unexpected failure";
  }
  stopTerminal();
  printLine(takeStopMessage());
  printLine(failure);
  return status;
}
