#pragma once
#include <cstdint>

// Today's date by the local clock.
struct SystemDate {
  std::int16_t year;   // a year beyond 16 bits is given as -32768 or 32767
  std::int16_t month;  // 1..12
  std::int16_t day;
};

SystemDate readSystemDate();
