#include "screens/jewish_year.h"

#include <string>

#include "engine/calendar_state.h"
#include "engine/leap_state.h"
#include "core/month_tables.h"
#include "core/name_tables.h"
#include "engine/new_year_date.h"
#include "platform/console.h"
#include "screens/date_text.h"
#include "core/observances.h"
#include "screens/holiday_table.h"
#include "screens/report_lines.h"
#include "screens/screen_state.h"
#include "screens/shared_prompts.h"
#include "textui/output_sink.h"
#include "textui/toolkit.h"

namespace {

constexpr int firstMonthRow = 8;
constexpr int holidayColumn = 39;
constexpr int holidayHeadingRow = 6;
constexpr std::uint8_t lastSlotsBefore = 12;

void writeNewYearLine() {
  const CalendarStateRecord& s = CalendarState;
  sinkWrite("  The Jewish year ");
  sinkWriteInt(s.jewishYear);
  sinkWrite(" begins on ");
  sinkWrite(WeekdayNames[s.newYearWeekday]);
  sinkWrite(", ");
  sinkWrite(GregMonthNames[s.newYearMonth]);
  sinkWrite(" ");
  sinkWriteInt(s.newYearDay);
  sinkWrite(", ");
  sinkWriteInt(s.gregYear);
  sinkWriteLine(".");
}

// The year's place in the 19-year cycle, the 19th year shown as 19.
void writeCycleLine(bool leap) {
  int cycleYear = CalendarState.jewishYear % 19;
  if (cycleYear == 0) cycleYear = 19;
  sinkWrite("  It is year ");
  sinkWriteInt(cycleYear);
  sinkWrite(" of the 19 year cycle, therefore it is");
  if (!leap) sinkWrite(" not");
  sinkWriteLine(" a leap year.");
}

void writeYearTypeLine() {
  sinkWrite("  The type of year is: \"");
  sinkWrite(YearTypeNames[CalendarState.yearType]);
  sinkWriteLine("\".");
  sinkEndLine();
}

void writeMonthTable(bool leap) {
  sinkWriteLine("  Month  Length     First-of-Month");
  sinkWriteLine("  " + std::string(33, '='));
  MonthTablePosition position{firstMonthRow, 0};
  for (std::int16_t slot = 1; slot <= monthSlotCount; ++slot) {
    if (slot == adarIISlot && !leap) {
      ++position.slotsBefore;  // a common year has no Adar II
      continue;
    }
    monthSlot = slot;
    writeMonthRow(position);
  }
}

void writeHolidays() {
  startReportColumn(holidayColumn, holidayHeadingRow);
  sinkWrite("          H O L I D A Y S ");
  endReportPiece();
  sinkWrite(std::string(40, '='));
  endReportPiece();
  for (const Holiday& holiday : yearHolidays(CalendarState.jewishYear, israelMode)) {
    sinkWrite(holiday.label);
    sinkWrite(dateText(holiday.date));
    endReportPiece();
  }
}

}  // namespace

void writeMonthRow(MonthTablePosition& position) {
  gotoXY(1, position.row);
  sinkWrite("  ");
  const std::string_view name = JewishMonthNames[monthSlot];
  sinkWrite(std::string(7 - name.size(), ' '));
  sinkWrite(name);
  flushOutput();
  gotoXY(11, position.row);
  const GregorianDate first = gregorianDateOf(position.slotsBefore, 1);
  sinkWriteInt(MonthLengthTable[CalendarState.yearType][monthSlot], 3);
  sinkWrite("     ");
  sinkWriteLine(dateText(first));
  if (position.slotsBefore < lastSlotsBefore) ++position.slotsBefore;
  ++position.row;
}

void writeJewishYearReport() {
  clrScr();
  chooseOutput();
  OutputSinkGuard dropIfLeftEarly;
  writeLine();  // the screen report starts on row 2
  const bool leap = isJewishLeap(CalendarState.jewishYear);
  writeNewYearLine();
  CalendarState.enteredGregYear = static_cast<std::int16_t>(CalendarState.gregYear + 1);
  writeCycleLine(leap);
  writeYearTypeLine();
  writeMonthTable(leap);
  sinkEndLine();
  writeHolidays();
  // A calendar file of the report holds every observance of the year.
  for (const core::Observance& observance : core::jewishYearObservances(CalendarState.jewishYear, {.israel = israelMode}))
    sinkAddEntry(observanceEntry(observance));
  sinkEndLine();
  drawScreenFrame();
  closeOutput();
  fullScreenWindow();
  showWhereWritten();
  waitForKey();
}

void showJewishYear() {
  promptJewishYear();
  startJewishYear(CalendarState.jewishYear);
  writeJewishYearReport();
  fullScreenWindow();
}
