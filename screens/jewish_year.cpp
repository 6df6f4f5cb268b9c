/*
 * Builds the one-page report of a Jewish year from a YearFacts value and sends it to the
 * destination the user picks. The text passes through one OutputSinkRecord, handed from step to
 * step, so the pieces must be written in reading order. On the screen the month rows and the
 * holidays are placed by cursor position, which ties the row constants to the number of lines
 * written above them. The report also changes shared state, by leaving a Gregorian year in
 * CalendarState.
 */
#include "screens/jewish_year.h"

#include <string>

#include "core/month_tables.h"
#include "core/name_tables.h"
#include "engine/calendar_state.h"
#include "platform/console.h"
#include "screens/date_text.h"
#include "core/observances.h"
#include "screens/holiday_table.h"
#include "screens/report_lines.h"
#include "screens/shared_prompts.h"
#include "textui/output_sink.h"
#include "textui/toolkit.h"

namespace {

// Row 1 is blank, the three sentences take rows 2 to 4, row 5 is blank, and the table's heading
// and rule take rows 6 and 7, so the first month stands on row 8. A line added above moves this
// row and holidayHeadingRow.
constexpr int firstMonthRow = 8;
constexpr int holidayColumn = 39;
constexpr int holidayHeadingRow = 6;

void writeNewYearLine(OutputSinkRecord& sink, const core::YearFacts& year) {
  sinkWrite(sink, "  The Jewish year ");
  sinkWriteInt(sink, year.year);
  sinkWrite(sink, " begins on ");
  sinkWrite(sink, WeekdayNames[static_cast<std::size_t>(year.newYearWeekday)]);
  sinkWrite(sink, ", ");
  sinkWrite(sink, GregMonthNames[static_cast<std::size_t>(year.newYearDate.month)]);
  sinkWrite(sink, " ");
  sinkWriteInt(sink, year.newYearDate.day);
  sinkWrite(sink, ", ");
  sinkWriteInt(sink, year.newYearDate.year);
  sinkWriteLine(sink, ".");
}

// The year's place in the 19-year cycle, the 19th year shown as 19.
void writeCycleLine(OutputSinkRecord& sink, const core::YearFacts& year) {
  int cycleYear = year.year % 19;
  // The last year of a cycle leaves no remainder: 5776 gives 0 and becomes 19, while 5787 gives
  // 11.
  if (cycleYear == 0) cycleYear = 19;
  sinkWrite(sink, "  It is year ");
  sinkWriteInt(sink, cycleYear);
  sinkWrite(sink, " of the 19 year cycle, therefore it is");
  if (!year.leap) sinkWrite(sink, " not");
  sinkWriteLine(sink, " a leap year.");
}

void writeYearTypeLine(OutputSinkRecord& sink, const core::YearFacts& year) {
  sinkWrite(sink, "  The type of year is: \"");
  sinkWrite(sink, YearTypeNames[static_cast<std::size_t>(year.yearType)]);
  sinkWriteLine(sink, "\".");
  sinkEndLine(sink);
}

// The month table's row of a slot: its name, length and first day.
void writeMonthRow(OutputSinkRecord& sink, const core::YearFacts& year, std::int16_t slot, int row) {
  gotoXY(1, row);
  sinkWrite(sink, "  ");
  const std::string_view name = JewishMonthNames[static_cast<std::size_t>(slot)];
  // Right-aligns the name in seven columns. The count is unsigned, so a name may have at most
  // seven characters.
  sinkWrite(sink, std::string(7 - name.size(), ' '));
  sinkWrite(sink, name);
  // The name must be out before the cursor jumps to column 11, or it would land there.
  flushOutput(sink);
  gotoXY(11, row);
  const core::GregorianDate first = core::gregorianDateOf(year.newYear + core::dayOfYear(year.yearType, slot, 1));
  sinkWriteInt(sink, MonthLengthTable[static_cast<std::size_t>(year.yearType)][static_cast<std::size_t>(slot)], 3);
  sinkWrite(sink, "     ");
  sinkWriteLine(sink, dateText(first));
}

void writeMonthTable(OutputSinkRecord& sink, const core::YearFacts& year) {
  sinkWriteLine(sink, "  Month  Length     First-of-Month");
  sinkWriteLine(sink, "  " + std::string(33, '='));
  int row = firstMonthRow;
  for (std::int16_t slot = 1; slot <= monthSlotCount; ++slot) {
    if (slot == adarIISlot && !year.leap) continue;  // a common year has no Adar II
    // The row advances just for a month written, so the skipped slot leaves no gap.
    writeMonthRow(sink, year, slot, row++);
  }
}

void writeHolidays(OutputSinkRecord& sink, std::int16_t year, bool israel) {
  ReportColumn column(sink, holidayColumn, holidayHeadingRow);
  sinkWrite(sink, "          H O L I D A Y S ");
  column.endPiece();
  sinkWrite(sink, std::string(40, '='));
  column.endPiece();
  for (const Holiday& holiday : yearHolidays(year, israel)) {
    sinkWrite(sink, holiday.label);
    sinkWrite(sink, dateText(holiday.date));
    column.endPiece();
  }
}

}  // namespace

void writeJewishYearReport(const core::YearFacts& year, bool israel) {
  clrScr();
  OutputSinkRecord sink;
  chooseOutput(sink);
  OutputSinkGuard dropIfLeftEarly(sink);
  writeLine();  // the screen report starts on row 2
  writeNewYearLine(sink, year);
  // The new year falls in autumn, so 5787, which begins in September 2026, stores 2027.
  CalendarState.enteredGregYear = static_cast<std::int16_t>(year.newYearDate.year + 1);
  writeCycleLine(sink, year);
  writeYearTypeLine(sink, year);
  writeMonthTable(sink, year);
  sinkEndLine(sink);
  writeHolidays(sink, year.year, israel);
  // A calendar file of the report holds every observance of the year
  // (only such a file: the screen and a text file show the report alone).
  if (sinkTakesCalendarFile(sink))
    for (const core::Observance& observance : core::jewishYearObservances(year.year, {.israel = israel}))
      sinkAddEntry(sink, observanceEntry(observance));
  sinkEndLine(sink);
  drawScreenFrame();
  // The text and the calendar entries must be in the sink before it is closed.
  closeOutput(sink);
  fullScreenWindow();
  showWhereWritten(sink);
  waitForKey();
}

void showJewishYear(const ScreenContext& context) {
  const std::int16_t year = promptJewishYear();
  writeJewishYearReport(findNewYearDate(year, context.progress), context.israel);
  fullScreenWindow();
}
