#include "screens/report_lines.h"

#include "platform/console.h"
#include "textui/output_sink.h"

ReportColumn::ReportColumn(int column, int row) : column_(column), row_(row) { gotoXY(column, row); }

void ReportColumn::endPiece() {
  if (outputIsScreen()) {
    ++row_;
    gotoXY(column_, row_);
  } else {
    sinkEndLine();
  }
}
