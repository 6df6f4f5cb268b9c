#pragma once
// The Gregorian year view: the two Jewish years a Gregorian year spans,
// whether it is a leap year, and the holidays that fall in it.
#include <cstdint>

#include "screens/screen_context.h"

// Menu item 1: the year prompt and the report, back to the menu after its
// last key.
void showGregorianYear(const ScreenContext& context);

// Preconditions: 1583 <= year <= 3239. Asks for the destination and writes
// the report of the year. Leaves enteredJewishYear = year + 3760, the
// Jewish year under way when the Gregorian year begins.
void writeGregorianYearReport(std::int16_t year, const ScreenContext& context);
