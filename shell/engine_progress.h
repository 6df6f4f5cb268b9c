#pragma once
// ozek's side of the engine: the year range stops, the "Calculating.... "
// text shown while the engine walks to a new year, and the report of an
// impossible year length.
#include <cstdint>

void checkYearRange(std::int16_t year);
void showCalculating();
void removeCalculating();
void reportImpossibleYearGap(std::int16_t year);

// Fills engineHooks with the functions above; called once at start-up.
void installEngineProgress();
