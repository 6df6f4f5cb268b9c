#pragma once
// The numbers by which people name a Jewish month, turned into the month
// slot (month_tables.h) and back. The slot is the one way the program
// names a month's place; these numbers are used only where a person types
// or reads one:
//   - the month list of the prompts numbers the months of that year in
//     order: 1..12 in a common year, 1..13 in a leap year, with Adar II
//     as 7 and Nisan as 8 only in a leap year;
//   - the converters number them the same in every year, 1 Tishri .. 6
//     Adar (Adar I) .. 7 Nisan .. 12 Elul, and 13 Adar II (which in a
//     common year is Adar).
#include <array>
#include <cstdint>

#include "core/month_tables.h"

inline constexpr std::int16_t noMonthSlot = 0;

// Preconditions: 1 <= number <= 12, or 13 in a leap year.
// Returns: the slot of number of the year's month list.
constexpr std::int16_t slotOfListNumber(std::int16_t number, bool leap) {
  return (!leap && number > adarSlot) ? static_cast<std::int16_t>(number + 1) : number;
}

// Preconditions: slot is a month of the year (no Adar II in a common year).
// Returns: its number in the year's month list.
constexpr std::int16_t listNumberOfSlot(std::int16_t slot, bool leap) {
  return (!leap && slot > adarSlot) ? static_cast<std::int16_t>(slot - 1) : slot;
}

// Returns: the slot of a converter month number, noMonthSlot for a number
// outside 1..13.
constexpr std::int16_t slotOfConverterMonth(std::int16_t month, bool leap) {
  //                                                 month:  0  1  2  3  4  5  6  7  8  9 10 11 12 13
  constexpr std::array<std::int16_t, 14> commonSlots = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 6};
  constexpr std::array<std::int16_t, 14> leapSlots   = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 7};
  if (month < 1 || month > 13) return noMonthSlot;
  return leap ? leapSlots[static_cast<std::size_t>(month)] : commonSlots[static_cast<std::size_t>(month)];
}

// Returns: the converter month number of a slot: Adar II is 13 and the
// months after it move down one.
constexpr std::int16_t converterMonthOfSlot(std::int16_t slot) {
  //                                           slot:  0  1  2  3  4  5  6   7  8  9 10 11 12 13
  constexpr std::array<std::int16_t, 14> numbers = {0, 1, 2, 3, 4, 5, 6, 13, 7, 8, 9, 10, 11, 12};
  return numbers[static_cast<std::size_t>(slot)];
}

static_assert(slotOfListNumber(7, false) == nisanSlot && slotOfListNumber(7, true) == adarIISlot);
static_assert(listNumberOfSlot(nisanSlot, false) == 7 && listNumberOfSlot(nisanSlot, true) == 8);
static_assert(slotOfConverterMonth(13, false) == adarSlot && converterMonthOfSlot(adarIISlot) == 13);
