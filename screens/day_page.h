#pragma once
// The day page of the month calendar: the day's Gregorian and Jewish
// dates and the Jewish date that begins at its sunset, its observances,
// the readings of the Sabbath of its week, and its sunset, candle-lighting
// and Havdalah where the place names a zone. Esc goes back to the month.
#include <string>
#include <vector>

#include "core/calendar_core.h"
#include "screens/month_days.h"

// Returns: the lines of the page, from the top of the frame's inside.
std::vector<std::string> dayPageLines(core::DayNumber day, const CalendarSettings& settings);

// Shows the page until Esc (or q, or Enter).
void showDayPage(core::DayNumber day, const CalendarSettings& settings);
