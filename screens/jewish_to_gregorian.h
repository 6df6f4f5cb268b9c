#pragma once
// The Jewish date to Gregorian dates screen: a Jewish year, a month from
// that year's list, a day, and the run of years to list.
#include <cstdint>

#include "core/calendar_core.h"
#include "screens/screen_context.h"

// Menu item 3: the prompts and the list, back to the menu after its last
// key.
void jewishToGregorian(const ScreenContext& context);

// Shows the months of the year in a framed list with their lengths and
// reads their number (offering enteredJewishMonth, where it stays).
// Returns: the slot of the month chosen.
std::int16_t selectJewishMonth(const core::YearFacts& year);
// Reads the day, 1 to the length of the slot's month in the year
// (offering enteredJewishDay, where it stays). Returns: the day.
std::int16_t promptJewishDay(const core::YearFacts& year, std::int16_t slot);
