#pragma once
// A Jewish date written in Hebrew: the day in Hebrew numerals, the month
// with the preposition "in" (ב), the year without its thousands, as in
// ט״ו בניסן תשמ״ח (15 Nisan 5748). See hebrew_numerals.h and
// hebrew_names.h.
#include <cstdint>
#include <string>

#include "core/calendar_core.h"

// Preconditions: 1 <= date.year <= 9999; date.slot is a month of that
// year (7 only in a leap year); 1 <= date.day <= 30.
// Returns: the date in Hebrew, in UTF-8. In a leap year slot 6 is
// אדר א׳ and slot 7 אדר ב׳; in a common year slot 6 is plain אדר.
std::string hebrewDateText(const core::JewishDate& date);

// Preconditions: as above; 0 <= weekday <= 6, 0 = Sunday.
// Returns: the same with the weekday before it, as in
// שבת, ט״ו בניסן תשמ״ח.
std::string hebrewDateTextWithWeekday(const core::JewishDate& date, std::int16_t weekday);
