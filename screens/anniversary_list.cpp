// The Gregorian dates of one Jewish month and day over a run of years,
// shared by the Jewish-to-Gregorian screen and the anniversary screen. On
// the screen the list stands in a frame and pauses every 18 dates.
#include <string>

#include "core/anchor_table.h"
#include "core/name_tables.h"
#include "engine/calendar_state.h"
#include "engine/new_year_date.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "screens/date_text.h"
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

// Asks until the count keeps a list from firstYear within the calendar,
// whose last year is the last the calendar supports; a longer one is
// refused with the largest count, as the year prompts refuse a year.
int askYearCount(std::int16_t firstYear) {
  fullScreenWindow();
  promptWindow();
  gotoXY(1, promptBoxRow);
  const int largest = lastSupportedYear - firstYear + 1;
  for (;;) {
    writeText("For how many successive years ? ");
    readNumber(CalendarState.enteredYearCount);
    if (CalendarState.enteredYearCount <= largest) return CalendarState.enteredYearCount;
    writeLine();
    refuseEntry("Count must not be more than " + std::to_string(largest) + ": the last year is " +
                std::to_string(lastSupportedYear) + ".");
  }
}

std::string titleLine(const core::JewishDate& first, int count) {
  const bool several = count > 1;
  std::string title = several ? "The dates " : "The date ";
  title += "corresponding to ";
  title += JewishMonthNames[static_cast<std::size_t>(first.slot)];
  title += ' ';
  title += std::to_string(first.day);
  title += ", ";
  title += std::to_string(first.year);
  title += several ? " are:" : " is:";
  return title;
}

// The heading (while the anniversary screen runs), the title and an empty
// line: on the screen inside the list's frame, otherwise to the sink.
// The heading is UTF-8: the screen and calendar files show it as typed; a
// text file or the printer, which hold the PC's characters only, get it
// with '?' for each letter those lack, and the user is told so once.
void writeListTop(OutputSinkRecord& sink, const std::optional<std::string>& heading, const std::string& title) {
  if (outputIsScreen(sink)) {
    openFramedWindow(listFrame, listWindow);
    writeLine();
    if (heading) {
      writeUtf8(*heading);
      writeLine();
    }
    writeLine(title);
    writeLine();
  } else {
    writeLine();
    if (heading) {
      const std::string pcText = utf8ToCp437(*heading);
      sinkWriteLine(sink, pcText);
      if (sinkWritesPcText(sink) && cp437ToUtf8(pcText) != *heading)
        setSinkNotice(sink, "Letters of the heading the PC's characters lack are written as ?");
    }
    sinkWriteLine(sink, title);
    sinkEndLine(sink);
  }
}

// The day of the run's month and day in year; in a common year Adar II
// is Adar, and a day past the month's end runs on into the next month.
core::GregorianDate dateInYear(const core::JewishDate& first, std::int16_t year, const ScreenContext& context) {
  const core::YearFacts facts = findNewYearDate(year, context.progress);
  return core::gregorianDateOf(facts.newYear + core::dayOfYear(facts.yearType, first.slot, first.day));
}

void rememberFirstDate(const core::GregorianDate& date) {
  CalendarState.enteredGregYear = date.year;
  CalendarState.enteredGregMonth = date.month;
  CalendarState.enteredGregDay = date.day;
}

void writeDateLine(OutputSinkRecord& sink, const core::GregorianDate& date, int index) {
  if (!outputIsScreen(sink)) {
    sinkWriteLine(sink, dateText(date));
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
std::string entryHeading(const std::optional<std::string>& heading) { return heading.value_or(""); }

}  // namespace

void listAnniversaryDates(const AnniversaryRun& run, const ScreenContext& context) {
  const int count = askYearCount(run.first.year);
  fullScreenWindow();
  clrScr();
  OutputSinkRecord sink;
  chooseOutput(sink);
  OutputSinkGuard dropIfLeftEarly(sink);
  clrScr();
  writeListTop(sink, run.heading, titleLine(run.first, count));
  const std::string heading = entryHeading(run.heading);
  for (int index = 1; index <= count; ++index) {
    const auto year = static_cast<std::int16_t>(run.first.year + index - 1);
    const core::GregorianDate date = dateInYear(run.first, year, context);
    writeDateLine(sink, date, index);
    sinkAddEntry(sink, anniversaryEntry(date, heading));
    if (index == 1) rememberFirstDate(date);
  }
  fullScreenWindow();
  sinkEndLine(sink);
  closeOutput(sink);
  showWhereWritten(sink);
  waitForKey();
}
