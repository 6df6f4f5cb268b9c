#pragma once
// Shared by the readings tests: a fresh console and program settings, and
// CalendarState set up for a Gregorian date the way menu item 4 sets it.
#include <cstdint>

#include "support/screen_test.h"

// Leaves jewishYear, the new-year fields and yearType of the Jewish year of
// the date, dayOffset of the date, and gregYear, enteredGregMonth and
// enteredGregDay = the date. Returns the month slot of the Jewish date.
std::int16_t enterGregorianDate(std::int16_t year, std::int16_t month, std::int16_t day);

unsigned char normalAttribute();     // white on blue
unsigned char highlightAttribute();  // light green on blue
