/*
 * Writes a stop line and ends the program with it; separately, one slot holds the latest kept
 * message until it is taken.
 */
#include "platform/orderly_stop.h"

#include "platform/console.h"
#include "platform/program_end.h"

namespace {

std::string lastStopMessage;

}  // namespace

void stopProgram(std::string_view message) {
  writeLine(message);
  endProgramWithMessage(1, std::string(message));
}

void keepStopMessage(const std::string& message) { lastStopMessage = message; }

std::string takeStopMessage() {
  std::string message;
  message.swap(lastStopMessage);
  return message;
}
