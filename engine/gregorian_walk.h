#pragma once
// From a Gregorian date to the Jewish date: decide the Jewish year, then
// count the days from its Tishri 1 (on the core's day numbers,
// calendar_core.h) and find the month slot and day they reach.
//
// Calling order for a Gregorian date G/M/D:
//   1. jewishYear := G + 3761; findNewYearDate(G + 3761, ...); startYear := G.
//   2. If !isOnOrAfterNewYear(M, D): jewishYear := G + 3760;
//      findNewYearDate(G + 3760, ...); startYear := G - 1.
//   3. walkToJewishDate(startYear, G, M, D).
#include <cstdint>

// Preconditions: findNewYearDate has run for CalendarState.jewishYear and
// the date lies in the Gregorian year of that Tishri 1.
// Returns: whether month/day is on or after that Tishri 1.
bool isOnOrAfterNewYear(std::int16_t month, std::int16_t day);

// Steps 1 and 2 of the calling order: starts (startJewishYear) the Jewish
// year whose Tishri 1 is the last on or before year/month/day, which sets
// jewishYear and gregYear and runs findNewYearDate for it (once, or twice
// for a date before the Tishri 1 of its own Gregorian year).
// Returns: the Gregorian year of that Tishri 1, year or year - 1, where
// the walk starts.
std::int16_t findJewishYearOfDate(std::int16_t year, std::int16_t month, std::int16_t day);

struct JewishDate {
  std::int16_t slot;     // 1..13, the month slots of month_tables.h
  std::int16_t day;      // day of the month
  std::int16_t weekday;  // 0..6, 0 = Sunday
};

// Preconditions: findNewYearDate has run for CalendarState.jewishYear;
// startYear is the Gregorian year of its Tishri 1; the target is a valid
// Gregorian date from that Tishri 1 up to the day before the next one.
// Returns: the Jewish date of the target: what a walk one day at a time
// from Tishri 1 reaches, with the weekday of Tishri 1 moved on by the
// days walked. A target that is no date or lies outside the year gives
// the year's last day, where such a walk would end.
// Sets: CalendarState.cycleYear by the leap test of jewishYear when the
// target is past Tishri.
JewishDate walkToJewishDate(std::int16_t startYear, std::int16_t targetYear,
                            std::int16_t targetMonth, std::int16_t targetDay);
