#pragma once
// The 19-year cycle: which years have thirteen months, and how many
// common and leap years of a cycle come before a given year.
#include <array>
#include <cstdint>


inline constexpr std::int16_t yearsPerCycle = 19;

// Indexed by year mod 19; index 0 stands for the 19th year of a cycle.
//                                                                   0   1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18
inline constexpr std::array<std::int16_t, 19> commonYearsBefore = {12,  0, 1, 2, 2, 3, 4, 4, 5, 5, 6, 7, 7, 8, 9, 9,10,11,11};
inline constexpr std::array<std::int16_t, 19> leapYearsBefore   = { 6,  0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6};

// Remainders mod 19 of the leap years: years 3, 6, 8, 11, 14, 17 and 19
// of the cycle.
inline constexpr std::array<std::int16_t, 7> leapYearSet = {0, 3, 6, 8, 11, 14, 17};

// leapYearSet as a lookup by year mod 19.
inline constexpr std::array<bool, yearsPerCycle> leapByCycleYear = [] {
  std::array<bool, yearsPerCycle> leap{};
  for (std::int16_t r : leapYearSet) leap[static_cast<std::size_t>(r)] = true;
  return leap;
}();

// Preconditions: 0 <= cycleYear < 19 (a year mod 19).
// Returns: whether a year with that remainder is a leap year; sets nothing.
constexpr bool isLeapCycleYear(std::int16_t cycleYear) {
  return leapByCycleYear[static_cast<std::size_t>(cycleYear)];
}

inline constexpr std::uint32_t monthsPerCommonYear = 12;
inline constexpr std::uint32_t monthsPerLeapYear = 13;
inline constexpr std::uint32_t monthsPerCycle = 235;
// A cycle: the 18 years before its 19th, and the 19th, a leap year.
static_assert(commonYearsBefore[0] + leapYearsBefore[0] == yearsPerCycle - 1);
static_assert(monthsPerCommonYear * commonYearsBefore[0] +
                  monthsPerLeapYear * (leapYearsBefore[0] + 1) == monthsPerCycle);

// Indexed by year mod 19: the lunar months of the years of the cycle
// before that year, 12 for each common and 13 for each leap year.
inline constexpr std::array<std::uint32_t, yearsPerCycle> monthsBeforeInCycle = [] {
  std::array<std::uint32_t, yearsPerCycle> months{};
  for (std::size_t r = 0; r < months.size(); ++r)
    months[r] = monthsPerCommonYear * static_cast<std::uint32_t>(commonYearsBefore[r]) +
                monthsPerLeapYear * static_cast<std::uint32_t>(leapYearsBefore[r]);
  return months;
}();

// A year in the count of lunar months: the months from the molad of
// Tishri of year 1 to its own, and its year mod 19.
struct MonthCount {
  std::uint32_t monthsBefore;
  std::int16_t cycleYear;  // 0..18
};

// Preconditions: year >= 1.
// Returns: the count of the year: 235 months for each whole cycle before
// the year's own, then those of the years of its own cycle before it.
constexpr MonthCount monthCountOf(std::int16_t year) {
  const unsigned yearsBefore = static_cast<std::uint16_t>(year - 1);  // [0, 32766]
  const unsigned cycleLength = yearsPerCycle;
  // (year - 1) mod 19 is 18 for the 19th year of a cycle, whose year mod 19 is 0.
  const unsigned before = yearsBefore % cycleLength;
  const auto cycleYear = static_cast<std::int16_t>(before == cycleLength - 1 ? 0 : before + 1);
  const std::uint32_t wholeCycles = yearsBefore / cycleLength;
  return {wholeCycles * monthsPerCycle + monthsBeforeInCycle[static_cast<std::size_t>(cycleYear)],
          cycleYear};
}

// Returns: the count of the year after: its 12 or 13 months on, and the
// next year of the cycle. The facts of a year step the count so, to find
// the next Tishri 1.
constexpr MonthCount nextYearCount(const MonthCount& count) {
  const std::uint32_t months = isLeapCycleYear(count.cycleYear) ? monthsPerLeapYear : monthsPerCommonYear;
  const auto next = static_cast<std::int16_t>(count.cycleYear == yearsPerCycle - 1 ? 0 : count.cycleYear + 1);
  return {count.monthsBefore + months, next};
}

static_assert(monthCountOf(1).monthsBefore == 0 && monthCountOf(2).monthsBefore == 12 &&
              monthCountOf(4).monthsBefore == 37);
static_assert(monthCountOf(19).monthsBefore == 222 && monthCountOf(20).monthsBefore == monthsPerCycle);
static_assert(monthCountOf(19).cycleYear == 0 && monthCountOf(20).cycleYear == 1);
