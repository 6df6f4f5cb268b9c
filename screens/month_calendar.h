#pragma once
// The month calendar (main menu key 0): a Gregorian month at a glance with
// its Jewish days and what each day holds, walked through with the arrow
// keys; Enter opens the day page, p chooses the place, e exports the
// month's or the year's observances. Esc or q goes back to the menu.
#include <optional>
#include <string>

#include "core/calendar_core.h"
#include "core/place.h"
#include "screens/month_days.h"
#include "screens/screen_context.h"

// Main menu key 0: the calendar from today by the system clock, Israel's
// days under the "i" switch, the place from the sunset file of context.
void showMonthCalendar(const ScreenContext& context);

// The calendar with the cursor on start (brought into 1583..3239), until
// Esc or q.
void runMonthCalendar(core::DayNumber start, CalendarSettings settings);

// Returns: today by the system clock, within the calendar's range.
core::DayNumber calendarToday();

// Returns: the place of the sunset file at sunFile as the calendar uses
// it: the file's place when it names a zone (its sixth line), nothing
// otherwise, or when the file cannot be read or has a line that cannot be
// meant.
std::optional<core::Place> calendarPlace(const std::string& sunFile);
