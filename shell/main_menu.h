#pragma once
// The main menu: nine numbered items, read one key at a time; it never
// returns (item 9 ends the program). The calendar screens get context.
#include "screens/screen_context.h"

[[noreturn]] void mainMenu(const ScreenContext& context);
// The note on row 25 on when the Jewish day begins.
void showDayBeginsNote();
