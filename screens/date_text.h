#pragma once
// A Gregorian date as the reports write it, e.g. "Sat, Sep 16, 2023".
#include <string>

#include "core/calendar_core.h"

// Weekday name, ", ", month name, a blank, the day in 2 columns, ", ", year.
std::string dateText(const core::GregorianDate& date);
