#pragma once
// The places file installed with the program (places.txt), read whole
// into the list of towns, and a town turned into a place whose times can
// be worked out.
#include <string>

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
