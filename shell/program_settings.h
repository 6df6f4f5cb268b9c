#pragma once
// Program-wide settings of ozek, set at start-up.
#include <string>

extern bool monochromeMode;      // the "m" switch (or NO_COLOR)
extern bool skipTitle;           // the "n" switch
extern std::string searchPath;   // PATH, cut to 79 characters
