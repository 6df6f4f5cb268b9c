#pragma once
// The Gregorian year view: the two Jewish years a Gregorian year spans,
// whether it is a leap year, and the holidays that fall in it.

// Preconditions: gregYear holds the accepted year. Asks for the
// destination and writes the report. Leaves enteredGregYear = gregYear,
// enteredJewishYear = gregYear + 3760, and CalendarState describing the
// Jewish year gregYear + 3761.
void writeGregorianYearReport();
