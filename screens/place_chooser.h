#pragma once
// p in the month calendar: a town chosen by its name from the list of
// places, and written into the user's ozek.sun.
#include <optional>
#include <string>

#include "core/place.h"

struct PlaceChoice {
  core::Place place;  // its position and zone, the standard clock of now
  std::string title;  // "Lakewood, NJ, US"
};

// The most towns a search lists, each chosen by its digit.
inline constexpr std::size_t mostTownsListed = 9;

// Asks for a name in the prompt box, lists the towns it names (best
// first) and reads the number of one; a name of no town gets the bell
// and the question again. placesFile: the list of places to search, the
// installed one when empty.
// Returns: the town chosen; nothing after Esc, or when the list cannot be
// read (which is said, and a key waited for).
std::optional<PlaceChoice> choosePlace(const std::string& placesFile);
