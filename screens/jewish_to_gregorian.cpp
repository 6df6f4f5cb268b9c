#include "screens/jewish_to_gregorian.h"

#include <string>

#include "engine/calendar_state.h"
#include "engine/leap_state.h"
#include "core/month_tables.h"
#include "core/name_tables.h"
#include "engine/year_type.h"
#include "platform/console.h"
#include "screens/screen_state.h"
#include "screens/shared_prompts.h"
#include "textui/toolkit.h"

namespace {

constexpr std::int16_t commonMonthCount = 12;
constexpr std::int16_t leapMonthCount = 13;

// The frame of the month list and the window inside it, 19 rows.
constexpr WindowRect monthListFrame{20, 3, 60, 23};
constexpr WindowRect monthListWindow{21, 4, 59, 22};

// The slot of number k of the month list; a common year has no Adar II.
std::int16_t slotOfListNumber(std::int16_t number, bool leap) {
  return (!leap && number > adarSlot) ? static_cast<std::int16_t>(number + 1) : number;
}

void writeMonthList(bool leap, std::int16_t entries) {
  clrScr();
  writeText("      ");
  writeInt(CalendarState.jewishYear);
  writeLine(leap ? " is a leap year." : " is not a leap year.");
  writeText("      The year type is \"");
  writeText(YearTypeNames[CalendarState.yearType]);
  writeLine("\"");
  writeLine("      The months are:");
  writeLine();
  writeLine();
  for (std::int16_t k = 1; k <= entries; ++k) {
    gotoXY(7, 4 + k);
    writeInt(k, 2);
    writeText(")  ");
    writeText(leap ? JewishMonthNames[k] : CommonMonthNames[k]);
    gotoXY(20, 4 + k);
    writeInt(MonthLengthTable[CalendarState.yearType][slotOfListNumber(k, leap)], leap ? 4 : 5);
    writeLine(" days");
  }
  writeLine();
  writeLine();
  writeText("       Select a month by number: ");
}

}  // namespace

void monthNumberToSlot() {
  monthSlot = slotOfListNumber(CalendarState.enteredJewishMonth,
                               isJewishLeap(CalendarState.jewishYear));
}

void selectJewishMonth() {
  clrScr();
  const bool leap = isJewishLeap(CalendarState.jewishYear);
  const std::int16_t entries = leap ? leapMonthCount : commonMonthCount;
  openFramedWindow(monthListFrame, monthListWindow);
  for (bool firstPass = true;; firstPass = false) {
    if (!firstPass) writeBell();
    writeMonthList(leap, entries);
    readNumber(CalendarState.enteredJewishMonth);
    if (CalendarState.enteredJewishMonth >= 1 && CalendarState.enteredJewishMonth <= entries)
      break;
  }
  monthNumberToSlot();
}

void promptJewishDay() {
  openPromptBox();
  const std::int16_t length = MonthLengthTable[CalendarState.yearType][monthSlot];
  writeText(JewishMonthNames[monthSlot]);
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
      break;
  }
}

void jewishToGregorian() {
  promptJewishYear();
  clrScr();
  computeYearType(CalendarState.jewishYear);
  selectJewishMonth();
  promptJewishDay();
  listAnniversaryDates();
  fullScreenWindow();
}
