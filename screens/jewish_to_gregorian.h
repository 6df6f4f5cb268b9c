#pragma once
// The Jewish date to Gregorian dates screen: a Jewish year, a month from
// that year's list, a day, and the run of years to list.

// Menu item 3: the prompts and the list, back to the menu after its last
// key.
void jewishToGregorian();

// Shows the months of jewishYear (yearType must describe it) in a framed
// list with their lengths and reads enteredJewishMonth; sets monthSlot.
void selectJewishMonth();
// Reads enteredJewishDay, 1 to the length of monthSlot in yearType.
void promptJewishDay();
