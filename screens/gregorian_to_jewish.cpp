// Menu item 4: from a Gregorian date to the Jewish date, with the week's
// Sabbath readings and the time of sunset.
#include "screens/gregorian_to_jewish.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/calendar_state.h"
#include "engine/date_arithmetic.h"
#include "engine/gregorian_walk.h"
#include "engine/leap_state.h"
#include "core/month_tables.h"
#include "core/name_tables.h"
#include "core/year_offsets.h"
#include "platform/console.h"
#include "readings/sabbath_times.h"
#include "readings/sun_parameters.h"
#include "screens/result_box.h"
#include "screens/screen_state.h"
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
BoxLine dateLine(std::int16_t year, const JewishDate& date) {
  return labelledLine(std::string(GregMonthNames[CalendarState.enteredGregMonth]) + " " +
                          std::to_string(CalendarState.enteredGregDay) + ", " + std::to_string(year) +
                          " corresponds to: ",
                      std::string(WeekdayNames[date.weekday]) + ", " + std::string(JewishMonthNames[date.slot]) + " " +
                          std::to_string(date.day) + ", " + std::to_string(CalendarState.jewishYear));
}

void append(std::vector<BoxLine>& lines, std::vector<BoxLine> more) {
  lines.insert(lines.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The Jewish date as the month list of the Jewish-to-Gregorian screen
// numbers it, and the day offset the readings are looked up by.
void rememberJewishDate(const JewishDate& date) {
  std::int16_t month = date.slot;
  if (!isJewishLeap(CalendarState.jewishYear) && date.slot >= adarIISlot) --month;
  CalendarState.enteredJewishMonth = month;
  CalendarState.enteredJewishDay = date.day;
  CalendarState.dayOffset = dayOfJewishYear(static_cast<std::uint8_t>(date.slot - 1), date.day);
}

}  // namespace

void selectGregorianMonth() {
  const std::int16_t year = CalendarState.gregYear;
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
    if (CalendarState.enteredGregMonth >= 1 && CalendarState.enteredGregMonth <= monthsPerYear) return;
    writeBell();
    gotoXY(1, monthPromptRow - 1);
  }
}

void promptGregorianDay() {
  for (;;) {
    gotoXY(1, monthPromptRow);
    writeText("   Enter the day of the month: ");
    readNumber(CalendarState.enteredGregDay);
    if (isValidGregorianDate(CalendarState.gregYear, CalendarState.enteredGregMonth, CalendarState.enteredGregDay))
      return;
    writeBell();
  }
}

void gregorianToJewish(const std::string& sunFile) {
  promptGregorianYear();
  const std::int16_t year = CalendarState.gregYear;

  clrScr();
  openFramedWindow(monthFrame, monthWindow);
  selectGregorianMonth();
  promptGregorianDay();
  fullScreenWindow();

  // The year offered next is the one that begins in the autumn of the
  // entered year, also for a date before its Tishri 1.
  CalendarState.enteredJewishYear = static_cast<std::int16_t>(year + tishriYearOffset);
  const std::int16_t startYear = findJewishYearOfDate(year, CalendarState.enteredGregMonth,
                                                      CalendarState.enteredGregDay);
  const JewishDate date = walkToJewishDate(startYear, year, CalendarState.enteredGregMonth,
                                           CalendarState.enteredGregDay);

  const core::GregorianDate day{year, CalendarState.enteredGregMonth, CalendarState.enteredGregDay};
  const SunFileRead sun = readSunFile(sunFile);
  const bool timesKnown = sun.error == 0 && !sun.reading.problem;
  const EveningLines evening = timesKnown ? eveningLinesOf(sun.reading.place, day, israelMode) : EveningLines{};

  std::vector<BoxLine> lines{dateLine(year, date)};
  append(lines, observanceBoxLines(day, israelMode));
  rememberJewishDate(date);
  append(lines, readingBoxLines(weekReadings({CalendarState.jewishYear, date.slot, date.day}, israelMode)));
  append(lines, sunsetBoxLines(day, sun, sunFile));
  append(lines, eveningBoxLines(evening));
  showResultBox(lines);

  fullScreenWindow();
  waitForKey();
}
