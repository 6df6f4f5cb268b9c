#pragma once
// File and device errors the program cannot mend: one line on the screen
// naming the file and the system's reason.
#include <string>

void reportFileError(const std::string& fileName, int errorNumber);
// Reports, then ends the program with status 1.
[[noreturn]] void stopOnFileError(const std::string& fileName, int errorNumber);
