#pragma once
// The lines of menu item 4's result box below the date: the week's
// readings and the sunset, drawn from their values at the cursor of the
// box's window, one line each, every line left in the normal colours.
// The box grows downwards: a later line is one more call after these.
#include <string_view>
#include <vector>

#include "engine/calendar_core.h"
#include "readings/sabbath_readings.h"

// A line of the box: the label in the normal colours, the value in the
// highlight colours, a line end, and the normal colours again.
void writeLabelledLine(std::string_view label, std::string_view value);

// The reading lines, each a labelled line.
void writeReadingLines(const std::vector<ReadingLine>& lines);

// Reads the sunset file and writes "Sunset in ", the place, " is at: " and
// the time of date's sunset on the place's clock; nothing at all on a day
// without sunset. A file that cannot be read, or one whose sixth line
// names a zone the database does not know, gives one line saying so,
// cut to the row.
void writeSunsetLine(const core::GregorianDate& date);
