/*
 * Gives the engine its callbacks: a check that stops the program, a waiting text drawn and wiped
 * by a pair of functions, and an error line. The pair shares CalendarState's cursor fields, so
 * nothing may change them between showing and removing, or the cursor returns to the wrong cell.
 */
#include "shell/engine_progress.h"

#include <string>

#include "engine/anchor_table.h"
#include "engine/calendar_state.h"
#include "engine/engine_hooks.h"
#include "platform/console.h"
#include "platform/orderly_stop.h"
#include "textui/toolkit.h"

namespace {

constexpr int progressRow = 22;

int windowWidth() {
  const WindowRect area = currentWindow();
  return area.right - area.left + 1;
}

}  // namespace

void checkYearRange(std::int16_t year) {
  if (year >= 0 && year < firstSupportedYear)
    stopProgram("Can not process a year less than " + std::to_string(firstSupportedYear) + ".");
  // Negative years get this general message; the one above is for years from 0 up.
  if (year < 0 || year > lastSupportedYear) stopProgram("Year out of range..");
}

void showCalculating() {
  CalendarState.cursorColumn = static_cast<std::int16_t>(whereX());
  CalendarState.cursorRow = static_cast<std::int16_t>(whereY());
  // On 80 columns the integer division gives 79 / 2 = 39, and 39 - 7 = 32.
  gotoXY((windowWidth() - 1) / 2 - 7, progressRow);  // column 32 on the full screen
  textColor(White + Blink);                          // keeps the background
  writeText("Calculating.... ");
  setNormalColour();
  presentScreen();
}

void removeCalculating() {
  gotoXY(1, progressRow);
  clrEol();
  gotoXY(CalendarState.cursorColumn, CalendarState.cursorRow);
}

void reportImpossibleYearGap(std::int16_t year) {
  writeText("error in year " + std::to_string(year));
  writeLine();
}

void installEngineProgress() {
  engineHooks.checkYearRange = checkYearRange;
  engineHooks.walkStarted = showCalculating;
  engineHooks.walkFinished = removeCalculating;
  engineHooks.impossibleYearGap = reportImpossibleYearGap;
}
