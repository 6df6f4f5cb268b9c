#pragma once
// hebciv: the Gregorian dates of a Jewish date over a run of years.
//
//   hebciv M/D/Y [count]   (or M-D-Y, M,D,Y); one line month/day/year for
//                          each of count years from Y (1 when absent)
//
// Month numbers: 1 Tishri .. 6 Adar (Adar I in a leap year), 7 Nisan ..
// 12 Elul, 13 Adar II (plain Adar in a common year).
#include <string>
#include <vector>

// Runs hebciv on its parameters (without the program name), appending what
// it prints to out.
// Returns: the exit status, 0 after the run (also a run of no years) and 1
// after any message.
int runHebciv(const std::vector<std::string>& args, std::string& out);
