#pragma once
// The places file installed with the program (places.txt), read whole
// into the list of towns, and a town turned into a place whose times can
// be worked out.
#include <optional>
#include <string>
#include <string_view>

#include "core/place.h"
#include "core/town_search.h"

// The name the places file is installed under.
inline constexpr const char* placesFileName = "places.txt";

struct TownFile {
  int error = 0;        // 0, or why the file could not be read
  std::string path;     // the file read (or looked for)
  core::TownList list;  // when error is 0
};

// Reads the places file at path, or when path is empty the one installed
// with the program (beside it, in share/ozek beside it, or in the
// install's data folder).
TownFile readTownFile(const std::string& path = {});

// Returns: the place of town: its name, position and zone, with the
// standard clock (offset and abbreviation) the zone keeps at
// universalSeconds (seconds since 1970), for the lines of ozek.sun that
// name a fixed zone. No candle-lighting or Havdalah settings.
core::Place placeOf(const core::Town& town, long long universalSeconds);

// A place chosen by its name, for the commands that take --place NAME.
struct PlaceByName {
  std::optional<core::Place> place;  // the best match; nothing when there is none
  std::string title;                 // "Lakewood, CO, US", of the town taken
  // When other towns have that name too: which one was taken and how to
  // name another ('"Lakewood" is Lakewood, CO, US here; also Lakewood,
  // CA, US, ...: name the region or country, "Lakewood, NJ"'). Empty
  // when the name was plain.
  std::string notice;
  std::string error;  // why there is no place (no such name, no places file)
};

// Returns: the best match for query in the places file (the installed
// one when placesFile is empty), with the standard clock its zone keeps
// at universalSeconds (seconds since 1970).
PlaceByName placeByName(std::string_view query, long long universalSeconds, const std::string& placesFile = {});
