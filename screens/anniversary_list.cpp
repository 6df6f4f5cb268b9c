// The Gregorian dates of one Jewish month and day over a run of years,
// shared by the Jewish-to-Gregorian screen and the anniversary screen. On
// the screen the list stands in a frame and pauses every 18 dates.
#include <string>

#include "engine/anchor_table.h"
#include "engine/calendar_state.h"
#include "core/name_tables.h"
#include "engine/new_year_date.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "screens/date_text.h"
#include "screens/screen_state.h"
#include "screens/shared_prompts.h"
#include "textui/dated_entry.h"
#include "textui/output_sink.h"
#include "textui/toolkit.h"

namespace {

constexpr int datesPerPage = 18;
const std::string screenDateIndent(15, ' ');

// The frame of the list on the screen and the window inside it, 22 rows of
// 49 columns.
constexpr WindowRect listFrame{15, 1, 65, 24};
constexpr WindowRect listWindow{16, 2, 64, 23};

// The most years a list from jewishYear may run: its last year is the
// last the calendar supports.
int largestYearCount() { return lastSupportedYear - CalendarState.jewishYear + 1; }

// Asks until the count keeps the list within the calendar; a longer one
// is refused with the largest count, as the year prompts refuse a year.
void askYearCount() {
  fullScreenWindow();
  promptWindow();
  gotoXY(1, promptBoxRow);
  const int largest = largestYearCount();
  for (;;) {
    writeText("For how many successive years ? ");
    readNumber(CalendarState.yearCount);
    if (CalendarState.yearCount <= largest) return;
    writeLine();
    refuseEntry("Count must not be more than " + std::to_string(largest) + ": the last year is " +
                std::to_string(lastSupportedYear) + ".");
  }
}

std::string titleLine(std::string_view monthName) {
  const bool several = CalendarState.yearCount > 1;
  std::string title = several ? "The dates " : "The date ";
  title += "corresponding to ";
  title += monthName;
  title += ' ';
  title += std::to_string(CalendarState.enteredJewishDay);
  title += ", ";
  title += std::to_string(CalendarState.jewishYear);
  title += several ? " are:" : " is:";
  return title;
}

// The heading (while the anniversary screen runs), the title and an empty
// line: on the screen inside the list's frame, otherwise to the sink.
void writeListTop(const std::string& title) {
  if (outputIsScreen()) {
    openFramedWindow(listFrame, listWindow);
    writeLine();
    if (CalendarState.headingFlag) writeLine(headingText);
    writeLine(title);
    writeLine();
  } else {
    writeLine();
    if (CalendarState.headingFlag) sinkWriteLine(headingText);
    sinkWriteLine(title);
    sinkEndLine();
  }
}

// The date of the month and day in the Jewish year in CalendarState.
GregorianDate dateInYear(std::uint8_t slotsBefore) {
  startJewishYear(CalendarState.jewishYear);
  return gregorianDateOf(slotsBefore, CalendarState.enteredJewishDay);
}

void rememberFirstDate(const GregorianDate& date) {
  CalendarState.enteredGregYear = date.year;
  CalendarState.enteredGregMonth = date.month;
  CalendarState.enteredGregDay = date.day;
}

void writeDateLine(const GregorianDate& date, int index) {
  if (!outputIsScreen()) {
    sinkWriteLine(dateText(date));
    return;
  }
  writeLine(screenDateIndent + dateText(date));
  if (index % datesPerPage == 0) {
    waitForKey();  // outside this window: written at the cursor
    writeLine();
  }
}

// The words of the list's dated entries: the heading of the anniversary
// screen, in UTF-8; none for the plain list.
std::string entryHeading(bool headingShown, const std::string& heading) {
  return headingShown ? cp437ToUtf8(heading) : std::string();
}

}  // namespace

void listAnniversaryDates() {
  askYearCount();
  const std::string_view monthName = JewishMonthNames[monthSlot];
  const auto slotsBefore = static_cast<std::uint8_t>(monthSlot - 1);
  fullScreenWindow();
  clrScr();
  chooseOutput();
  OutputSinkGuard dropIfLeftEarly;
  clrScr();
  writeListTop(titleLine(monthName));
  const std::string heading = entryHeading(CalendarState.headingFlag, headingText);
  for (int index = 1; index <= CalendarState.yearCount; ++index) {
    const GregorianDate date = dateInYear(slotsBefore);
    writeDateLine(date, index);
    sinkAddEntry(anniversaryEntry(coreDateOf(date), heading));
    if (index == 1) rememberFirstDate(date);
    ++CalendarState.jewishYear;
    ++CalendarState.gregYear;
  }
  fullScreenWindow();
  sinkEndLine();
  closeOutput();
  showWhereWritten();
  waitForKey();
}
