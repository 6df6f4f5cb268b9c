#pragma once
// Program-wide settings of the shell, set at start-up.

#include <string>

#include "textui/documentation.h"

extern bool skipTitle;           // the "n" switch
extern bool israelSwitch;        // the "i" switch: the calendar as kept in Israel
extern std::string sunFilePath;  // the ozek.sun found or made at start-up
extern Manual loadedManual;      // the manual read at start-up, for the viewer
