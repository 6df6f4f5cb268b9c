#pragma once
// The lines of menu item 4's result box below the date: the week's
// readings and the sunset, drawn from their values at the cursor of the
// box's window, one line each, every line left in the normal colours.
// The box grows downwards: a later line is one more call after these.
#include <string_view>
#include <vector>

#include "core/calendar_core.h"
#include "readings/sabbath_readings.h"
#include "readings/sabbath_times.h"
#include "readings/sun_parameters.h"

// A line of the box: the label in the normal colours, the value in the
// highlight colours, a line end, and the normal colours again.
void writeLabelledLine(std::string_view label, std::string_view value);

// The reading lines, each a labelled line.
void writeReadingLines(const std::vector<ReadingLine>& lines);

// place: the sunset file as readSunParameters read it for this box, with
// readError its result.
// Writes "Sunset in ", the place, " is at: " and the time of date's
// sunset on the place's clock; nothing at all on a day without sunset. A
// file that could not be read, or one whose sixth line names a zone the
// database does not know, gives one line saying so, cut to the row.
void writeSunsetLine(const core::GregorianDate& date, const SunParametersRecord& place, int readError);

// The candle-lighting or Havdalah line and the message about a line of
// settings that was ignored, each when there is one.
void writeEveningLines(const EveningLines& lines);
