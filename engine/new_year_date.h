#pragma once
// The Gregorian date of Tishri 1 of a Jewish year, from the facts of the
// year that the core (calendar_core.h) finds in closed form.
#include <cstdint>

// Preconditions: 5343 <= year <= 7000. In ozek engineHooks.checkYearRange
// ends the program for any other year; where no hook is set such a year
// leaves day, month and CalendarState unchanged.
// Sets: day and month (callers pass CalendarState.newYearDay and
// CalendarState.newYearMonth) to Tishri 1 of the year, month 9 or 10; and
// yearType, newYearWeekday, moladOfTishri and cycleYear (year mod 19) as
// computed for the year. jewishYear and gregYear are the caller's to set.
// The hooks walkStarted and walkFinished, when set, are called around the
// computation: in ozek they show the progress text and remove it.
void findNewYearDate(std::int16_t year, std::int16_t& day, std::int16_t& month);

// The calling order that sets a Jewish year up for the date arithmetic:
// jewishYear := year, gregYear := year - tishriYearOffset, then
// findNewYearDate(year, newYearDay, newYearMonth).
void startJewishYear(std::int16_t year);
