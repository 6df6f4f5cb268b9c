#pragma once
// Drawing the month calendar: the heading with the Gregorian month and the
// Jewish months it spans, the grid of days from Sunday to Saturday (two
// rows a week: the Gregorian and Jewish days, then the day's mark), the
// month's observances below the grid, and the key help on row 25. Rows 1
// to 24 are framed, so that the screen reads the same at 80x24.
#include <string>

#include "core/calendar_core.h"
#include "screens/month_days.h"

// Returns: "April 2027".
std::string monthHeading(const core::MonthGrid& grid);
// Returns: the Jewish months and years the month spans, "Adar II - Nisan
// 5787", or "Elul 5786 - Tishri 5787" across a new year.
std::string jewishMonthsHeading(const MonthDays& month);

// The screen column and row of the first line of a day's cell.
struct CellPlace {
  int column;
  int row;
};
CellPlace cellPlace(const core::MonthGrid& grid, core::DayNumber day);

// The first row below the grid, where the observances begin.
int observanceListTop(const core::MonthGrid& grid);

// The whole screen of the month with the cursor's cell in inverse colours.
void drawMonth(const MonthDays& month, core::DayNumber cursor);
