/*
 * Runs the month calendar as a loop around one day number, the cursor. Each pass works out the
 * cursor's month, draws it afresh, reads a key and lets a handler change the cursor or the
 * settings, so a handler need not redraw the month itself. The month shown follows from the
 * cursor, and moving past a month's end turns the page. The settings belong to the running
 * calendar, and a place chosen in it shows from the next drawing on.
 */
#include "screens/month_calendar.h"

#include <algorithm>

#include <cerrno>
#include <utility>

#include "core/month_grid.h"
#include "platform/console.h"
#include "platform/key_codes.h"
#include "platform/system_date.h"
#include "platform/file_search.h"
#include "platform/regular_file.h"
#include "readings/sun_file_saving.h"
#include "readings/sun_parameters.h"
#include "screens/place_chooser.h"
#include "screens/day_page.h"
#include "screens/month_export.h"
#include "screens/month_view.h"
#include "textui/toolkit.h"

namespace {

constexpr int daysPerWeek = 7;

enum class KeyResult { stay, leave };

// g: a Gregorian year and month, asked in the prompt box; the cursor keeps
// its day of the month where the month has it. Esc leaves it where it was.
core::DayNumber askMonth(core::DayNumber cursor) {
  const core::GregorianDate date = core::gregorianDateOf(cursor);
  std::int16_t year = date.year;
  std::int16_t month = date.month;
  try {
    openPromptBox();
    for (;;) {
      gotoXY(1, promptBoxRow);
      writeText("Gregorian year (1583-3239): ");
      readNumber(year);
      if (year >= core::firstCalendarDate.year && year <= core::lastCalendarDate.year) break;
      writeBell();
    }
    for (;;) {
      gotoXY(1, promptBoxRow);
      writeChar('\n');
      writeText("Month (1-12): ");
      readNumber(month);
      if (month >= 1 && month <= 12) break;
      writeBell();
    }
  } catch (const BackToMenu&) {
    // Caught here, Esc ends just the question; the calendar loop has no handler of its own and
    // would be left too.
    return cursor;
  }
  const core::MonthGrid grid = core::monthGrid(year, month);
  // The day is cut to the month's length: from the 31st to February 2027 gives min(31, 28), the
  // 28th. One is taken off because grid.first is itself day 1.
  return grid.first + std::min(date.day, grid.length) - 1;
}

// p: the town chosen written into the user's ozek.sun, which then gives
// the calendar its place (with the settings the file kept).
void changePlace(CalendarSettings& settings) {
  const std::optional<PlaceChoice> choice = choosePlace(settings.placesFile);
  if (!choice) return;
  const std::string path = sunFileToSet();
  const int error = path.empty() ? ENOENT : writeSunFile(path, sunFileTextFor(path, choice->place));
  openPromptBox();
  if (error == 0) {
    // The place is read back from the file, not taken from the choice, so the settings kept in the
    // file count. It becomes empty if the file names no zone.
    settings.place = calendarPlace(path);
    writeUtf8Message("Wrote " + fullPathOf(path) + " for " + choice->title + ".");
  } else {
    writeMessage("Can't write " + (path.empty() ? std::string("the user's ozek.sun") : fullPathOf(path)) + ": " +
                 fileErrorReason(error));
  }
  fullScreenWindow();
  waitForKey();
}

// The day is taken over even when the step was refused, so a refused CursorMove must still hold a
// valid day.
void move(core::DayNumber& cursor, core::CursorMove moved) {
  if (!moved.moved) writeBell();
  cursor = moved.day;
}

// Handles the keys that move the cursor, none of which leaves the calendar. Steps are counted in
// days and may cross into another month: Up from 3 April goes to 27 March.
KeyResult handleExtendedKey(core::DayNumber& cursor, int code) {
  switch (code) {
    case ScanLeft: move(cursor, core::moveByDays(cursor, -1)); break;
    case ScanRight: move(cursor, core::moveByDays(cursor, 1)); break;
    case ScanUp: move(cursor, core::moveByDays(cursor, -daysPerWeek)); break;
    case ScanDown: move(cursor, core::moveByDays(cursor, daysPerWeek)); break;
    case ScanPageUp: move(cursor, core::moveByMonths(cursor, -1)); break;
    case ScanPageDown: move(cursor, core::moveByMonths(cursor, 1)); break;
    default: writeBell(); break;
  }
  return KeyResult::stay;
}

KeyResult handleKey(core::DayNumber& cursor, CalendarSettings& settings, int code) {
  switch (code) {
    case EscapeCode:
    case 'q':
    case 'Q': return KeyResult::leave;
    case 't':
    case 'T': cursor = calendarToday(); break;
    case 'g':
    case 'G': cursor = askMonth(cursor); break;
    case EnterCode: showDayPage(cursor, settings); break;
    case 'e':
    case 'E': exportObservances(cursor, settings); break;
    case 'p':
    case 'P': changePlace(settings); break;
    default: writeBell(); break;
  }
  return KeyResult::stay;
}

}  // namespace

core::DayNumber calendarToday() {
  const SystemDate today = readSystemDate();
  // The year is tested before the conversion, so dayNumberOf gets just years within the calendar's
  // range.
  if (today.year < core::firstCalendarDate.year) return core::firstCalendarDay;
  if (today.year > core::lastCalendarDate.year) return core::lastCalendarDay;
  return core::dayNumberOf(core::GregorianDate{today.year, today.month, today.day});
}

std::optional<core::Place> calendarPlace(const std::string& sunFile) {
  const SunFileRead sun = readSunFile(sunFile);
  if (sun.error != 0 || sun.reading.problem || sun.reading.place.zone.empty()) return std::nullopt;
  return sun.reading.place;
}

// The settings come by value, so a place changed with p is not handed back to the caller.
void runMonthCalendar(core::DayNumber start, CalendarSettings settings) {
  core::DayNumber cursor = core::clampToCalendar(start);
  for (;;) {
    const core::GregorianDate date = core::gregorianDateOf(cursor);
    drawMonth(monthDays(core::monthGrid(date.year, date.month), settings), cursor);
    std::int16_t code = 0;
    const bool extended = readKeyCode(code);
    // The flag must pick the handler, because a scan code and a character can share the same
    // number.
    const KeyResult result = extended ? handleExtendedKey(cursor, code) : handleKey(cursor, settings, code);
    if (result == KeyResult::leave) break;
  }
  fullScreenWindow();
  setNormalColour();
  // drawMonth hides the cursor, so it is shown again on leaving.
  showCursor();
}

void showMonthCalendar(const ScreenContext& context) {
  CalendarSettings settings;
  settings.israel = context.israel;
  settings.place = calendarPlace(context.sunFile);
  runMonthCalendar(calendarToday(), std::move(settings));
}
