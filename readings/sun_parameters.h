#pragma once
// Reading the sunset file ozek.sun into a place. The file is read anew
// for every sunset shown, so an edit takes effect without a restart.
#include <string>

#include "core/place.h"
#include "core/sun_file.h"

// Hours of a zone as an angle, at 15 degrees an hour.
inline constexpr double radiansPerHour = 0.261799;
inline constexpr double radiansPerDegree = 0.0174533;

struct SunFileRead {
  int error = 0;                 // 0, or why the file could not be read
  core::SunFileReading reading;  // when error is 0
};

// Reads the file at path from the start: its six lines (missing ones read
// as empty) and the settings after them.
// Returns: the reading, or the error number when the file cannot be
// opened or read, LineTooLong for a line of more than core::sunLineLimit bytes.
SunFileRead readSunFile(const std::string& path);
