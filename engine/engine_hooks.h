#pragma once
// The seam through which the interactive program adds its screen
// behaviour to the shared engine. The converters leave every hook empty,
// so the engine prints nothing there and checks no range.
#include <cstdint>

struct EngineHooks {
  // Called first in findNewYearDate with the requested year; the
  // interactive program stops there for a year outside 5343..7000.
  void (*checkYearRange)(std::int16_t year) = nullptr;
  // Around the computation of findNewYearDate: show the progress text
  // (after storing the cursor in cursorColumn/cursorRow), then remove it.
  void (*walkStarted)() = nullptr;
  void (*walkFinished)() = nullptr;
  // computeYearType found an impossible weekday gap for the year.
  void (*impossibleYearGap)(std::int16_t year) = nullptr;
};

extern EngineHooks engineHooks;
