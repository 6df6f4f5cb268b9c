#pragma once
// Program-wide settings of the shell, set at start-up.

extern bool skipTitle;  // the "n" switch
