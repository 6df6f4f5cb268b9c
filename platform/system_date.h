#pragma once
#include <cstdint>

// Today's date by the local clock. A year beyond the signed 16-bit range
// is given as 32767 (or -32768 before it), never wrapped.
struct SystemDate {
  std::int16_t year;
  std::int16_t month;  // 1..12
  std::int16_t day;
};

SystemDate readSystemDate();
