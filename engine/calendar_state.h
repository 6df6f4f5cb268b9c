#pragma once
// The one global record of the program: what the user entered last (or
// what the last screen found for it), which every prompt offers as its
// default. Nothing computed lives here; the screens compute with the
// core's functions and pass the results on as values.
#include <cstdint>

struct CalendarStateRecord {
  std::int16_t enteredGregYear = 0;
  std::int16_t enteredGregMonth = 0;
  std::int16_t enteredGregDay = 0;
  std::int16_t enteredJewishYear = 0;
  std::int16_t enteredJewishMonth = 1;  // its number in that year's month list
  std::int16_t enteredJewishDay = 1;
  std::int16_t enteredYearCount = 1;    // of a list of anniversaries
};

extern CalendarStateRecord CalendarState;
