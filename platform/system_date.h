#pragma once
#include <cstdint>

// Today's date by the local clock.
struct SystemDate {
  std::int16_t year;
  std::int16_t month;  // 1..12
  std::int16_t day;
};

SystemDate readSystemDate();
