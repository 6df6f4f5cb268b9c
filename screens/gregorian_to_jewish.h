#pragma once
// The Gregorian date to Jewish date screen (menu item 4): a Gregorian
// year, a month from the list of its twelve months, a day; then a box with
// the date, its Jewish date, the week's Sabbath readings and the sunset.

#include <string>

// Menu item 4: the whole screen, back to the menu after its last key.
// sunFile: the path of ozek.sun, read anew for the sunset.
void gregorianToJewish(const std::string& sunFile);

// Inside the month window: lists the twelve months of gregYear with their
// lengths and reads enteredGregMonth, 1 to 12; a number outside the list
// gets the bell and the prompt again, the list staying.
void selectGregorianMonth();

// Same window: reads enteredGregDay, a valid day of enteredGregMonth in
// gregYear; an invalid day gets the bell and the prompt again.
void promptGregorianDay();
