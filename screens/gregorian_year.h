#pragma once
// The Gregorian year view: the two Jewish years a Gregorian year spans,
// whether it is a leap year, and the holidays that fall in it.

// Menu item 1: the year prompt and the report, back to the menu after its
// last key.
void showGregorianYear();

// Preconditions: gregYear holds the accepted year. Asks for the
// destination and writes the report. Leaves enteredGregYear = gregYear,
// enteredJewishYear = gregYear + 3760, and CalendarState describing the
// Jewish year gregYear + 3761.
void writeGregorianYearReport();
