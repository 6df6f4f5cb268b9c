// The festival days of Israel and of the Diaspora.
#include <gtest/gtest.h>

#include "core/calendar_core.h"
#include "core/festival_days.h"

namespace {

TEST(FestivalDay, TheDaysOfEachCalendar) {
  struct Case {
    std::int16_t slot, day;
    bool diaspora, israel;
  };
  const Case cases[] = {
      // slot day  Diaspora Israel
      {1,   1,  true,  true},   // Rosh Hashanah
      {1,   2,  true,  true},
      {1,   3,  false, false},  // the Fast of Gedaliah
      {1,   9,  false, false},  // the eve of Yom Kippur
      {1,  10,  true,  true},   // Yom Kippur
      {1,  15,  true,  true},   // Succoth
      {1,  16,  true,  false},
      {1,  17,  false, false},  // the middle days
      {1,  21,  false, false},  // Hoshana Rabba
      {1,  22,  true,  true},   // Sh'mini Atzeret
      {1,  23,  true,  false},  // Simchat Torah in the Diaspora
      {3,  25,  false, false},  // Hanukkah
      {7,  14,  false, false},  // Purim (Adar II)
      {8,  14,  false, false},  // the eve of Pesach
      {8,  15,  true,  true},   // Pesach
      {8,  16,  true,  false},
      {8,  17,  false, false},
      {8,  21,  true,  true},   // the seventh day
      {8,  22,  true,  false},
      {8,  23,  false, false},
      {10,  5,  false, false},  // the eve of Shavuot
      {10,  6,  true,  true},   // Shavuot
      {10,  7,  true,  false},
      {12,  9,  false, false},  // Tisha b'Av
      {13, 29,  false, false},  // the eve of the new year
  };
  for (const Case& c : cases) {
    const core::JewishDate date{5785, c.slot, c.day};
    EXPECT_EQ(core::isFestivalDay(date, false), c.diaspora) << c.slot << "/" << c.day;
    EXPECT_EQ(core::isFestivalDay(date, true), c.israel) << c.slot << "/" << c.day;
  }
}

// Every year has thirteen festival days in the Diaspora and eight in
// Israel, each of Israel's one of the Diaspora's too.
TEST(FestivalDay, ThirteenInTheDiasporaAndEightInIsraelEveryYear) {
  for (std::int16_t year = 5344; year <= 7000; ++year) {
    const core::YearFacts facts = core::yearFacts(year);
    int diaspora = 0, israel = 0;
    for (core::DayNumber day = facts.newYear; day < facts.newYear + facts.length; ++day) {
      const core::JewishDate date = core::jewishDateOf(day);
      const bool inIsrael = core::isFestivalDay(date, true);
      diaspora += core::isFestivalDay(date, false);
      israel += inIsrael;
      if (inIsrael) {
        EXPECT_TRUE(core::isFestivalDay(date, false)) << year << " " << date.slot << "/" << date.day;
      }
    }
    EXPECT_EQ(diaspora, 13) << year;
    EXPECT_EQ(israel, 8) << year;
  }
}

}  // namespace
