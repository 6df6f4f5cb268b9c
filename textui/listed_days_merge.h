#pragma once
// Lists of entries joined in order of day: the observances with the
// weekly portions, and with a place's timed entries, the same way for
// `ozek --list` and the month calendar's export.
#include <span>
#include <vector>

#include "core/calendar_core.h"
#include "textui/observance_list.h"

// Preconditions: first and second each in order of day.
// Returns: both in order of day; on a day of both, first's entries
// before second's.
std::vector<ListedDay> mergedByDay(std::vector<ListedDay> first, std::vector<ListedDay> second);

// Preconditions: days in order of day.
// Returns: days with those of timed that fall on the days first to last
// (not a fast's evening before first), each day's timed entries in order
// of time after its other entries.
std::vector<ListedDay> withTimedEntries(std::vector<ListedDay> days, std::span<const ListedDay> timed,
                                        core::DayNumber first, core::DayNumber last);
