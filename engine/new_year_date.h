#pragma once
// The facts of a Jewish year as a screen asks for them: the core's
// closed form (calendar_core.h), with what the interactive program does
// around each year it computes.
#include <cstdint>

#include "core/calendar_core.h"

// What ozek adds around each year a screen computes; each hook left empty
// does nothing (the tests and the converters leave them all empty).
struct YearProgress {
  // Called first with the year; ozek ends there for a year outside
  // firstSupportedYear..lastSupportedYear (anchor_table.h).
  void (*checkYearRange)(std::int16_t year) = nullptr;
  // Around the computation: ozek shows "Calculating.... " and removes it.
  void (*started)() = nullptr;
  void (*finished)() = nullptr;
};

// Preconditions: 1 <= year <= 32766 (where checkYearRange returns).
// Returns: the facts of the year: its Tishri 1 as a day number and a
// Gregorian date, its weekday, type and length.
core::YearFacts findNewYearDate(std::int16_t year, const YearProgress& progress);
