/*
 * Ends report lines on the screen or in the output sink; on the screen startReportColumn must come
 * first, since later lines step down from its stored cell.
 */
#include "screens/report_lines.h"

#include "engine/calendar_state.h"
#include "platform/console.h"
#include "textui/output_sink.h"

void nextReportLine() {
  ++CalendarState.cursorRow;
  gotoXY(CalendarState.cursorColumn, CalendarState.cursorRow);
}

void endReportPiece() {
  if (outputIsScreen())
    nextReportLine();
  else
    sinkEndLine();
}

void startReportColumn(int column, int row) {
  CalendarState.cursorColumn = static_cast<std::int16_t>(column);
  CalendarState.cursorRow = static_cast<std::int16_t>(row);
  gotoXY(column, row);
}
