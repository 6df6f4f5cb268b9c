#pragma once
// A Gregorian date as the reports write it, e.g. "Sat, Sep 16, 2023",
// and the two dates of a day as its screens write them.
#include <string>

#include "core/calendar_core.h"

// Weekday name, ", ", month name, a blank, the day in 2 columns, ", ", year.
std::string dateText(const core::GregorianDate& date);

// "Apr 21, 2027": month name, a blank, the day, ", ", year.
std::string monthDayYearText(const core::GregorianDate& date);

// "Wed, Nisan 14, 5787": the Jewish date of day with its weekday (Adar II
// as "AdarII").
std::string jewishDateLine(core::DayNumber day);
