#pragma once
// The Jewish year view: the new year, the year's place in the cycle and
// its type, the months with their first days, and the holidays. On the
// screen the months and the holidays stand side by side in a frame; on the
// printer or in a file they are consecutive lines.
#include "core/calendar_core.h"
#include "screens/screen_context.h"

// Menu item 2: the year prompt and the report, back to the menu after its
// last key.
void showJewishYear(const ScreenContext& context);

// Asks for the destination and writes the report of the year; leaves in
// enteredGregYear the Gregorian year in which the year ends.
void writeJewishYearReport(const core::YearFacts& year, bool israel);
