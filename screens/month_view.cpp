/*
 * Draws the finished MonthDays values on a text screen at fixed rows and columns. Cell positions
 * follow from the day's distance from the first of the month, and the divider and the list below
 * follow from the number of weeks, so a longer grid leaves fewer rows for observances. Drawing
 * starts from a cleared screen and keeps no state between calls. Colours are set just before the
 * text they apply to and put back to normal afterwards.
 */
#include "screens/month_view.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "core/name_tables.h"
#include "platform/console.h"
#include "textui/dated_entry.h"
#include "textui/toolkit.h"

namespace {

// Entry 0 is blank so that the month number, 1 to 12, is the index.
constexpr std::array<std::string_view, 13> GregMonthWords = {
    "",        "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",  "September", "October", "November", "December",
};

constexpr int headingRow = 2;
constexpr int weekdayRow = 3;
constexpr int gridTop = 4;
constexpr int rowsPerWeek = 2;
constexpr int firstCellColumn = 3;
constexpr int cellStep = 11;  // ten columns of a cell and a blank
// Two columns for the Gregorian day, a blank, four for the tag, a blank and two for the Jewish day
// make 10, the same as markWidth.
constexpr int cellWidth = 10;
constexpr int lastTextRow = 23;  // the frame's bottom line is row 24
constexpr int listColumns[] = {3, 41};
// The columns cover 3 to 39 and 41 to 77, with one blank between them.
constexpr int listWidth = 37;

// The key help on row 25.
constexpr KeyHelp MonthKeyHelp[] = {
    {"\x1b\x1a\x18\x19", " Day/week "}, {"PgUp/Dn", " Month "}, {"T", " Today "},
    {"G", " Go to "},   {"Enter", " Day "}, {"P", " Place "},   {"E", " Export "},
    {"Esc", " Back"},
};

// Fills with blanks or cuts to exactly width. The blanks matter under the cursor, where an empty
// mark must still show as a full inverse bar.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string twoColumns(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%2d", value);
  return text;
}

std::string monthAndYear(const core::JewishDate& date) {
  return std::string(jewishMonthWords(date)) + " " + std::to_string(date.year);
}

void drawHeading(const MonthDays& month) {
  setHighlightColour();
  gotoXY(firstCellColumn, headingRow);
  writeText(monthHeading(month.grid));
  const std::string jewish = jewishMonthsHeading(month);
  // Right-aligned to column 78, where the Saturday cells end: a heading of 20 characters starts at
  // 3 + 77 - 1 - 20 = 59.
  gotoXY(firstCellColumn + 7 * cellStep - 1 - static_cast<int>(jewish.size()), headingRow);
  writeText(jewish);
  setNormalColour();
  for (int weekday = 0; weekday < 7; ++weekday) {
    gotoXY(firstCellColumn + weekday * cellStep, weekdayRow);
    writeText(WeekdayNames[static_cast<std::size_t>(weekday)]);
  }
}

// Line 1: the Gregorian day at the left, the Jewish day at the right, the
// tag between them; line 2: the mark.
void drawCell(const core::MonthGrid& grid, const CalendarDay& cell, bool underCursor) {
  const CellPlace place = cellPlace(grid, cell.day);
  // Under the cursor each scheme asked for gives way to inverse, so the cell reads as one block.
  const auto colour = [underCursor](void (*scheme)()) { underCursor ? setInverseColour() : scheme(); };
  gotoXY(place.column, place.row);
  colour(setBrightColour);
  writeText(twoColumns(cell.gregorian.day));
  colour(setNormalColour);
  writeChar(' ');
  colour(cell.tag.empty() ? setNormalColour : setHighlightColour);
  writeText(padded(cell.tag, tagWidth));
  colour(setNormalColour);
  writeChar(' ');
  writeText(twoColumns(cell.jewish.day));
  gotoXY(place.column, place.row + 1);
  colour(setHighlightColour);
  writeText(padded(cell.mark, cellWidth));
  setNormalColour();
}

// "22 Thu  Pesach I", cut to the list's column.
std::string observanceLine(const MonthObservance& observance) {
  const core::GregorianDate date = core::gregorianDateOf(observance.day);
  std::string line = twoColumns(date.day) + " " +
                     std::string(WeekdayNames[static_cast<std::size_t>(core::weekdayOf(observance.day))]) +
                     "  " + observance.name;
  return line.substr(0, std::min<std::size_t>(line.size(), listWidth));
}

// As many observances as the rows below the grid hold, down the left
// column and then the right; when some are left over, the last place
// says how many.
void drawObservances(const MonthDays& month) {
  const int top = observanceListTop(month.grid);
  const int rows = lastTextRow - top + 1;
  const std::size_t places = static_cast<std::size_t>(rows) * std::size(listColumns);
  const std::size_t count = month.observances.size();
  // When the list is too long, one place is given up for the closing message. Five weeks put the
  // top at row 15 and leave 9 rows, or 18 places; of 20 observances 17 are shown and the last
  // place says 3 more.
  const std::size_t shown = count <= places ? count : places - 1;
  for (std::size_t index = 0; index < shown; ++index) {
    // Division picks the column and the remainder the row: with 9 rows, index 9 starts the right
    // column.
    gotoXY(listColumns[index / static_cast<std::size_t>(rows)], top + static_cast<int>(index) % rows);
    writeText(observanceLine(month.observances[index]));
  }
  if (shown < count) {
    gotoXY(listColumns[std::size(listColumns) - 1], lastTextRow);
    writeText("... " + std::to_string(count - shown) + " more on the day pages");
  }
}

// A single line across the frame, joined to its double sides.
void drawDivider(int row) {
  gotoXY(1, row);
  writeChar(static_cast<char>(199));
  writeText(std::string(ScreenColumns - 2, static_cast<char>(196)));
  writeChar(static_cast<char>(182));
}

void drawKeyHelpLine() {
  drawKeyHelp(1, 25, MonthKeyHelp);
}

}  // namespace

std::string monthHeading(const core::MonthGrid& grid) {
  return std::string(GregMonthWords[static_cast<std::size_t>(grid.month)]) + " " + std::to_string(grid.year);
}

// Needs at least one day in the month. Just the first and last days are compared, so a short
// Jewish month lying wholly between them is not named. The year is written once when both ends
// share it.
std::string jewishMonthsHeading(const MonthDays& month) {
  const core::JewishDate first = month.days.front().jewish;
  const core::JewishDate last = month.days.back().jewish;
  if (first.year != last.year) return monthAndYear(first) + " - " + monthAndYear(last);
  if (first.slot == last.slot) return monthAndYear(first);
  return std::string(jewishMonthWords(first)) + " - " + monthAndYear(last);
}

// The day must belong to the grid's month. April 2027 starts on a Thursday, weekday 4, so the 22nd
// has index 21 + 4 = 25: column 3 + 4 * 11 = 47 and row 4 + 3 * 2 = 10.
CellPlace cellPlace(const core::MonthGrid& grid, core::DayNumber day) {
  const int index = static_cast<int>(day - grid.first) + grid.firstWeekday;
  return {firstCellColumn + index % 7 * cellStep, gridTop + index / 7 * rowsPerWeek};
}

// The added row is the divider's: five weeks fill rows 4 to 13, the divider takes 14 and the list
// starts at 15.
int observanceListTop(const core::MonthGrid& grid) { return gridTop + grid.weeks * rowsPerWeek + 1; }

void drawMonth(const MonthDays& month, core::DayNumber cursor) {
  // A window left by a prompt must go first, because the positions used here count from the corner
  // of the whole screen.
  fullScreenWindow();
  hideCursor();
  setNormalColour();
  clrScr();
  drawScreenFrame();
  drawHeading(month);
  for (const CalendarDay& cell : month.days) drawCell(month.grid, cell, cell.day == cursor);
  drawDivider(observanceListTop(month.grid) - 1);
  drawObservances(month);
  drawKeyHelpLine();
}
