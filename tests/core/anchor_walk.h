#pragma once
// The calendar as the anchor walk finds it, step by step as the rules are
// written, kept as the oracle of the engine's closed-form core: the molad
// summed chunk by chunk from the molad of year 1 and the postponement
// rules tested on those sums; the year type from the weekday gap to the
// next Tishri 1; the Gregorian date of Tishri 1 walked a year at a time
// from the year's anchor (anchor_table.h), moving by the year's length
// less that of the Gregorian year; and every day of a year walked one at
// a time from its Tishri 1, a Gregorian and a Jewish counter side by side.
#include <cstdint>
#include <vector>

#include "core/molad_record.h"

struct ChunkByChunkNewYear {
  MoladTime molad;
  std::int16_t weekday;  // of Tishri 1
};

// Preconditions: 1 <= year <= 32767.
ChunkByChunkNewYear chunkByChunkNewYear(int year);

struct WalkedYear {
  std::int16_t year;
  std::int16_t gregYear, month, day;  // Tishri 1
  std::int16_t weekday;               // of Tishri 1
  std::int16_t yearType;              // 0 for an impossible gap
  MoladTime molad;
};

// Returns: every year from 5343 to 7000 in order, as the walk from its
// anchor finds it.
const std::vector<WalkedYear>& walkedYears();
const WalkedYear& walkedYear(int year);

struct WalkedDay {
  std::int16_t gregYear, gregMonth, gregDay;
  std::int16_t jewishYear, slot, day;  // slot 1..13 as in month_tables.h
  std::int16_t weekday;
};

// Returns: every day of the Jewish years 5343 to 7000 in order, each year
// walked from its own Tishri 1 (27 September 1582 to 7 October 3240).
const std::vector<WalkedDay>& walkedDays();
