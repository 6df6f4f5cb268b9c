#pragma once
// The Gregorian date to Jewish date screen (menu item 4): a Gregorian
// year, a month from the list of its twelve months, a day; then a box with
// the date, its Jewish date, the week's Sabbath readings and the sunset.
#include <cstdint>

#include "core/calendar_core.h"
#include "screens/screen_context.h"

// Menu item 4: the whole screen, back to the menu after its last key.
void gregorianToJewish(const ScreenContext& context);

// The same screen as a step of another: returns the Jewish date shown.
// Leaves the date typed in enteredGreg..., its Jewish month and day in
// enteredJewishMonth/Day, and in enteredJewishYear the Jewish year that
// begins in the autumn of the Gregorian year.
core::JewishDate showJewishDateOfGregorian(const ScreenContext& context);

// Inside the month window: lists the twelve months of the year with their
// lengths and reads the month, 1 to 12 (offering enteredGregMonth, where
// it stays); a number outside the list gets the bell and the prompt
// again, the list staying. Returns: the month.
std::int16_t selectGregorianMonth(std::int16_t year);

// Same window: reads a valid day of the month in the year (offering
// enteredGregDay, where it stays); an invalid day gets the bell and the
// prompt again. Returns: the day.
std::int16_t promptGregorianDay(std::int16_t year, std::int16_t month);
