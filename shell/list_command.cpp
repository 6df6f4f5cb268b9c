/*
 * Builds the list of a year's observances and prints it in the format asked for. runListCommand
 * parses the words into a ListRequest, gathers timed entries when a place is wanted and found, and
 * passes both to listedDays, which merges observances, weekly portions and timed entries by day.
 * listSpan gives these steps the same first and last day. A parse error or an unknown place name
 * ends the command before the list is built.
 */
#include "shell/list_command.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/calendar_core.h"
#include "core/observances.h"
#include "readings/timed_events.h"
#include "readings/weekly_portion.h"
#include "textui/listed_days_merge.h"
#include "shell/command_output.h"
#include "shell/command_options.h"
#include "shell/times_place.h"

namespace {

constexpr std::string_view listFlag = "--list";
constexpr CommandOption listOptions[] = {
    {.name = "--israel"},
    {.name = "--omer"},
    {.name = "--sedra"},
    {.name = "--times"},
    {.name = "--place", .value = "the name of a place"},
    {.name = "--format", .value = "a format", .choices = listFormatNames},
};
constexpr CommandSyntax listSyntax{.command = listFlag, .options = listOptions};
constexpr std::string_view yearRange = "a Gregorian year 1583-3239 or a Jewish year 5344-7000";
// Tishri 5344 falls in the autumn of 1583, so the first Jewish year allowed begins inside the
// Gregorian range. As 3239 is below 5344 the two ranges never meet, and the number alone tells the
// calendar: 2027 is Gregorian, 5787 is Jewish, 4000 is neither.
constexpr std::int16_t firstJewishListYear = 5344;

bool isDigits(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Sets the year from a word of digits; returns the error, or empty.
std::string takeYear(std::string_view word, ListRequest& request) {
  if (!isDigits(word)) return "--list: not a year: " + std::string(word) + " (" + std::string(yearRange) + ")";
  int year = 0;
  // from_chars would accept a minus sign and stops quietly at the first character that is no
  // digit, so the check above is what refuses -5 and 2027x. A number too large for int sets fault,
  // which leaves both flags below false.
  const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), year);
  const bool gregorian = fault == std::errc{} && year >= core::firstObservanceGregorianYear &&
                         year <= core::lastObservanceGregorianYear;
  const bool jewish = fault == std::errc{} && year >= firstJewishListYear && year <= core::lastObservanceYear;
  if (!gregorian && !jewish) return "--list: year out of range: " + std::string(word) + " (" + std::string(yearRange) + ")";
  request.year = static_cast<std::int16_t>(year);
  request.jewishYear = jewish;
  return {};
}

// Sets what the word asks for; returns the error, or empty.
std::string takeListWord(const CommandWord& word, ListRequest& request, bool& haveYear) {
  // The cast for --format relies on word.choice counting the formats in the order of ListFormat,
  // so listFormatNames and the enumeration must change together.
  if (word.option == "--israel") request.israel = true;
  else if (word.option == "--omer") request.omer = true;
  else if (word.option == "--sedra") request.sedra = true;
  else if (word.option == "--times") request.times = true;
  else if (word.option == "--place") request.placeName = word.text;
  else if (word.option == "--format") request.format = static_cast<ListFormat>(word.choice);
  else if (haveYear) return "--list: one year only: " + std::string(word.text);
  else {
    haveYear = true;
    return takeYear(word.text, request);
  }
  return {};
}

std::vector<ListedDay> weeklyPortions(core::DayNumber first, core::DayNumber last, bool israel) {
  std::vector<ListedDay> days;
  // Weekdays run from 0 for Sunday to 6 for the Sabbath: a span beginning on weekday 4 moves on 2
  // days, one beginning on 6 stays put. Steps of 7 then keep to Sabbaths, and one without a
  // portion name gets no entry.
  for (core::DayNumber day = first + (6 - core::weekdayOf(first)); day <= last; day += 7) {
    const core::JewishDate jewish = core::jewishDateOf(day);
    if (std::optional<std::string> name = weeklyPortionName(jewish, israel))
      days.push_back({core::gregorianDateOf(day), jewish, std::move(*name),
                      core::categoryName(core::ObservanceCategory::Parsha), {}, std::nullopt});
  }
  return days;
}

// SOURCE_DATE_EPOCH, when it is a moment iCalendar can write (up to the
// end of the year 9999); any other value is passed over, as one that is
// no number is.
std::time_t listStamp() {
  constexpr long long lastWritableSecond = 253402300799;  // 9999-12-31T23:59:59Z
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch != nullptr && isDigits(epoch)) {
    // Too many digits for long long make strtoll return its largest value, which is above the
    // limit, so an overlong number falls through to the clock.
    const long long seconds = std::strtoll(epoch, nullptr, 10);
    if (seconds <= lastWritableSecond) return static_cast<std::time_t>(seconds);
  }
  return std::time(nullptr);
}

}  // namespace

bool asksForList(std::span<const std::string_view> parameters) {
  return std::find(parameters.begin(), parameters.end(), listFlag) != parameters.end();
}

ListParse parseListRequest(std::span<const std::string_view> parameters) {
  ListParse parse;
  const CommandWords read = readCommandWords(parameters, listSyntax);
  bool haveYear = false;
  // The loop ends at the first refused word, and that error takes precedence over one from
  // readCommandWords; a lacking year is reported only when nothing else is wrong.
  for (std::size_t i = 0; i < read.words.size() && parse.error.empty(); ++i)
    parse.error = takeListWord(read.words[i], parse.request, haveYear);
  if (parse.error.empty()) parse.error = read.error;
  if (parse.error.empty() && !haveYear) parse.error = "--list needs a year (" + std::string(yearRange) + ")";
  if (!parse.request.placeName.empty()) parse.request.times = true;
  return parse;
}

std::pair<core::DayNumber, core::DayNumber> listSpan(const ListRequest& request) {
  const core::DayNumber first = request.jewishYear ? core::newYearDay(request.year)
                                                   : core::dayNumberOf(core::GregorianDate{request.year, 1, 1});
  // Jewish years vary in length, so the end is found as the day before the next new year; for 7000
  // this needs newYearDay to work for 7001.
  const core::DayNumber last = request.jewishYear
                                   ? core::newYearDay(static_cast<std::int16_t>(request.year + 1)) - 1
                                   : core::dayNumberOf(core::GregorianDate{request.year, 12, 31});
  return {first, last};
}

std::vector<ListedDay> listedDays(const ListRequest& request, std::span<const ListedDay> timed) {
  const core::ObservanceOptions options{.israel = request.israel, .omer = request.omer};
  const auto [first, last] = listSpan(request);
  const std::vector<core::Observance> observances = core::observancesBetween(first, last, options);
  std::vector<ListedDay> days;
  days.reserve(observances.size());
  for (const core::Observance& observance : observances) days.push_back(listedDay(observance));
  // The portions, in order of day too, go before a Sabbath's observances.
  if (request.sedra) days = mergedByDay(weeklyPortions(first, last, request.israel), std::move(days));
  // The timed entries of the span (not a fast's evening before it), in
  // order of time, after each day's other entries.
  return withTimedEntries(std::move(days), timed, first, last);
}

std::string listCalendarName(const ListRequest& request) {
  return listCalendarTitle(std::to_string(request.year), request.israel);
}

int runListCommand(std::span<const std::string_view> parameters) {
  const ListParse parse = parseListRequest(parameters);
  if (!parse.error.empty()) {
    return commandFailure(parse.error);
  }
  std::vector<ListedDay> timed;
  ListZone zone;
  std::optional<core::Place> place;
  if (!parse.request.placeName.empty()) {
    // A name given with --place must be found, or the command ends with status 1; when
    // placeForTimes finds no place, timed and zone stay empty and the list is still printed.
    place = placeNamedForTimes(parse.request.placeName);
    if (!place) return 1;
  } else if (parse.request.times) {
    place = placeForTimes();
  }
  if (place) {
    // A day more on each side, for a fast that begins the evening before.
    const auto [first, last] = listSpan(parse.request);
    timed = timedListedDays(*place, first, last + 1, parse.request.israel).value_or(std::vector<ListedDay>{});
    zone = listZoneOf(*place, first, last).value_or(ListZone{});
  }
  const std::vector<ListedDay> days = listedDays(parse.request, timed);
  const std::string text =
      listBytes(parse.request.format, days, listCalendarName(parse.request), listStamp(), zone);
  return printCommandOutput(text, "the list");
}
