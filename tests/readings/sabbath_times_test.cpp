// Which evenings bring candle-lighting or Havdalah, and what the settings
// make of them.
#include <gtest/gtest.h>

#include <optional>

#include "core/calendar_core.h"
#include "readings/sabbath_times.h"
#include "readings/sun_parameters.h"

namespace {

// Checks which evenings get a rule and what text the settings turn that rule into, using real
// dates from 2024 and 2025. The first test passes day numbers to eveningRuleOf twice, once for the
// diaspora and once for Israel, and compares the answers as words. The others build a place in
// memory, so no ozek.sun is needed, and ask sabbathTimeLineOf for the finished label and time, or
// for no line at all.
const char* nameOf(EveningRule rule) {
  switch (rule) {
    case EveningRule::none: return "none";
    case EveningRule::candleLighting: return "candle lighting";
    case EveningRule::candlesAfterDark: return "candles after dark";
    case EveningRule::havdalah: return "havdalah";
  }
  return "?";
}

core::DayNumber dayOf(std::int16_t year, std::int16_t month, std::int16_t day) {
  return core::dayNumberOf(core::GregorianDate{year, month, day});
}

TEST(EveningRule, FridaysFestivalEvesSecondDaysAndEnds) {
  using enum EveningRule;
  struct Case {
    std::int16_t year, month, day;
    EveningRule diaspora, israel;
    const char* what;
  };
  // Friday wins over a festival's end: on 18 October 2024 Israel's Succoth 1 is past and the
  // diaspora's second day is ending, yet both expect candle lighting. Where a holy day follows a
  // holy day that is not a Friday, candles wait for dark, as on 12 April 2025, a Saturday before
  // Pesach.
  const Case cases[] = {
      {2024, 6, 18, none, none, "an ordinary Tuesday"},
      {2024, 6, 21, candleLighting, candleLighting, "an ordinary Friday"},
      {2024, 6, 22, havdalah, havdalah, "an ordinary Saturday"},
      {2024, 10, 11, candleLighting, candleLighting, "Friday, the eve of Yom Kippur"},
      {2024, 10, 12, havdalah, havdalah, "Yom Kippur on a Saturday"},
      {2024, 10, 16, candleLighting, candleLighting, "Wednesday, the eve of Succoth"},
      {2024, 10, 17, candlesAfterDark, havdalah, "Succoth 1 on a Thursday"},
      {2024, 10, 18, candleLighting, candleLighting, "Succoth 2 on a Friday, before the Sabbath"},
      {2024, 10, 19, havdalah, havdalah, "the Sabbath in the middle days"},
      {2024, 10, 24, candlesAfterDark, havdalah, "Sh'mini Atzeret on a Thursday"},
      {2024, 10, 25, candleLighting, candleLighting, "Simchat Torah on a Friday"},
      {2025, 4, 11, candleLighting, candleLighting, "the Friday before Pesach"},
      {2025, 4, 12, candlesAfterDark, candlesAfterDark, "Saturday, the eve of Pesach"},
      {2025, 4, 13, candlesAfterDark, havdalah, "Pesach 1 on a Sunday"},
      {2025, 4, 14, havdalah, none, "Pesach 2 on a Monday"},
      {2025, 4, 18, candleLighting, candleLighting, "Friday, the eve of the seventh day"},
      {2025, 4, 19, candlesAfterDark, havdalah, "the seventh day on a Saturday"},
      {2025, 4, 20, havdalah, none, "the eighth day on a Sunday"},
      {2025, 9, 22, candleLighting, candleLighting, "the eve of Rosh Hashanah"},
      {2025, 9, 23, candlesAfterDark, candlesAfterDark, "Rosh Hashanah 1"},
      {2025, 9, 24, havdalah, havdalah, "Rosh Hashanah 2 on a Wednesday"},
      {2025, 10, 2, havdalah, havdalah, "Yom Kippur on a Thursday"},
  };
  for (const Case& c : cases) {
    const core::DayNumber day = dayOf(c.year, c.month, c.day);
    EXPECT_STREQ(nameOf(eveningRuleOf(day, false)), nameOf(c.diaspora)) << c.what;
    EXPECT_STREQ(nameOf(eveningRuleOf(day, true)), nameOf(c.israel)) << c.what;
  }
}

// Longitude is negated because places count east as positive, while the 73.59 of a sunset file
// counts west.
core::Place newYork(core::SunSettings settings) {
  return {"New York", core::dmsToDegrees(40.45), -core::dmsToDegrees(73.59), "", -5, "EST", settings};
}

TEST(SabbathTimeLine, EachLineNeedsItsSetting) {
  struct Case {
    std::int16_t month, day;
    core::SunSettings settings;
    const char* label;  // nullptr: no line
    const char* time;
  };
  // Worked times: 4:31:21 less 18 minutes is 4:13:21, shown as 4:13; 4:31:51 plus 50 minutes is
  // 5:21:51, rounded up to 5:22. Candles after dark depend on the Havdalah setting, so on 17
  // October the candle minutes alone give no line.
  const core::SunSettings candles{18, {}, {}}, havdalah{{}, core::HavdalahSetting{false, 50}, {}};
  const core::SunSettings both{18, core::HavdalahSetting{true, 8.5}, {}};
  // 20 and 21 December 2024, a Friday and a Saturday: sunset at 4:31:21pm
  // and 4:31:51pm EST, the sun 8.5 degrees down at 5:17:26pm.
  const Case cases[] = {
      {12, 20, candles, "Candle lighting: ", "4:13pm EST"},
      {12, 20, havdalah, nullptr, nullptr},
      {12, 21, candles, nullptr, nullptr},
      {12, 21, havdalah, "Havdalah: ", "5:22pm EST"},
      {12, 21, both, "Havdalah: ", "5:17pm EST"},
      {10, 17, both, "Candle lighting after ", "5:53pm EST"},  // Succoth 1, in standard time
      {10, 17, candles, nullptr, nullptr},
      {12, 18, both, nullptr, nullptr},  // a Wednesday
  };
  for (const Case& c : cases) {
    std::optional<SabbathTimeLine> line = sabbathTimeLineOf(newYork(c.settings), {2024, c.month, c.day}, false);
    if (!c.label) {
      // The streamed values are evaluated only when the check fails, which is when line holds
      // something to dereference.
      EXPECT_FALSE(line) << c.month << "/" << c.day << ": " << line->label << line->time;
      // Going on would compare against null label and time pointers.
      continue;
    }
    // ASSERT leaves the test here, so an empty optional is not dereferenced below; the remaining
    // cases are then not run.
    ASSERT_TRUE(line) << c.month << "/" << c.day;
    EXPECT_EQ(line->label, c.label) << c.month << "/" << c.day;
    EXPECT_EQ(line->time, c.time) << c.month << "/" << c.day;
  }
}

// Sunset on this Friday is 8:31pm EDT, and 18 minutes earlier is 8:13pm. The second call changes
// nothing but the zone, so the missing line is due to the unknown name.
TEST(SabbathTimeLine, OnTheClockOfTheSunsetLine) {
  core::Place place = newYork({18, core::HavdalahSetting{false, 50}, {}});
  place.zone = "America/New_York";
  std::optional<SabbathTimeLine> summer = sabbathTimeLineOf(place, {2024, 6, 21}, false);
  ASSERT_TRUE(summer);
  EXPECT_EQ(summer->time, "8:13pm EDT");
  place.zone = "No/Such_Zone";
  EXPECT_FALSE(sabbathTimeLineOf(place, {2024, 6, 21}, false));
}

}  // namespace
