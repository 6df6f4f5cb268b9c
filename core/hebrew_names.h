#pragma once
// The names of the Jewish months and of the weekdays in Hebrew, in UTF-8,
// without vowel points.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/month_tables.h"

// Index: month slot 1..13 (index 0 empty), as in a common year; slot 7,
// Adar II, occurs only in a leap year.
inline constexpr std::array<std::string_view, 14> HebrewMonthNames = {
    "",
    "תשרי", "חשון", "כסלו", "טבת",  "שבט", "אדר", "אדר ב׳",
    "ניסן", "אייר", "סיון", "תמוז", "אב",  "אלול",
};

// Slot 6 in a leap year, beside Adar II.
inline constexpr std::string_view HebrewAdarIName = "אדר א׳";

// Index: weekday 0..6, 0 = Sunday: the first day .. the sixth day, and
// the Sabbath.
inline constexpr std::array<std::string_view, 7> HebrewWeekdayNames = {
    "יום ראשון", "יום שני", "יום שלישי", "יום רביעי", "יום חמישי", "יום שישי", "שבת",
};

// Preconditions: 1 <= slot <= 13; slot 7 only when leap.
// Returns: the month's Hebrew name in a year that is leap or not.
constexpr std::string_view hebrewMonthName(std::int16_t slot, bool leap) {
  if (leap && slot == adarSlot) return HebrewAdarIName;
  return HebrewMonthNames[static_cast<std::size_t>(slot)];
}
