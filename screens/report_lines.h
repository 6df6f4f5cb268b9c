#pragma once
// Placing the lines of a report column on the screen: the column keeps
// where its next line goes.
#include "textui/output_sink.h"

class ReportColumn {
 public:
  // A column of the report going to sink whose first line is at
  // (column, row) of the screen; the cursor goes there.
  ReportColumn(OutputSinkRecord& sink, int column, int row);

  // Ends a line of the column: on the screen the cursor goes to the
  // column's next row; on the printer or in a file a line end is written.
  void endPiece();

 private:
  OutputSinkRecord& sink_;
  int column_;
  int row_;
};
