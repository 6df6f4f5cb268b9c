#pragma once
// e in the month calendar: the observances of the month shown, or of its
// whole Gregorian year, to the destination the reports offer. A name
// ending in ".ics" or ".csv" makes a calendar file of them, written as
// ozek --list writes it; where the place names a zone, candle-lighting,
// Havdalah and the fasts' beginnings and ends go with them at their times.
#include <vector>

#include "core/calendar_core.h"
#include "screens/month_days.h"
#include "textui/observance_list.h"

// Returns: the entries of the days first to last: each day's observances,
// then its timed entries in order of time (none without a place).
std::vector<ListedDay> exportedDays(core::DayNumber first, core::DayNumber last, const CalendarSettings& settings);

// Asks "Month or year (M/Y)?", then the destination, and writes the list.
// Esc at a prompt goes back to the month with nothing written.
void exportObservances(core::DayNumber cursor, const CalendarSettings& settings);
