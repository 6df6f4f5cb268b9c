#pragma once
// civheb: the Jewish date of a Gregorian date, or of today.
//
//   civheb t | T                  today, e.g. "Sat, Nisan 15, 5748"
//   civheb tb | TB | Tb | tB      today, e.g. "7/15/5748"
//   civheb M/D/Y (or M-D-Y, M,D,Y) that date, as month/day/year
//   civheb YYYY-MM-DD             the same, written year first
#include <string>
#include <vector>

// Runs civheb on its parameters (without the program name), appending what
// it prints to out.
// Returns: the exit status, 0 after a result and 1 after any message.
int runCivheb(const std::vector<std::string>& args, std::string& out);
