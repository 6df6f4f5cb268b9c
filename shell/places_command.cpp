/*
 * Looks up towns by name and prints them as an aligned table or a JSON array. parsePlacesRequest
 * gets the query and the format from the words, runPlacesCommand reads the town file and searches
 * it, and placesText picks the form of the output. The towns are handed on as pointers into the
 * list that was read, so nothing is copied until the text is made. A bad request, an unreadable
 * file and an empty result each end in commandFailure.
 */
#include "shell/places_command.h"

#include <algorithm>
#include <cstdio>

#include "platform/regular_file.h"
#include "readings/town_file.h"
#include "shell/command_output.h"
#include "textui/fit_text.h"
#include "textui/json_text.h"

namespace {

constexpr std::string_view placesFlag = "--places";
constexpr CommandOption placesOptions[] = {
    {.name = "--format", .value = "a format", .choices = answerFormatNames},
};
constexpr CommandSyntax placesSyntax{.command = placesFlag, .options = placesOptions, .dashIsWord = true};

std::string padded(const std::string& text, std::size_t width) {
  // Width is counted in characters, as accented letters take more than one byte and would shift
  // the columns. The test below keeps the unsigned subtraction from wrapping when the text is
  // wider than asked.
  const std::size_t length = utf8Length(text);
  return text + std::string(width > length ? width - length : 0, ' ');
}

std::string degrees(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

std::string textTable(const std::vector<const core::Town*>& towns) {
  const std::vector<std::string> heading = {"name", "region", "country", "latitude", "longitude", "zone", "population"};
  // The heading is the first row, so the widths below allow for it: the population column is at
  // least 10 wide even when the towns are small.
  std::vector<std::vector<std::string>> rows{heading};
  for (const core::Town* town : towns)
    rows.push_back({town->name, town->region, town->country, degrees(town->latitude), degrees(town->longitude),
                    town->zone, std::to_string(town->population)});
  std::vector<std::size_t> widths(heading.size(), 0);
  for (const auto& row : rows)
    for (std::size_t column = 0; column < row.size(); ++column)
      widths[column] = std::max(widths[column], utf8Length(row[column]));
  // Numbers right-aligned, words left-aligned; two blanks between columns.
  const std::vector<bool> numeric = {false, false, false, true, true, false, true};
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t column = 0; column < row.size(); ++column) {
      const std::string& cell = row[column];
      // Never below zero, since widths holds the largest length of the column. In a latitude
      // column 8 wide, 31.7690 has 7 characters and gets one blank before it.
      const std::size_t gap = widths[column] - utf8Length(cell);
      if (column > 0) line += "  ";
      line += numeric[column] ? std::string(gap, ' ') + cell : padded(cell, widths[column]);
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line + "\n";
  }
  return text;
}

std::string jsonArray(const std::vector<const core::Town*>& towns) {
  std::string json = "[";
  for (std::size_t i = 0; i < towns.size(); ++i) {
    const core::Town& town = *towns[i];
    // The comma goes before each town but the first, because JSON allows none after the last.
    json += i == 0 ? "\n  {" : ",\n  {";
    json += "\"name\": " + jsonString(town.name) + ", \"region\": " + jsonString(town.region) +
            ", \"country\": " + jsonString(town.country) + ", \"latitude\": " + degrees(town.latitude) +
            ", \"longitude\": " + degrees(town.longitude) + ", \"zone\": " + jsonString(town.zone) +
            ", \"population\": " + std::to_string(town.population) + "}";
  }
  return json + (towns.empty() ? "]\n" : "\n]\n");
}

}  // namespace

bool asksForPlaces(std::span<const std::string_view> parameters) {
  return std::find(parameters.begin(), parameters.end(), placesFlag) != parameters.end();
}

// Joins the words that belong to no option with single blanks, so Tel Aviv needs no quotes. The
// command's name is used for the error text alone. An error from reading the words is kept;
// otherwise a query of nothing but blanks and tabs is refused.
std::string placeQueryOf(const CommandWords& read, std::string_view command, std::string& error) {
  std::string query;
  for (const CommandWord& word : read.words)
    if (word.option.empty()) query += (query.empty() ? "" : " ") + std::string(word.text);
  error = read.error;
  if (error.empty() && query.find_first_not_of(" \t") == std::string::npos)
    error = std::string(command) + " needs the name of a place (\"ozek " + std::string(command) + " Jerusalem\")";
  return query;
}

PlacesParse parsePlacesRequest(std::span<const std::string_view> parameters) {
  PlacesParse parse;
  const CommandWords read = readCommandWords(parameters, placesSyntax);
  for (const CommandWord& word : read.words)
    if (word.option == "--format") parse.request.format = static_cast<AnswerFormat>(word.choice);
  parse.request.query = placeQueryOf(read, placesFlag, parse.error);
  return parse;
}

std::string placesText(const std::vector<const core::Town*>& towns, AnswerFormat format) {
  return format == AnswerFormat::Json ? jsonArray(towns) : textTable(towns);
}

int runPlacesCommand(std::span<const std::string_view> parameters) {
  const PlacesParse parse = parsePlacesRequest(parameters);
  if (!parse.error.empty()) return commandFailure(parse.error);
  const TownFile file = readTownFile();
  if (file.error != 0)
    return commandFailure("cannot read the list of places " + file.path + ": " + fileErrorReason(file.error));
  // These pointers lead into file.list, so file has to stay alive and unchanged until the text is
  // made.
  std::vector<const core::Town*> towns;
  for (std::size_t position : core::searchTowns(file.list, parse.request.query, mostPlacesShown))
    towns.push_back(&file.list.towns[position]);
  if (towns.empty()) return commandFailure("no place named \"" + parse.request.query + "\"");
  return printCommandOutput(placesText(towns, parse.request.format), "the places");
}
