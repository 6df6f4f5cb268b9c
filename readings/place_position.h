#pragma once
// Where a place lies, for the solar calculator (north and east positive).
#include <optional>

#include "core/place.h"

struct PlacePosition {
  double latitude;   // degrees, north positive, -90..90
  double longitude;  // degrees, east positive, -180..180
};

// Returns: the position of place, or nothing when its latitude or
// longitude lies off the globe (a damaged file), where no time of the
// sun can be meant.
std::optional<PlacePosition> positionOf(const core::Place& place);
