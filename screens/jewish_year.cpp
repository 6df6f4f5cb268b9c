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

constexpr int firstMonthRow = 8;
constexpr int holidayColumn = 39;
constexpr int holidayHeadingRow = 6;

void writeNewYearLine(const core::YearFacts& year) {
  sinkWrite("  The Jewish year ");
  sinkWriteInt(year.year);
  sinkWrite(" begins on ");
  sinkWrite(WeekdayNames[static_cast<std::size_t>(year.newYearWeekday)]);
  sinkWrite(", ");
  sinkWrite(GregMonthNames[static_cast<std::size_t>(year.newYearDate.month)]);
  sinkWrite(" ");
  sinkWriteInt(year.newYearDate.day);
  sinkWrite(", ");
  sinkWriteInt(year.newYearDate.year);
  sinkWriteLine(".");
}

// The year's place in the 19-year cycle, the 19th year shown as 19.
void writeCycleLine(const core::YearFacts& year) {
  int cycleYear = year.year % 19;
  if (cycleYear == 0) cycleYear = 19;
  sinkWrite("  It is year ");
  sinkWriteInt(cycleYear);
  sinkWrite(" of the 19 year cycle, therefore it is");
  if (!year.leap) sinkWrite(" not");
  sinkWriteLine(" a leap year.");
}

void writeYearTypeLine(const core::YearFacts& year) {
  sinkWrite("  The type of year is: \"");
  sinkWrite(YearTypeNames[static_cast<std::size_t>(year.yearType)]);
  sinkWriteLine("\".");
  sinkEndLine();
}

// The month table's row of a slot: its name, length and first day.
void writeMonthRow(const core::YearFacts& year, std::int16_t slot, int row) {
  gotoXY(1, row);
  sinkWrite("  ");
  const std::string_view name = JewishMonthNames[static_cast<std::size_t>(slot)];
  sinkWrite(std::string(7 - name.size(), ' '));
  sinkWrite(name);
  flushOutput();
  gotoXY(11, row);
  const core::GregorianDate first = core::gregorianDateOf(year.newYear + core::dayOfYear(year.yearType, slot, 1));
  sinkWriteInt(MonthLengthTable[static_cast<std::size_t>(year.yearType)][static_cast<std::size_t>(slot)], 3);
  sinkWrite("     ");
  sinkWriteLine(dateText(first));
}

void writeMonthTable(const core::YearFacts& year) {
  sinkWriteLine("  Month  Length     First-of-Month");
  sinkWriteLine("  " + std::string(33, '='));
  int row = firstMonthRow;
  for (std::int16_t slot = 1; slot <= monthSlotCount; ++slot) {
    if (slot == adarIISlot && !year.leap) continue;  // a common year has no Adar II
    writeMonthRow(year, slot, row++);
  }
}

void writeHolidays(std::int16_t year, bool israel) {
  ReportColumn column(holidayColumn, holidayHeadingRow);
  sinkWrite("          H O L I D A Y S ");
  column.endPiece();
  sinkWrite(std::string(40, '='));
  column.endPiece();
  for (const Holiday& holiday : yearHolidays(year, israel)) {
    sinkWrite(holiday.label);
    sinkWrite(dateText(holiday.date));
    column.endPiece();
  }
}

}  // namespace

void writeJewishYearReport(const core::YearFacts& year, bool israel) {
  clrScr();
  chooseOutput();
  OutputSinkGuard dropIfLeftEarly;
  writeLine();  // the screen report starts on row 2
  writeNewYearLine(year);
  CalendarState.enteredGregYear = static_cast<std::int16_t>(year.newYearDate.year + 1);
  writeCycleLine(year);
  writeYearTypeLine(year);
  writeMonthTable(year);
  sinkEndLine();
  writeHolidays(year.year, israel);
  // A calendar file of the report holds every observance of the year.
  for (const core::Observance& observance : core::jewishYearObservances(year.year, {.israel = israel}))
    sinkAddEntry(observanceEntry(observance));
  sinkEndLine();
  drawScreenFrame();
  closeOutput();
  fullScreenWindow();
  showWhereWritten();
  waitForKey();
}

void showJewishYear(const ScreenContext& context) {
  const std::int16_t year = promptJewishYear();
  writeJewishYearReport(findNewYearDate(year, context.progress), context.israel);
  fullScreenWindow();
}
