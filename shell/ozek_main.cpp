// ozek: answers --help and --version, or takes over the terminal, runs the
// program on it, and gives the terminal back before any last message is
// printed, so that the message stays in view.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/broken_pipe.h"
#include "platform/orderly_stop.h"
#include "platform/terminal.h"
#include "shell/day_command.h"
#include "shell/list_command.h"
#include "shell/ozek_help.h"
#include "shell/places_command.h"
#include "shell/set_place_command.h"
#include "shell/startup.h"

namespace {

void printLine(const std::string& line) {
  if (!line.empty()) std::fprintf(stderr, "%s\n", line.c_str());
}

// Returns: the exit status, 1 when the text could not be written. Output
// whose reader has gone ends the program quietly, as the converters do.
int printAnswer(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  if (errno == EPIPE) endForBrokenPipe();
  printLine(std::string("ozek: cannot write the result: ") + std::strerror(errno));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that has gone away (a pipe, a print command that stopped
  // reading) or a file grown to the size limit is an ordinary write error,
  // reported where it happens; neither ends the program by a signal
  // (but the answer to --help into a pipe whose reader has gone ends
  // quietly, as by SIGPIPE).
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  if (const std::optional<std::string> answer = flagAnswer(argc, argv)) return printAnswer(*answer);
  const std::vector<std::string_view> parameters(argv + 1, argv + argc);
  if (asksForList(parameters)) return runListCommand(parameters);
  if (asksForDay(parameters)) return runDayCommand(parameters);
  if (asksForPlaces(parameters)) return runPlacesCommand(parameters);
  if (asksToSetPlace(parameters)) return runSetPlaceCommand(parameters);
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
