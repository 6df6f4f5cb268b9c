#include "screens/gregorian_year.h"

#include <string>

#include "engine/calendar_state.h"
#include "engine/date_arithmetic.h"
#include "engine/new_year_date.h"
#include "engine/year_offsets.h"
#include "platform/console.h"
#include "screens/date_text.h"
#include "screens/holiday_table.h"
#include "screens/report_lines.h"
#include "screens/shared_prompts.h"
#include "textui/output_sink.h"
#include "textui/toolkit.h"

namespace {

constexpr int listColumn = 19;
constexpr int firstListRow = 7;
const std::string screenIndent(18, ' ');  // the heading and rule on the screen

// Holiday rows first..last of the Jewish year in CalendarState.
void writeHolidayRows(std::size_t first, std::size_t last) {
  for (std::size_t row = first; row <= last; ++row) {
    HolidayLine line;
    if (!holidayLine(row, line)) continue;
    sinkWrite(line.label);
    sinkWriteInt(CalendarState.jewishYear);
    sinkWrite("  ");
    sinkWrite(dateText(line.date));
    endReportPiece();
  }
}

void writeClosingHint(std::int16_t firstJewishYear) {
  writeLine();
  writeLine();
  writeText("    For more information ask about " + std::to_string(firstJewishYear) + " or " +
            std::to_string(firstJewishYear + 1) + " from Item 2 on Main Menu.");
  writeLine();
}

}  // namespace

void writeGregorianYearReport() {
  const std::int16_t g = CalendarState.gregYear;
  const auto j = static_cast<std::int16_t>(g + januaryYearOffset);
  CalendarState.jewishYear = j;
  CalendarState.enteredJewishYear = j;
  clrScr();
  chooseOutput();
  OutputSinkGuard dropIfLeftEarly;

  startReportColumn(20, 2);
  sinkWrite(std::to_string(g) + " begins in " + std::to_string(j) + " and ends in " +
            std::to_string(j + 1) + ".");
  endReportPiece();
  sinkWrite(isGregorianLeap(g) ? "It is a leap year." : "It is not a leap year.");
  sinkEndLine();
  sinkEndLine();
  writeText(screenIndent);
  sinkWriteLine("               H O L I D A Y S ");
  writeText(screenIndent);
  sinkWriteLine(std::string(46, '='));

  startReportColumn(listColumn, firstListRow);
  startJewishYear(j);  // begun in the autumn of g - 1
  writeHolidayRows(6, 13);  // Tu B'Shevat to Tisha B'Av

  startJewishYear(static_cast<std::int16_t>(j + 1));  // begins in the autumn of g
  writeHolidayRows(0, 5);  // Rosh Hashanah to Hanukkah
  closeOutput();

  writeClosingHint(j);
  drawScreenFrame();
  showWhereWritten();
  waitForKey();
}

void showGregorianYear() {
  promptGregorianYear();
  writeGregorianYearReport();
}
