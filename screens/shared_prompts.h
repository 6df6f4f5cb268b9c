#pragma once
// Prompts and lists that more than one calendar screen uses.

// The Jewish year prompt (5344..7000): sets jewishYear, enteredJewishYear
// and gregYear; leaves the full screen as window, cleared.
void promptJewishYear();
// The Gregorian year prompt (1583..3239): sets gregYear and
// enteredGregYear; leaves the full screen as window, not cleared.
void promptGregorianYear();
// monthSlot from enteredJewishMonth for the leap state of jewishYear.
void monthNumberToSlot();
// The Gregorian dates of monthSlot/enteredJewishDay from jewishYear on,
// for the years the user asks for, to the destination the user chooses;
// headingText first while headingFlag is set.
void listAnniversaryDates();
