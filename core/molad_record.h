#pragma once
// The record of a time of the week, which the global record and the core
// share.
#include <cstdint>

// A time of the week, or an interval reduced to the week.
struct MoladTime {
  std::int16_t weekday;  // 0..6, 0 = Sunday
  std::int16_t hour;     // 0..23, counted from midnight
  std::int16_t minute;   // 0..59
  std::int16_t part;     // 0..17, eighteenths of a minute
};
