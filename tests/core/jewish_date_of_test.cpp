// The Jewish date of a Gregorian day (core::jewishDateOf), for days that
// show where the years and months meet; calendar_core_test.cpp holds the
// whole range to the anchor walk.
#include <gtest/gtest.h>

#include "core/calendar_core.h"
#include "core_printers.h"

namespace {

TEST(JewishDateOfTest, KnownDates) {
  struct Case {
    core::GregorianDate gregorian;
    core::JewishDate jewish;
    std::int16_t weekday;
    const char* what;
  };
  const Case cases[] = {
      //  Gregorian        Jewish year slot day  weekday
      {{2023,  9, 16},  {5784,  1,  1}, 6, "Tishri 1 itself"},
      {{2023,  9, 15},  {5783, 13, 29}, 5, "the day before: Elul 29 of the year before"},
      {{2024,  3, 15},  {5784,  7,  5}, 5, "Adar II of a leap year"},
      {{2024,  2, 29},  {5784,  6, 20}, 4, "Adar I of a leap year, on 29 February"},
      {{1988,  4,  2},  {5748,  8, 15}, 6, "Nisan of a common year is slot 8"},
      {{1988,  3, 18},  {5748,  6, 29}, 5, "the last day of Adar in a common year"},
      {{1988,  3, 19},  {5748,  8,  1}, 6, "then Nisan 1: slot 7 is stepped over"},
      {{1583,  1,  1},  {5343,  4,  7}, 6, "the first supported day"},
      {{3239, 12, 31},  {7000,  4, 14}, 6, "the last supported day"},
  };
  for (const Case& c : cases) {
    const core::DayNumber day = core::dayNumberOf(c.gregorian);
    EXPECT_EQ(core::jewishDateOf(day), c.jewish) << c.what;
    EXPECT_EQ(core::weekdayOf(day), c.weekday) << c.what;
    EXPECT_EQ(core::gregorianDateOf(core::dayNumberOf(c.jewish)), c.gregorian) << c.what;
  }
}

}  // namespace
