#pragma once
// Anchor years from which the Gregorian date of Tishri 1 is reached by
// walking year by year. Each row covers a range of Jewish years; its base
// year is the first of the range, and the date of the base year's Tishri 1
// is stored as a September day count: 1..30 is that day of September,
// 31..35 is October 1..5. The program finds Tishri 1 in closed form
// (calendar_core.h); the table names the supported years, and the tests
// walk from it to hold the closed form to the table's dates.
#include <array>
#include <cstdint>

#include "core/year_offsets.h"

struct AnchorRow {
  std::int16_t firstYear;
  std::int16_t lastYear;
  std::int16_t dayCount;
};

inline constexpr std::array<AnchorRow, 24> AnchorTable = {{
    // first  last  day count   Tishri 1 of the base year
    {5343, 5399, 27},  // 27 September 1582
    {5400, 5459, 29},  // 29 September 1639
    {5460, 5499, 24},  // 24 September 1699
    {5500, 5559, 33},  //  3 October   1739
    {5560, 5599, 30},  // 30 September 1799
    {5600, 5659,  9},  //  9 September 1839
    {5660, 5699,  5},  //  5 September 1899
    {5700, 5745, 14},  // 14 September 1939
    {5746, 5759, 16},  // 16 September 1985
    {5760, 5799, 11},  // 11 September 1999
    {5800, 5859, 19},  // 19 September 2039
    {5860, 5899, 15},  // 15 September 2099
    {5900, 5959, 24},  // 24 September 2139
    {5960, 5999, 21},  // 21 September 2199
    {6000, 6099, 30},  // 30 September 2239
    {6100, 6199, 35},  //  5 October   2339
    {6200, 6299, 10},  // 10 September 2439
    {6300, 6399, 14},  // 14 September 2539
    {6400, 6499, 21},  // 21 September 2639
    {6500, 6599, 25},  // 25 September 2739
    {6600, 6699, 31},  //  1 October   2839
    {6700, 6799, 35},  //  5 October   2939
    {6800, 6899, 12},  // 12 September 3039
    {6900, 7000, 16},  // 16 September 3139
}};

inline constexpr std::int16_t firstSupportedYear = AnchorTable.front().firstYear;  // 5343
inline constexpr std::int16_t lastSupportedYear = AnchorTable.back().lastYear;     // 7000

// The years the programs take from the user. The Gregorian years run from
// the one in which the first supported Jewish year ends to the one in which
// the last begins, so that both Jewish years a Gregorian year spans are
// supported; the Jewish years are those that begin in them.
inline constexpr std::int16_t firstAcceptedGregYear = firstSupportedYear - januaryYearOffset;  // 1583
inline constexpr std::int16_t lastAcceptedGregYear = lastSupportedYear - tishriYearOffset;     // 3239
inline constexpr std::int16_t firstAcceptedJewishYear = firstAcceptedGregYear + tishriYearOffset;  // 5344
inline constexpr std::int16_t lastAcceptedJewishYear = lastSupportedYear;                          // 7000
static_assert(firstAcceptedGregYear == 1583 && lastAcceptedGregYear == 3239);
static_assert(firstAcceptedJewishYear == 5344 && lastAcceptedJewishYear == 7000);

constexpr bool anchorRangesAreContiguous() {
  for (std::size_t i = 1; i < AnchorTable.size(); ++i)
    if (AnchorTable[i].firstYear != AnchorTable[i - 1].lastYear + 1) return false;
  return true;
}
static_assert(anchorRangesAreContiguous());
