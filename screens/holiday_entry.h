#pragma once
// A holiday of the year reports as a dated entry of a calendar file:
// "Purim (Adar II 14, 5784)" on its Gregorian day.
#include "screens/holiday_table.h"
#include "textui/dated_entry.h"

DatedEntry holidayEntry(const Holiday& holiday);
