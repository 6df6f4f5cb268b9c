/*
 * Turns one answer into text for either output stream. A single call gets its whole message from
 * singleCallMessage; in batch mode appendBatchLines pads the results and batchMessage names the
 * input line. These functions only build strings and write nothing themselves, so the caller
 * decides the order in which the two streams are written.
 */
#include "tools/converter_answer.h"

#include <algorithm>

namespace {

constexpr std::string_view messageMark = "** ";
constexpr char bell = '\a';
constexpr std::string_view usageMessage = "Incorrect command line parameters.";
constexpr std::string_view usageHint = "See OZEK.TXT file for help.";

void appendMessageLine(std::string& out, std::string_view text) {
  out += messageMark;
  out += text;
  out += '\n';
}

}  // namespace

std::string singleCallMessage(const ConverterAnswer& answer, std::string_view banner) {
  std::string text;
  if (answer.usage) {
    text = std::string(banner) + '\n';
    appendMessageLine(text, usageMessage);
    appendMessageLine(text, usageHint);
  } else if (!answer.message.empty()) {
    appendMessageLine(text, answer.bell ? answer.message + bell : answer.message);
  }
  return text;
}

void appendBatchLines(std::string& out, const ConverterAnswer& answer) {
  out += answer.lines;
  // The common case, one whole line asked and given, needs no count.
  if (answer.wholeLines == 1 && !answer.lines.empty() && answer.lines.back() == '\n') return;
  const long given = std::count(answer.lines.begin(), answer.lines.end(), '\n');
  // A count of 3 with one line given leaves 2 empty lines; a count of -5 is raised to 0, since the
  // cast to size_t would otherwise make it huge.
  const long missing = std::max(0L, static_cast<long>(answer.wholeLines) - given);
  out.append(static_cast<std::size_t>(missing), '\n');
}

std::string batchMessage(const ConverterAnswer& answer, std::string_view program, long lineNumber) {
  if (!answer.failed()) return {};
  return std::string(program) + ": line " + std::to_string(lineNumber) + ": " +
         (answer.usage ? std::string(usageMessage) : answer.message) + "\n";
}
