// Menu item 4: from a Gregorian date to the Jewish date, with the week's
// Sabbath readings and the time of sunset.
#include "screens/gregorian_to_jewish.h"

#include <iterator>
#include <string>
#include <vector>

#include "core/gregorian_months.h"
#include "core/month_numbers.h"
#include "core/month_tables.h"
#include "core/name_tables.h"
#include "core/year_offsets.h"
#include "engine/calendar_state.h"
#include "platform/console.h"
#include "readings/sabbath_times.h"
#include "readings/sun_parameters.h"
#include "screens/date_text.h"
#include "screens/result_box.h"
#include "screens/shared_prompts.h"
#include "textui/toolkit.h"

namespace {

// The frame and window of the month list and the day prompt.
constexpr WindowRect monthFrame{18, 5, 61, 23};
constexpr WindowRect monthWindow{20, 6, 60, 22};
constexpr int monthPromptRow = 16;  // window row; the line above it is cleared

constexpr std::int16_t monthsPerYear = 12;

void writeMonthList(bool leap) {
  for (std::int16_t month = 1; month <= monthsPerYear; ++month) {
    writeText("          ");
    writeInt(month, 2);
    writeText(") ");
    writeText(GregMonthNames[month]);
    writeText("     ");
    writeInt(GregMonthTable[leap][month]);
    writeLine(" days");
  }
}

// "Mar 15, 2024 corresponds to: " and "Fri, AdarII 5, 5784"
BoxLine dateLine(const core::GregorianDate& date) {
  return labelledLine(monthDayYearText(date) + " corresponds to: ", jewishDateLine(core::dayNumberOf(date)));
}

void append(std::vector<BoxLine>& lines, std::vector<BoxLine> more) {
  lines.insert(lines.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The Jewish date as the month list of the Jewish-to-Gregorian screen
// numbers it, offered there next.
void rememberJewishDate(const core::JewishDate& date) {
  CalendarState.enteredJewishMonth = listNumberOfSlot(date.slot, core::isLeapYear(date.year));
  CalendarState.enteredJewishDay = date.day;
}

// The year, month and day prompts. Returns: the date typed.
core::GregorianDate askGregorianDate() {
  const std::int16_t year = promptGregorianYear();
  clrScr();
  openFramedWindow(monthFrame, monthWindow);
  const std::int16_t month = selectGregorianMonth(year);
  const std::int16_t day = promptGregorianDay(year, month);
  fullScreenWindow();
  return {year, month, day};
}

}  // namespace

std::int16_t selectGregorianMonth(std::int16_t year) {
  const bool leap = isGregorianLeap(year);
  clrScr();
  gotoXY(11, 1);
  writeInt(year);
  writeText(" is");
  if (!leap) writeText(" not");
  writeText(" a leap year.");
  writeLine();
  writeLine();
  writeMonthList(leap);
  for (;;) {
    clrEol();
    writeLine();
    writeText("   Select a month by number: ");
    readNumber(CalendarState.enteredGregMonth);
    writeLine();
    if (CalendarState.enteredGregMonth >= 1 && CalendarState.enteredGregMonth <= monthsPerYear)
      return CalendarState.enteredGregMonth;
    writeBell();
    gotoXY(1, monthPromptRow - 1);
  }
}

std::int16_t promptGregorianDay(std::int16_t year, std::int16_t month) {
  for (;;) {
    gotoXY(1, monthPromptRow);
    writeText("   Enter the day of the month: ");
    readNumber(CalendarState.enteredGregDay);
    if (isValidGregorianDate(year, month, CalendarState.enteredGregDay)) return CalendarState.enteredGregDay;
    writeBell();
  }
}

core::JewishDate showJewishDateOfGregorian(const ScreenContext& context) {
  const core::GregorianDate day = askGregorianDate();
  // The year offered next is the one that begins in the autumn of the
  // entered year, also for a date before its Tishri 1.
  CalendarState.enteredJewishYear = static_cast<std::int16_t>(day.year + tishriYearOffset);
  const core::DayNumber dayNumber = core::dayNumberOf(day);
  const core::JewishDate date = core::jewishDateOf(dayNumber);

  const SunFileRead sun = readSunFile(context.sunFile);
  const bool timesKnown = sun.error == 0 && !sun.reading.problem;
  const EveningLines evening = timesKnown ? eveningLinesOf(sun.reading.place, day, context.israel) : EveningLines{};

  std::vector<BoxLine> lines{dateLine(day)};
  append(lines, observanceBoxLines(day, context.israel));
  rememberJewishDate(date);
  append(lines, readingBoxLines(weekReadings(date, context.israel)));
  append(lines, sunsetBoxLines(day, sun, context.sunFile));
  append(lines, eveningBoxLines(evening));
  showResultBox(lines);

  fullScreenWindow();
  waitForKey();
  return date;
}

void gregorianToJewish(const ScreenContext& context) { showJewishDateOfGregorian(context); }
