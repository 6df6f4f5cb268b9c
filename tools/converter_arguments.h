#pragma once
// Reading the command line of the two converters: the parameter texts, the
// three fields of a date, and whole numbers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A parameter is held as a text of at most this many characters; the rest
// of a longer one is not looked at.
inline constexpr std::size_t parameterCapacity = 255;

std::string heldParameter(std::string_view text);

// The fields of a date text split at its first two separators ("/", "-" or
// ","): the month before the first, the day between, the year after the
// second. Missing fields are empty.
struct DateFields {
  std::string_view month;
  std::string_view day;
  std::string_view year;
};

DateFields splitDateText(std::string_view text);

// A whole number: blanks before it, an optional sign, then decimal digits
// and nothing else; a blank after the digits makes it no number. A value
// beyond the signed 16-bit range saturates to 32767 or -32768, so that
// range checks reject it rather than a wrapped value.
// Returns: whether the text is such a number; value is the number, or 0
// when it is not.
bool convertInteger(std::string_view text, std::int16_t& value);

// The words of a line of batch input, the parameters of one call: the
// runs of characters between blanks (spaces and tabs).
std::vector<std::string> splitAtBlanks(std::string_view line);

// Takes the switch word from the front of args, as often as it stands
// there ("--hebrew 4/2/1988").
// Returns: whether it stood there at least once.
bool takeLeadingSwitch(std::vector<std::string>& args, std::string_view word);

// Appends "month/day/year", the numbers in decimal without leading zeros
// ("4/2/1988").
void appendSlashedDate(std::string& out, int month, int day, int year);

// Appends text and a line end.
void appendLine(std::string& out, std::string_view text);
