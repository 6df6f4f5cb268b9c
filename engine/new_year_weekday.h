#pragma once
// The molad of Tishri of a year and the weekday of its Tishri 1 after the
// four postponement rules, through CalendarState.
#include <cstdint>

#include "core/new_year_rules.h"
#include "engine/calendar_state.h"


// Preconditions: 1 <= year (the programs use 5343..7001).
// Sets: CalendarState.moladOfTishri and CalendarState.newYearWeekday for
// the year; CalendarState.cycleYear ends as (year - 1) mod 19, since the
// last leap test made is that of the year before.
void computeNewYearWeekday(std::int16_t year);
