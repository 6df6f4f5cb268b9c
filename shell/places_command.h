#pragma once
// "ozek --places QUERY [--format text|json]": the towns of a name from
// the list of places, best first, without the terminal.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/town_search.h"
#include "shell/command_options.h"
#include "shell/command_output.h"

// The most towns a search shows.
inline constexpr std::size_t mostPlacesShown = 20;

struct PlacesRequest {
  std::string query;  // the words of the name, joined by blanks
  AnswerFormat format = AnswerFormat::Text;
};

struct PlacesParse {
  PlacesRequest request;
  std::string error;  // one line, without the program's name; empty when the words are good
};

// Returns: whether the program's parameters ask for places (one of them
// is --places).
bool asksForPlaces(std::span<const std::string_view> parameters);

// Returns: the request the parameters (the program's, without its name)
// make, or why they make none.
PlacesParse parsePlacesRequest(std::span<const std::string_view> parameters);

// Returns: the command's own words, joined by blanks, as the name of a
// place is given ("ozek --places New York"), or (error set) the refusal
// of none: "--places needs the name of a place (\"ozek --places Jerusalem\")".
std::string placeQueryOf(const CommandWords& read, std::string_view command, std::string& error);

// Returns: the towns as the format writes them: text in aligned columns
// under a heading (name, region, country, latitude and longitude in
// decimal degrees north and east positive, zone, population), or a JSON
// array of objects with the keys name, region, country, latitude,
// longitude, zone and population.
std::string placesText(const std::vector<const core::Town*>& towns, AnswerFormat format);

// Runs the command: the towns on standard output and status 0; no town
// of that name, or words that make no request, one line on standard
// error and status 1.
int runPlacesCommand(std::span<const std::string_view> parameters);
