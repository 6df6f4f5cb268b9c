#pragma once
// The operations of the main menu's items 1 to 8. Each takes its input
// from the user and the CalendarState entry fields and returns to the
// menu when the user is done.
void showGregorianYear();   // 1
void showJewishYear();      // 2
void jewishToGregorian();   // 3
void gregorianToJewish();   // 4
void showAnniversaries();   // 5
void editNotes();           // 6
void viewDocumentation();   // 7
void printDocumentation();  // 8
