#pragma once
// The sunset parameters: the place and its time zone, from the file
// ozek.sun, which is created with a default place when none is found.
#include <string>

struct SunParameters {
  std::string placeName;
  double latitude = 0;    // degrees, north positive
  double longitude = 0;   // degrees
  double zoneOffset = 0;  // hours
  std::string zoneName;
};

// At start-up: finds the file along the search path, or creates the default.
void loadSunParameters();
