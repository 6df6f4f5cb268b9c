#pragma once
// Lengths of the Jewish month slots by year type, and of the Gregorian
// months.
//
// Month slots, the same in every year: 1 Tishri, 2 Heshvan, 3 Kislev,
// 4 Tevet, 5 Shevat, 6 Adar (Adar I in a leap year), 7 Adar II (empty in a
// common year), 8 Nisan, 9 Iyyar, 10 Sivan, 11 Tammuz, 12 Av, 13 Elul.
// Year types 1..6: Deficient, Normal, Full (353, 354, 355 days) and the
// same three of a leap year (383, 384, 385 days).
#include <array>
#include <cstdint>

inline constexpr std::int16_t monthSlotCount = 13;
inline constexpr std::int16_t tishriSlot = 1;
inline constexpr std::int16_t adarSlot = 6;
inline constexpr std::int16_t adarIISlot = 7;
inline constexpr std::int16_t nisanSlot = 8;
inline constexpr std::int16_t sivanSlot = 10;
inline constexpr std::int16_t tammuzSlot = 11;
inline constexpr std::int16_t avSlot = 12;

using MonthLengthRow = std::array<std::int16_t, 14>;  // index 0 unused

// MonthLengthTable[yearType][slot]; row 0 unused.
// The types differ only in Heshvan, Kislev and Adar.
inline constexpr std::array<MonthLengthRow, 7> MonthLengthTable = {{
    //  Tis Hes Kis Tev She Ada AdII Nis Iyy Siv Tam  Av Elu
    {0,  0,  0,  0,  0,  0,  0,  0,   0,  0,  0,  0,  0,  0},
    {0, 30, 29, 29, 29, 30, 29,  0,  30, 29, 30, 29, 30, 29},  // 1 Deficient       353
    {0, 30, 29, 30, 29, 30, 29,  0,  30, 29, 30, 29, 30, 29},  // 2 Normal          354
    {0, 30, 30, 30, 29, 30, 29,  0,  30, 29, 30, 29, 30, 29},  // 3 Full            355
    {0, 30, 29, 29, 29, 30, 30, 29,  30, 29, 30, 29, 30, 29},  // 4 Deficient-Leap  383
    {0, 30, 29, 30, 29, 30, 30, 29,  30, 29, 30, 29, 30, 29},  // 5 Normal-Leap     384
    {0, 30, 30, 30, 29, 30, 30, 29,  30, 29, 30, 29, 30, 29},  // 6 Full-Leap       385
}};

inline constexpr std::int16_t gregMonthCount = 12;
using GregMonthRow = std::array<std::int16_t, gregMonthCount + 1>;  // index 0 unused

// GregMonthTable[feb29][month]: row 0 a common year, row 1 a leap year.
inline constexpr std::array<GregMonthRow, 2> GregMonthTable = {{
    //  Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec
    {0,  31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},  // common
    {0,  31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},  // leap
}};

// The number of days of a year of each type: the sum of its row.
inline constexpr std::array<std::int16_t, 7> yearLengthByType = [] {
  std::array<std::int16_t, 7> days{};
  for (std::size_t type = 0; type < MonthLengthTable.size(); ++type)
    for (std::int16_t length : MonthLengthTable[type])
      days[type] = static_cast<std::int16_t>(days[type] + length);
  return days;
}();

// Preconditions: 1 <= yearType <= 6.
constexpr std::int16_t jewishYearLength(std::int16_t yearType) {
  return yearLengthByType[static_cast<std::size_t>(yearType)];
}

static_assert(jewishYearLength(1) == 353 && jewishYearLength(2) == 354 &&
              jewishYearLength(3) == 355 && jewishYearLength(4) == 383 &&
              jewishYearLength(5) == 384 && jewishYearLength(6) == 385);
