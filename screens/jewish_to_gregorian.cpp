/*
 * Asks for a Jewish year, month and day in turn and passes the date on to the anniversary list.
 * Each answer limits the next: the year fixes how many months are listed, and year and month
 * together fix the highest day. The month typed is a list number, which is turned into a month
 * slot before anything looks up a name or length with it.
 */
#include "screens/jewish_to_gregorian.h"

#include <string>

#include "core/month_numbers.h"
#include "core/month_tables.h"
#include "core/name_tables.h"
#include "engine/calendar_state.h"
#include "platform/console.h"
#include "screens/shared_prompts.h"
#include "textui/toolkit.h"

namespace {

// These count list entries, not slots: Elul has slot 13 in the holiday table, though a common year
// lists only 12 months.
constexpr std::int16_t commonMonthCount = 12;
constexpr std::int16_t leapMonthCount = 13;

// The frame of the month list and the window inside it, 19 rows.
constexpr WindowRect monthListFrame{20, 3, 60, 23};
constexpr WindowRect monthListWindow{21, 4, 59, 22};

// Takes a slot, not a list number; the year type is needed because the same month can differ in
// length between years.
std::int16_t monthLength(const core::YearFacts& year, std::int16_t slot) {
  return MonthLengthTable[static_cast<std::size_t>(year.yearType)][static_cast<std::size_t>(slot)];
}

void writeMonthList(const core::YearFacts& year, std::int16_t entries) {
  clrScr();
  writeText("      ");
  writeInt(year.year);
  writeLine(year.leap ? " is a leap year." : " is not a leap year.");
  writeText("      The year type is \"");
  writeText(YearTypeNames[static_cast<std::size_t>(year.yearType)]);
  writeLine("\"");
  writeLine("      The months are:");
  writeLine();
  writeLine();
  for (std::int16_t k = 1; k <= entries; ++k) {
    const std::int16_t slot = slotOfListNumber(k, year.leap);
    // Entry k stands in window row 4 + k, below the heading: month 1 in row 5, month 13 in row 17.
    gotoXY(7, 4 + k);
    writeInt(k, 2);
    writeText(")  ");
    writeText(JewishMonthNames[static_cast<std::size_t>(slot)]);
    gotoXY(20, 4 + k);
    writeInt(monthLength(year, slot), year.leap ? 4 : 5);
    writeLine(" days");
  }
  writeLine();
  writeLine();
  writeText("       Select a month by number: ");
}

}  // namespace

std::int16_t selectJewishMonth(const core::YearFacts& year) {
  clrScr();
  const std::int16_t entries = year.leap ? leapMonthCount : commonMonthCount;
  openFramedWindow(monthListFrame, monthListWindow);
  for (bool firstPass = true;; firstPass = false) {
    if (!firstPass) writeBell();
    writeMonthList(year, entries);
    readNumber(CalendarState.enteredJewishMonth);
    // The state keeps the list number as typed while the caller gets the slot, so the two must not
    // be interchanged. In a common year 13 is refused: bell, then the list is drawn afresh.
    if (CalendarState.enteredJewishMonth >= 1 && CalendarState.enteredJewishMonth <= entries)
      return slotOfListNumber(CalendarState.enteredJewishMonth, year.leap);
  }
}

std::int16_t promptJewishDay(const core::YearFacts& year, std::int16_t slot) {
  openPromptBox();
  // The day is checked against this year's length, so 30 is refused in a month of 29 days.
  const std::int16_t length = monthLength(year, slot);
  writeText(JewishMonthNames[static_cast<std::size_t>(slot)]);
  writeText(" has ");
  writeInt(length);
  writeLine(" days.");
  for (;;) {
    writeText("Enter the day of the month: ");
    readNumber(CalendarState.enteredJewishDay);
    writeLine();
    if (CalendarState.enteredJewishDay < 1)
      refuseEntry("Date must not be less than 1.");
    else if (CalendarState.enteredJewishDay > length)
      refuseEntry("Date must not be greater than " + std::to_string(length) + ".");
    else
      return CalendarState.enteredJewishDay;
  }
}

void jewishToGregorian(const ScreenContext& context) {
  const std::int16_t year = promptJewishYear();
  clrScr();
  const core::YearFacts facts = core::yearFacts(year);
  const std::int16_t slot = selectJewishMonth(facts);
  const std::int16_t day = promptJewishDay(facts, slot);
  listAnniversaryDates({{year, slot, day}, std::nullopt}, context);
  fullScreenWindow();
}
