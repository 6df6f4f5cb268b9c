#pragma once
// A Gregorian date in the forms of ISO 8601 that scripts, spreadsheets and
// calendar files read.
#include <string>

#include "core/calendar_core.h"

// Returns: the date as year-month-day, "1988-04-02".
std::string isoDate(const core::GregorianDate& date);

// Returns: the same without the hyphens, "19880402" (iCalendar's DATE).
std::string isoBasicDate(const core::GregorianDate& date);
