#pragma once
// The Torah and Prophets readings of the Sabbath that ends the week of a
// date, written below the date in the result box of menu item 4.
#include <cstdint>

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

// Preconditions: CalendarState.newYearWeekday and yearType describe the
// Jewish year of the date, dayOffset is the date's offset from its Tishri 1.
// Writes at the cursor of the current window one to three Torah lines and
// one to three Prophets lines, the labels in the normal colours and the
// readings in the highlight colours; leaves the normal colours set.
void showSabbathReadings();
