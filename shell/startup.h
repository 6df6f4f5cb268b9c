#pragma once
// The start-up of ozek, from the console already taken over to the main
// menu, and the steps it is made of.
#include <string_view>

// The whole program on a started console: loads the data files, sets the
// defaults, reads the switches, shows the title screen and runs the menu
// until the program ends. Returns the exit status.
int runOzek(int argc, char** argv);

// The entry defaults of CalendarState from today's date; normal colours,
// whole screen as window.
void initialiseDefaults();
// The monochrome display, skipTitle and israelSwitch from the parameters (each
// compared whole with "m", "M", "n", "N", "i" and "I"); a switch only turns its setting on, so a
// monochrome display that NO_COLOR set at the start stays.
void readSwitches(int argc, char** argv);
