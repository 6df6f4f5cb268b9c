/*
 * Cuts a command line into words and a date into numbers, and writes dates back as text. A batch
 * line becomes an argument list in splitAtBlanks; takeLeadingSwitch then strips the switch, and
 * splitDateText cuts the date into the fields that convertInteger reads. Those fields are views
 * into the caller's text, so that text must outlive them.
 */
#include "tools/converter_arguments.h"

#include <charconv>
#include <limits>

namespace {

// The separators of a date's fields.
bool isSeparator(char c) { return c == '/' || c == '-' || c == ','; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Blanks before a number are skipped; blanks after it make it no number.
std::string_view skipLeadingBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}

// Splits at the first separator: the text before it, and the rest after it
// (empty when there is none).
std::string_view takeField(std::string_view& rest) {
  std::size_t at = 0;
  while (at < rest.size() && !isSeparator(rest[at])) ++at;
  const std::string_view field = rest.substr(0, at);
  rest = at == rest.size() ? std::string_view{} : rest.substr(at + 1);
  return field;
}

}  // namespace

std::string heldParameter(std::string_view text) {
  return std::string(text.substr(0, parameterCapacity));
}

DateFields splitDateText(std::string_view text) {
  DateFields fields;
  std::string_view rest = text;
  fields.month = takeField(rest);
  fields.day = takeField(rest);
  // The year keeps all that follows the second separator, so a minus sign survives only here:
  // "1/1/-5" gives the year "-5", but "1/-5/3" gives an empty day and the year "5/3", which
  // convertInteger refuses.
  fields.year = rest;
  return fields;
}

bool convertInteger(std::string_view text, std::int16_t& value) {
  value = 0;
  std::string_view digits = skipLeadingBlanks(text);
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return false;

  constexpr long limit = std::numeric_limits<std::int16_t>::max() + 1L;  // 32768
  long magnitude = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
    // Clamping at each digit keeps the long from overflowing, however many digits follow. The cap
    // is 32768 rather than 32767 so that -32768 can still be reached; without the minus sign it
    // becomes 32767 below.
    if (magnitude > limit) magnitude = limit;  // saturated; digits may go on
  }
  const long signedValue = negative ? -magnitude : magnitude;
  if (signedValue > std::numeric_limits<std::int16_t>::max())
    value = std::numeric_limits<std::int16_t>::max();
  else
    value = static_cast<std::int16_t>(signedValue);
  return true;
}

std::vector<std::string> splitAtBlanks(std::string_view line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && isBlank(line[at])) ++at;
    const std::size_t begin = at;
    while (at < line.size() && !isBlank(line[at])) ++at;
    // Trailing blanks bring the scan to the end with nothing in between; no empty word is added
    // for them.
    if (at > begin) words.emplace_back(line.substr(begin, at - begin));
  }
  return words;
}

bool takeLeadingSwitch(std::vector<std::string>& args, std::string_view word) {
  std::size_t count = 0;
  while (count < args.size() && args[count] == word) ++count;
  args.erase(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(count));
  return count > 0;
}

namespace {

void appendNumber(std::string& out, int number) {
  // to_chars writes no terminator, so the end pointer it returns gives the length.
  char digits[12];  // an int with its sign
  out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

}  // namespace

void appendSlashedDate(std::string& out, int month, int day, int year) {
  appendNumber(out, month);
  out += '/';
  appendNumber(out, day);
  out += '/';
  appendNumber(out, year);
}

void appendLine(std::string& out, std::string_view text) {
  out += text;
  out += '\n';
}
