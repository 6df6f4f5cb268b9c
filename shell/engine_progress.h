#pragma once
// ozek's side of the year computations of the screens: the year range
// stops and the "Calculating.... " text shown while a year is computed.
// In a run of years the text is drawn at most a few times a second.
#include <cstdint>

#include "engine/new_year_date.h"

void checkYearRange(std::int16_t year);
// Keeps the cursor; draws the text on row 22 of the current window unless
// it was drawn less than progressInterval ago.
void showCalculating();
// Blanks row 22 and puts the cursor back where showCalculating found it.
void removeCalculating();

inline constexpr int progressIntervalMilliseconds = 250;

// Forgets when the text was drawn last, so that the next year computed
// draws it: at the start of a run of the program.
void resetProgressPace();

// The functions above as the screens take them.
YearProgress ozekYearProgress();
