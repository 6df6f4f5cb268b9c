#pragma once
// Placing the lines of a report column on the screen: the column keeps
// where its next line goes.

class ReportColumn {
 public:
  // A column whose first line is at (column, row) of the screen; the
  // cursor goes there.
  ReportColumn(int column, int row);

  // Ends a line of the column: on the screen the cursor goes to the
  // column's next row; on the printer or in a file a line end is written.
  void endPiece();

 private:
  int column_;
  int row_;
};
