/*
 * Answers for one day: the parameters become a request, a missing date is filled in from the
 * system's date, the place is looked up, and the report is built and printed as text or JSON.
 * Parsing consults neither the system's date nor the places, so parseDayRequest depends on its
 * parameters alone. Its errors travel as strings, empty meaning none, until runDayCommand prints
 * them.
 */
#include "shell/day_command.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "core/gregorian_months.h"
#include "core/observances.h"
#include "platform/system_date.h"
#include "readings/day_report.h"
#include "shell/command_output.h"
#include "shell/command_options.h"
#include "shell/times_place.h"

namespace {

constexpr std::string_view dayFlag = "--day";
// Each name here needs its branch in takeDayWord: an option without one would fall through there
// and be taken for a date.
constexpr CommandOption dayOptions[] = {
    {.name = "--israel"},
    {.name = "--format", .value = "a format", .choices = answerFormatNames},
    {.name = "--place", .value = "the name of a place"},
};
constexpr CommandSyntax daySyntax{.command = dayFlag, .options = dayOptions};
constexpr std::string_view dateForm = "YYYY-MM-DD, a date of 1583-3239";

bool isDigits(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Callers pass two or four characters already checked by isDigits, so the value fits and the
// result of from_chars can go unread.
int numberOf(std::string_view digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

bool inRange(int year) {
  return year >= core::firstObservanceGregorianYear && year <= core::lastObservanceGregorianYear;
}

// Sets the date from YYYY-MM-DD; returns the error, or empty.
std::string takeDate(std::string_view word, DayRequest& request) {
  // The length is tested first, which keeps the indexes and substr calls in range. "2027-3-5" has
  // 8 characters and is refused for its shape.
  const bool shaped = word.size() == 10 && word[4] == '-' && word[7] == '-' && isDigits(word.substr(0, 4)) &&
                      isDigits(word.substr(5, 2)) && isDigits(word.substr(8, 2));
  if (!shaped) return "--day: not a date: " + std::string(word) + " (" + std::string(dateForm) + ")";
  const int year = numberOf(word.substr(0, 4)), month = numberOf(word.substr(5, 2)), day = numberOf(word.substr(8, 2));
  // Four digits give at most 9999, so the casts to int16_t lose nothing.
  if (!isValidGregorianDate(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                            static_cast<std::int16_t>(day)))
    return "--day: no such date: " + std::string(word);
  if (!inRange(year)) return "--day: date out of range: " + std::string(word) + " (" + std::string(dateForm) + ")";
  request.date = {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month), static_cast<std::int16_t>(day)};
  return {};
}

// Sets what the word asks for; returns the error, or empty.
std::string takeDayWord(const CommandWord& word, DayRequest& request, bool& haveDate) {
  // A repeated option overwrites the earlier value, so the last one counts, whereas a second date
  // is refused.
  if (word.option == "--israel") request.israel = true;
  else if (word.option == "--format") request.format = static_cast<AnswerFormat>(word.choice);
  else if (word.option == "--place") request.placeName = word.text;
  else if (haveDate) return "--day: one date only: " + std::string(word.text);
  else {
    haveDate = true;
    return takeDate(word.text, request);
  }
  return {};
}

}  // namespace

bool asksForDay(std::span<const std::string_view> parameters) {
  return std::find(parameters.begin(), parameters.end(), dayFlag) != parameters.end();
}

DayParse parseDayRequest(std::span<const std::string_view> parameters) {
  DayParse parse;
  const CommandWords read = readCommandWords(parameters, daySyntax);
  bool haveDate = false;
  for (std::size_t i = 0; i < read.words.size() && parse.error.empty(); ++i)
    parse.error = takeDayWord(read.words[i], parse.request, haveDate);
  // The words read stand before the refusal, so their errors come first: "--day soon --omer"
  // reports "soon" as not a date, not the unknown option.
  if (parse.error.empty()) parse.error = read.error;
  return parse;
}

int runDayCommand(std::span<const std::string_view> parameters) {
  DayParse parse = parseDayRequest(parameters);
  // takeDate stores only years that pass inRange, so year 0 means that no date was given.
  if (parse.error.empty() && parse.request.date.year == 0) {
    const SystemDate today = readSystemDate();
    if (inRange(today.year))
      parse.request.date = {today.year, today.month, today.day};
    else
      parse.error = "--day: today is outside 1583-3239; give a date (" + std::string(dateForm) + ")";
  }
  if (!parse.error.empty()) return commandFailure(parse.error);
  std::optional<core::Place> place;
  if (parse.request.placeName.empty()) {
    place = placeForTimes();
  } else {
    place = placeNamedForTimes(parse.request.placeName);
    if (!place) return 1;
  }
  // The place can be empty here only when no name was given; the report then gets a null pointer.
  const DayReport report = dayReportOf(parse.request.date, parse.request.israel, place ? &*place : nullptr);
  const std::string text =
      parse.request.format == AnswerFormat::Json ? dayReportJson(report) : dayReportText(report);
  return printCommandOutput(text, "the day");
}
