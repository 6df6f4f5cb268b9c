#pragma once
// The one global record through which the engine, the screens, the
// readings and the start-up share the current year, the results of the
// last computation and the values the user entered last.
#include <cstdint>

#include "core/molad_record.h"

struct CalendarStateRecord {
  // Engine fields: the results of the last computation.
  std::int16_t jewishYear = 0;      // set by the callers
  std::int16_t gregYear = 0;        // jewishYear - 3761, set by the callers
  std::int16_t newYearDay = 0;      // Gregorian day of Tishri 1
  std::int16_t newYearMonth = 0;    // 9 or 10
  std::int16_t newYearWeekday = 0;  // 0..6
  std::int16_t yearType = 0;        // 1..6
  std::int16_t cycleYear = 0;       // year mod 19 of the last leap test
  MoladTime moladOfTishri{};
  std::int16_t cursorColumn = 1;    // 1-based, relative to the current window
  std::int16_t cursorRow = 1;

  // Entry fields: what the user entered or the program computed last;
  // every prompt offers them as its default.
  std::int16_t enteredGregYear = 0;
  std::int16_t enteredGregMonth = 0;
  std::int16_t enteredGregDay = 0;
  std::int16_t enteredJewishYear = 0;
  std::int16_t enteredJewishMonth = 1;  // position in that year's month list
  std::int16_t enteredJewishDay = 1;
  std::int16_t yearCount = 1;
  bool headingFlag = false;
  std::int16_t dayOffset = 0;
};

extern CalendarStateRecord CalendarState;
