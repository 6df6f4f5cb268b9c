#pragma once
// The timed entries of a list of days: candle-lighting and Havdalah on
// the evenings that bring them, and the beginning and end of each fast,
// at a place on that place's clock, and the clock itself over the span
// for calendar files.
#include <optional>
#include <vector>

#include "core/calendar_core.h"
#include "core/place.h"
#include "textui/observance_list.h"

// Preconditions: first <= last, both in 1583-3239.
// Returns: the entries of the days first to last, in order: "Candle
// lighting" and "Havdalah" (by the place's settings, else candles 18
// minutes before sunset and Havdalah at nightfall), "Fast begins" (on the
// evening before for Yom Kippur and Tisha B'Av) and "Fast ends"; none
// where the sun does not reach the time's angle, or for a place off the
// globe, except for an evening of candles or Havdalah, which then has an
// entry without a time saying so ("Candle lighting: none, the sun does
// not set"), after the timed ones. Nothing when the place's zone is not one the database knows.
std::optional<std::vector<ListedDay>> timedListedDays(const core::Place& place, core::DayNumber first,
                                                      core::DayNumber last, bool israel);

// Returns: the place's clock over the days first to last (a day more on
// each side); a ListZone without a name for a fixed clock; nothing when
// the zone is not one the database knows.
std::optional<ListZone> listZoneOf(const core::Place& place, core::DayNumber first, core::DayNumber last);
