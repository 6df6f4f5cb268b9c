#pragma once
// e in the month calendar: the observances of the month shown, or of its
// whole Gregorian year, to the destination the reports offer; a name
// ending in ".ics" or ".csv" makes a calendar file of them.
#include <vector>

#include "core/calendar_core.h"
#include "screens/month_days.h"
#include "textui/dated_entry.h"

// Returns: the entries of the observances of the days first to last; where
// the place names a zone, the candle-lighting or Havdalah time of each
// evening that has one, in the description of that day's observances or
// as an entry of its own on a day without one.
std::vector<DatedEntry> observanceEntries(core::DayNumber first, core::DayNumber last,
                                          const CalendarSettings& settings);

// Asks "Month or year (M/Y)?", then the destination, and writes the list.
// Esc at a prompt goes back to the month with nothing written.
void exportObservances(core::DayNumber cursor, const CalendarSettings& settings);
