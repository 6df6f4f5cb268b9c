#include "screens/gregorian_year.h"

#include <string>
#include <vector>

#include "core/gregorian_months.h"
#include "core/year_offsets.h"
#include "engine/calendar_state.h"
#include "engine/new_year_date.h"
#include "platform/console.h"
#include "screens/date_text.h"
#include "core/observances.h"
#include "screens/holiday_table.h"
#include "screens/report_lines.h"
#include "screens/shared_prompts.h"
#include "textui/output_sink.h"
#include "textui/toolkit.h"

namespace {

constexpr int listColumn = 19;
constexpr int firstListRow = 7;
const std::string screenIndent(18, ' ');  // the heading and rule on the screen

// The holidays of the list that belong to Jewish year `year`.
void writeHolidays(OutputSinkRecord& sink, const std::vector<Holiday>& holidays, std::int16_t year,
                   ReportColumn& column) {
  for (const Holiday& holiday : holidays) {
    if (holiday.jewishDate.year != year) continue;
    sinkWrite(sink, holiday.label);
    sinkWriteInt(sink, year);
    sinkWrite(sink, "  ");
    sinkWrite(sink, dateText(holiday.date));
    column.endPiece();
  }
}

// Below the list, after an empty line; after none when the list has two
// Hanukkahs (from 3032, some years) and so a fifteenth line, to keep
// the hint inside the frame.
void writeClosingHint(std::int16_t firstJewishYear, std::size_t listed) {
  constexpr std::size_t roomyList = 14;
  writeLine();
  if (listed <= roomyList) writeLine();
  writeText("    For more information ask about " + std::to_string(firstJewishYear) + " or " +
            std::to_string(firstJewishYear + 1) + " from Item 2 on Main Menu.");
  writeLine();
}

}  // namespace

void writeGregorianYearReport(std::int16_t g, const ScreenContext& context) {
  const auto j = static_cast<std::int16_t>(g + januaryYearOffset);
  CalendarState.enteredJewishYear = j;
  clrScr();
  OutputSinkRecord sink;
  chooseOutput(sink);
  OutputSinkGuard dropIfLeftEarly(sink);

  ReportColumn heading(sink, 20, 2);
  sinkWrite(sink, std::to_string(g) + " begins in " + std::to_string(j) + " and ends in " +
            std::to_string(j + 1) + ".");
  heading.endPiece();
  sinkWrite(sink, isGregorianLeap(g) ? "It is a leap year." : "It is not a leap year.");
  sinkEndLine(sink);
  sinkEndLine(sink);
  writeText(screenIndent);
  sinkWriteLine(sink, "               H O L I D A Y S ");
  writeText(screenIndent);
  sinkWriteLine(sink, std::string(46, '='));

  const std::vector<Holiday> holidays = gregorianYearHolidays(g, context.israel);
  ReportColumn list(sink, listColumn, firstListRow);
  // Each of the two years is computed as the list reaches it, with ozek's
  // range stop and progress text; the holidays already hold its dates.
  findNewYearDate(j, context.progress);  // begun in the autumn of g - 1
  writeHolidays(sink, holidays, j, list);      // Tu B'Shevat to Tisha B'Av

  const auto next = static_cast<std::int16_t>(j + 1);
  findNewYearDate(next, context.progress);  // begins in the autumn of g
  writeHolidays(sink, holidays, next, list);      // Rosh Hashanah to Hanukkah
  // A calendar file of the report holds every observance of the year
  // (only such a file: the screen and a text file show the report alone).
  if (sinkTakesCalendarFile(sink))
    for (const core::Observance& observance : core::gregorianYearObservances(g, {.israel = context.israel}))
      sinkAddEntry(sink, observanceEntry(observance));
  closeOutput(sink);

  writeClosingHint(j, holidays.size());
  drawScreenFrame();
  showWhereWritten(sink);
  waitForKey();
}

void showGregorianYear(const ScreenContext& context) { writeGregorianYearReport(promptGregorianYear(), context); }
