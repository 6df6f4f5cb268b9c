// The months' numbers in the prompts' list and in the converters, to the
// month slot and back.
#include <gtest/gtest.h>

#include "core/month_numbers.h"
#include "core/name_tables.h"

namespace {

// Checks two numberings of the Jewish months against one set of month slots. The list numbers run
// without a gap, so a leap year shifts the months from Adar II on by one; the converter numbers
// keep their month and give Adar II 13. The tests map numbers to slots, then slots back to
// numbers.
TEST(MonthNumbersTest, TheListNumbersEachMonthOfTheYearInOrder) {
  for (bool leap : {false, true}) {
    const std::int16_t entries = leap ? 13 : 12;
    std::int16_t previous = 0;
    for (std::int16_t number = 1; number <= entries; ++number) {
      const std::int16_t slot = slotOfListNumber(number, leap);
      EXPECT_GT(slot, previous) << number;
      EXPECT_TRUE(leap || slot != adarIISlot) << number;
      EXPECT_EQ(listNumberOfSlot(slot, leap), number) << number;
      previous = slot;
    }
    // Twelve rising slots that avoid Adar II and end at 13 leave no room to skip another month.
    EXPECT_EQ(previous, monthSlotCount);
  }
}

TEST(MonthNumbersTest, KnownNumbers) {
  struct Case {
    std::int16_t number;
    bool leap;
    std::int16_t listSlot, converterSlot;
  };
  const Case cases[] = {
      // number leap  list slot   converter slot
      {1,   false, tishriSlot, tishriSlot},
      {6,   true,  adarSlot,   adarSlot},
      {7,   false, nisanSlot,  nisanSlot},
      {7,   true,  adarIISlot, nisanSlot},
      {12,  false, 13,         13},
      {13,  true,  13,         adarIISlot},
      {13,  false, 0,          adarSlot},  // no 13th month in the list
  };
  for (const Case& c : cases) {
    // A list slot of 0 marks a number the list does not have, so only the converter is asked.
    if (c.listSlot != 0) {
      EXPECT_EQ(slotOfListNumber(c.number, c.leap), c.listSlot) << c.number;
    }
    EXPECT_EQ(slotOfConverterMonth(c.number, c.leap), c.converterSlot) << c.number << " leap " << c.leap;
  }
  EXPECT_EQ(slotOfConverterMonth(0, true), noMonthSlot);
  EXPECT_EQ(slotOfConverterMonth(14, false), noMonthSlot);
}

TEST(MonthNumbersTest, EverySlotHasAConverterNumberThatLeadsBack) {
  for (std::int16_t slot = 1; slot <= monthSlotCount; ++slot) {
    const std::int16_t number = converterMonthOfSlot(slot);
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 13);
    // The leap flag must be true: in a common year 13 gives adarSlot, and the Adar II slot would
    // not come back.
    EXPECT_EQ(slotOfConverterMonth(number, true), slot) << JewishMonthNames[slot];
  }
}

}  // namespace
