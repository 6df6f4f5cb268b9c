#pragma once
// Menu item 4's result box: its lines as values (the date, the week's
// readings, the sunset and what the settings of the sunset file add), and
// the box drawn around them. Each line takes one row: a text too long for
// the row is cut, and the box is made tall enough for every line, so a
// line added to the list always lands inside the frame.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calendar_core.h"
#include "readings/sabbath_readings.h"
#include "readings/sabbath_times.h"
#include "readings/sun_parameters.h"
#include "textui/fit_text.h"

// A stretch of a line in one colour.
struct BoxText {
  std::string text;
  bool highlight = false;  // the highlight colours, else the normal ones
  // Text read from a file: its bytes are drawn as glyphs (a control
  // character moves nothing), and it alone gives way when the line is
  // too long for its row, keeping the part named.
  bool fromFile = false;
  KeepPart keep = KeepPart::start;
  // Text from a file in UTF-8 (a town's name): drawn by its characters,
  // a control character as a visible mark, and cut by characters.
  bool utf8 = false;
};

struct BoxLine {
  std::vector<BoxText> parts;
};

// Returns: label in the normal colours and value in the highlight colours.
BoxLine labelledLine(std::string_view label, std::string_view value);

// Returns: a line naming the day's observances in the highlight colours,
// "Erev Pesach, Fast of the Firstborn"; none on a day without one.
std::vector<BoxLine> observanceBoxLines(const core::GregorianDate& date, bool israel);

// Returns: the reading lines, each a labelled line.
std::vector<BoxLine> readingBoxLines(const std::vector<ReadingLine>& lines);

// read: the sunset file at path as readSunFile read it for this box.
// Returns: "Sunset in ", the place, " is at: " and the time of date's
// sunset on the place's clock, or "No sunset in ", the place, " that day".
// A file that could not be read, or one whose sixth line names a zone the
// database does not know, gives one line saying so; a line of the file
// that cannot be meant, its message, broken into rows at its blanks.
std::vector<BoxLine> sunsetBoxLines(const core::GregorianDate& date, const SunFileRead& read,
                                    const std::string& path);

// Returns: the candle-lighting or Havdalah line and the message about a
// line of settings that was ignored, each when there is one.
std::vector<BoxLine> eveningBoxLines(const EveningLines& lines);

// The rows of the box's window for lineCount lines: room for the date,
// six lines of readings and the sunset at least, one more row for every
// line beyond, and the row the cursor is left on below the last.
int resultBoxRows(std::size_t lineCount);

// Clears the screen and draws the framed box, as tall as resultBoxRows
// makes it, with lines inside it from its first row, each cut to its row
// (the window's last column left free, since a character there already
// moves the cursor to the next row). Leaves the box as the window.
void showResultBox(const std::vector<BoxLine>& lines);
