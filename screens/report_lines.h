#pragma once
// Placing the lines of a report column on the screen: the column and row
// of the next line are kept in CalendarState.cursorColumn/cursorRow.

// One row down, at the report column.
void nextReportLine();
// Ends a line of a report column: on the screen the cursor goes to the
// column's next row; on the printer or in a file a line end is written.
void endReportPiece();
// Starts a report column at (column, row) of the screen.
void startReportColumn(int column, int row);
