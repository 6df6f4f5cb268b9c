// The festival days of Israel and of the Diaspora.
#include <gtest/gtest.h>

#include "core/calendar_core.h"
#include "core/observances.h"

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
    EXPECT_EQ(core::isFestivalDay(core::dayNumberOf(date), false), c.diaspora) << c.slot << "/" << c.day;
    EXPECT_EQ(core::isFestivalDay(core::dayNumberOf(date), true), c.israel) << c.slot << "/" << c.day;
  }
}

// The festival days by date: the first and last days of the pilgrim
// festivals, the second days the Diaspora adds, Rosh Hashanah and Yom
// Kippur.
struct FestivalDate {
  std::int16_t slot, day;
  bool inIsrael;  // false: a second day, the Diaspora's only
};
constexpr FestivalDate festivalDates[] = {
    // slot day  in Israel
    {1,   1,  true},   // Rosh Hashanah
    {1,   2,  true},
    {1,  10,  true},   // Yom Kippur
    {1,  15,  true},   // Succoth
    {1,  16,  false},
    {1,  22,  true},   // Sh'mini Atzeret
    {1,  23,  false},  // Simchat Torah
    {8,  15,  true},   // Pesach
    {8,  16,  false},
    {8,  21,  true},
    {8,  22,  false},
    {10,  6,  true},   // Shavuot
    {10,  7,  false},
};

bool onTheList(const core::JewishDate& date, bool israel) {
  for (const FestivalDate& festival : festivalDates)
    if (festival.slot == date.slot && festival.day == date.day && (festival.inIsrael || !israel)) return true;
  return false;
}

// Every day of the calendar's years, in both calendars: a festival day
// exactly when its date is on the list; thirteen a year in the Diaspora
// and eight in Israel, whatever the year's length and weekdays.
TEST(FestivalDay, EveryDayOfTheRangeInBothCalendars) {
  for (std::int16_t year = core::firstObservanceYear; year <= core::lastObservanceYear; ++year) {
    const core::YearFacts facts = core::yearFacts(year);
    int diaspora = 0, israel = 0;
    for (core::DayNumber day = facts.newYear; day < facts.newYear + facts.length; ++day) {
      const core::JewishDate date = core::jewishDateOf(day);
      for (const bool inIsrael : {false, true}) {
        const bool festival = core::isFestivalDay(day, inIsrael);
        ASSERT_EQ(festival, onTheList(date, inIsrael)) << year << " " << date.slot << "/" << date.day
                                                       << (inIsrael ? " Israel" : " Diaspora");
        (inIsrael ? israel : diaspora) += festival;
      }
    }
    EXPECT_EQ(diaspora, 13) << year;
    EXPECT_EQ(israel, 8) << year;
  }
}

}  // namespace
