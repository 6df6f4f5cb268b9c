#pragma once
// The Torah and Prophets readings of the Sabbath that ends the week of a
// date, as the lines that the result box of menu item 4 shows.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/calendar_core.h"

// A reading code split into its references. In a Torah code `first` is
// the portion or festival reading, `second` the portion read with it or a
// special additional reading, `extra` a third reading. In a Prophets code
// `first` is the portion's own reading, `second` the reading that replaces
// it that Sabbath, `extra` an added note. 0 stands for none.
struct ReadingReferences {
  std::uint16_t extra;   // code div 10000
  std::uint16_t first;   // the rest, or the rest div 100 when it is 100 or more
  std::uint16_t second;  // the rest mod 100 when the rest is 100 or more
};
ReadingReferences splitReadingCode(std::uint16_t code);

// Extra n of a Torah code names TorahNames[n + 67], of a Prophets code
// ProphetsNames[n + 75].
inline constexpr std::uint16_t torahExtraBase = 67;
inline constexpr std::uint16_t prophetsExtraBase = 75;

// Returns: the schedule (0..14) of a year from the weekday of its Tishri 1
// and its type; 14 for a combination the calendar never gives.
std::uint8_t readingSchedule(std::int16_t newYearWeekday, std::int16_t yearType);

// Returns: the week (1..56) of the day offset; week 1 is the Sunday to
// Saturday week that holds Tishri 1, and a new week starts each Sunday.
std::int16_t readingWeek(std::int16_t dayOffset, std::int16_t newYearWeekday);

// The reading codes of a week: TorahSchedule and ProphetsSchedule at the
// same schedule and week.
struct WeekCodes {
  std::uint16_t torah;
  std::uint16_t prophets;
};

// Preconditions: date is a valid Jewish date of a year from 2 to 32765.
// Returns: the codes of the Sabbath that ends the week of date (the date
// itself when it is a Saturday), in the Israeli cycle when israel is set
// and in the Diaspora's otherwise.
WeekCodes weekReadingCodes(const core::JewishDate& date, bool israel);

// One line of readings: its label ("Sabbath reading: ", "            and: ",
// "Also: ", "Prophets: ", "Replaced by : ") and the reading's name.
struct ReadingLine {
  std::string_view label;
  std::string_view text;
};

// Returns: the lines the codes name: one to three Torah lines ("Sabbath
// reading: ", then "            and: " for a second reference, "Also: " for
// an extra one), then one to three Prophets lines ("Prophets: ",
// "Replaced by : ", "Also: ").
std::vector<ReadingLine> readingLines(WeekCodes codes);

// Returns: readingLines(weekReadingCodes(date, israel)).
std::vector<ReadingLine> weekReadings(const core::JewishDate& date, bool israel);
