/*
 * Accepts a place's coordinates only within the globe's limits, the limits themselves included.
 */
#include "readings/place_position.h"

#include <cmath>

std::optional<PlacePosition> positionOf(const core::Place& place) {
  // The negated tests also turn away NaN, which fails every comparison.
  if (!(std::fabs(place.latitude) <= 90) || !(std::fabs(place.longitude) <= 180)) return std::nullopt;
  return PlacePosition{place.latitude, place.longitude};
}
