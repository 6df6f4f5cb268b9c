#pragma once
// The four postponement rules of Tishri 1 as tables, looked up by the
// core (calendar_core.h), which finds the molad as a count of lunar
// months in whole parts (molad_parts.h).
#include <array>
#include <cstdint>

#include "core/leap_cycle.h"
#include "core/molad_parts.h"

// Sunday, Wednesday and Friday: Tishri 1 never falls on them.
inline constexpr std::array<std::int16_t, 3> barredNewYearWeekdays = {0, 3, 5};

namespace new_year_rules {


// Each rule names a time of the molad's day, in parts from midnight, from
// which Tishri 1 moves to the next day; the earliest that applies decides.

// A molad at noon or later: Tishri 1 moves to the next day.
inline constexpr std::uint32_t noon = 12 * partsPerHour;

// In a common year a molad on Tuesday at 3:11 and 6 parts or later would
// make a year of 356 days: Tishri 1 moves to Wednesday.
inline constexpr std::uint32_t tuesdayLimit = 3 * partsPerHour + 11 * partsPerMinute + 6;
constexpr bool tuesdayRuleApplies(bool leap, std::int16_t weekday) {
  return !leap && weekday == tuesday;
}

// After a leap year a molad on Monday at 9:32 and 13 parts or later would
// leave the year before with 382 days: Tishri 1 moves to Tuesday.
inline constexpr std::uint32_t mondayLimit = 9 * partsPerHour + 32 * partsPerMinute + 13;
constexpr bool mondayRuleApplies(bool leapBefore, std::int16_t weekday) {
  return leapBefore && weekday == monday;
}

// Each limit is where the molad plus the rule's test addend reaches the
// hour the rule compares: 4:00 for the Tuesday rule, 10:00 for the Monday
// rule. (A molad so late that the sum passes midnight fails that hour test
// but is past noon: Tishri 1 moves all the same.)
static_assert(tuesdayLimit + partsOfWeek(tuesdayTestAddend) == 4 * partsPerHour);
static_assert(mondayLimit + partsOfWeek(mondayTestAddend) == 10 * partsPerHour);
static_assert(tuesdayLimit < noon && mondayLimit < noon);

// Returns: the earliest part of the molad's day from which Tishri 1 moves,
// for a molad on weekday, in a year with the leap states given.
constexpr std::uint32_t postponementLimit(bool leap, bool leapBefore, std::int16_t weekday) {
  if (tuesdayRuleApplies(leap, weekday)) return tuesdayLimit;
  if (mondayRuleApplies(leapBefore, weekday)) return mondayLimit;
  return noon;
}

// postponementLimit as a table by the place of the year in its cycle, for
// a molad on each weekday: [year mod 19][weekday]. The core looks the limit
// up instead of testing the rules, which apply at no pattern a branch
// predictor could learn.
using LimitsByWeekday = std::array<std::uint32_t, daysPerWeek>;
inline constexpr std::array<LimitsByWeekday, yearsPerCycle> postponementLimits = [] {
  std::array<LimitsByWeekday, yearsPerCycle> table{};
  for (std::int16_t cycleYear = 0; cycleYear < yearsPerCycle; ++cycleYear) {
    const auto cycleYearBefore = static_cast<std::int16_t>((cycleYear + yearsPerCycle - 1) % yearsPerCycle);
    const bool leap = isLeapCycleYear(cycleYear);
    const bool leapBefore = isLeapCycleYear(cycleYearBefore);
    for (std::int16_t weekday = 0; weekday < daysPerWeek; ++weekday)
      table[static_cast<std::size_t>(cycleYear)][static_cast<std::size_t>(weekday)] =
          postponementLimit(leap, leapBefore, weekday);
  }
  return table;
}();

constexpr bool isBarred(std::int16_t weekday) {
  for (std::int16_t barred : barredNewYearWeekdays)
    if (weekday == barred) return true;
  return false;
}

// The days from the day of the molad to Tishri 1, for a molad on each
// weekday, not postponed and postponed by a day: a barred weekday moves on
// to the next, so Tishri 1 comes 0, 1 or 2 days after the molad's day
// (two for a postponed molad on Tuesday or Thursday).
inline constexpr std::array<std::array<std::int16_t, 2>, daysPerWeek> newYearDelay = [] {
  std::array<std::array<std::int16_t, 2>, daysPerWeek> table{};
  for (std::int16_t molad = 0; molad < daysPerWeek; ++molad) {
    for (std::int16_t postponed = 0; postponed < 2; ++postponed) {
      std::int16_t delay = postponed;
      if (isBarred(static_cast<std::int16_t>((molad + delay) % daysPerWeek))) ++delay;
      table[static_cast<std::size_t>(molad)][static_cast<std::size_t>(postponed)] = delay;
    }
  }
  return table;
}();

}  // namespace new_year_rules
