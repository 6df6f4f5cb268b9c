/*
 * The constructor moves the cursor whatever the sink, but afterwards the row advances only when
 * the sink is the screen.
 */
#include "screens/report_lines.h"

#include "platform/console.h"
#include "textui/output_sink.h"

ReportColumn::ReportColumn(OutputSinkRecord& sink, int column, int row) : sink_(sink), column_(column), row_(row) {
  gotoXY(column, row);
}

void ReportColumn::endPiece() {
  if (outputIsScreen(sink_)) {
    ++row_;
    gotoXY(column_, row_);
  } else {
    sinkEndLine(sink_);
  }
}
