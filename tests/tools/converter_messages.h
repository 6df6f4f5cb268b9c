#pragma once
// The exact lines the converters print for a command line they cannot use.
#include <string>

inline const std::string civhebUsage =
    "** CIVHEB Version 2.2 - Gregorian to Jewish date converter\n"
    "** Incorrect command line parameters.\n"
    "** See OZEK.TXT file for help.\n";

inline const std::string hebcivUsage =
    "** HEBCIV Version 2.3 - Jewish to Gregorian date converter\n"
    "** Incorrect command line parameters.\n"
    "** See OZEK.TXT file for help.\n";
