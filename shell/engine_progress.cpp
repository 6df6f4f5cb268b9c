/*
 * Stops the program on a year outside the supported range and paints a wait text while a year is
 * computed. showCalculating stores the cursor position in progressState and removeCalculating puts
 * it back, so the two are called as a pair. The time of the last drawing outlives the pair, which
 * is how a run of years redraws the text only now and then.
 */
#include "shell/engine_progress.h"

#include <chrono>
#include <optional>
#include <string>

#include "core/anchor_table.h"
#include "platform/console.h"
#include "platform/orderly_stop.h"
#include "textui/toolkit.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int progressRow = 22;

// Where the cursor was when the text was shown, and when it was drawn last.
struct ProgressState {
  int column = 1;
  int row = 1;
  std::optional<Clock::time_point> drawn;
};
ProgressState progressState;

int windowWidth() {
  const WindowRect area = currentWindow();
  return area.right - area.left + 1;
}

bool drawingIsDue(Clock::time_point now) {
  return !progressState.drawn ||
         now - *progressState.drawn >= std::chrono::milliseconds(progressIntervalMilliseconds);
}

}  // namespace

void checkYearRange(std::int16_t year) {
  // Negative years pass this test and get the general range message below.
  if (year >= 0 && year < firstSupportedYear)
    stopProgram("Can not process a year less than " + std::to_string(firstSupportedYear) + ".");
  if (year < 0 || year > lastSupportedYear) stopProgram("Year out of range..");
}

void showCalculating() {
  progressState.column = whereX();
  progressState.row = whereY();
  const Clock::time_point now = Clock::now();
  if (!drawingIsDue(now)) {
    setNormalColour();  // as after the text
    return;
  }
  // Only a real drawing moves this time, so skipped calls do not put off the next one.
  progressState.drawn = now;
  gotoXY((windowWidth() - 1) / 2 - 7, progressRow);  // column 32 on the full screen
  textColor(White + Blink);                          // keeps the background
  writeText("Calculating.... ");
  setNormalColour();
  presentScreen();
}

void removeCalculating() {
  gotoXY(1, progressRow);
  clrEol();
  gotoXY(progressState.column, progressState.row);
}

void resetProgressPace() { progressState.drawn.reset(); }

YearProgress ozekYearProgress() { return {checkYearRange, showCalculating, removeCalculating}; }
