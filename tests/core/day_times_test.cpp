// The times of the day against reference values taken once from an
// independent calculator (@hebcal/core's Zmanim, by
// scripts/sun-reference.mjs day), and the fasts' beginnings and ends.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/calendar_core.h"
#include "core/day_times.h"
#include "core/observances.h"
#include "support/sun_places.h"

namespace {

using namespace sun_places;

using core::DayTime;

struct Row {
  Place place;
  core::GregorianDate date;
  const char* expected[core::dayTimeCount];  // universal time, in the order of the table
};

// clang-format off
const Row rows[] = {
    {newYork,   {2027, 4, 21},
     {"2027-04-21T08:40:12", "2027-04-21T09:08:02", "2027-04-21T10:08:35", "2027-04-21T13:31:50", "2027-04-21T12:55:49", "2027-04-21T14:39:35", "2027-04-21T14:15:34", "2027-04-21T16:55:05", "2027-04-21T17:28:57", "2027-04-21T20:52:12", "2027-04-21T22:16:53", "2027-04-21T23:41:34", "2027-04-22T00:24:47"}},
    {newYork,   {2027, 6, 21},
     {"2027-06-21T07:35:41", "2027-06-21T08:12:38", "2027-06-21T09:24:58", "2027-06-21T13:11:24", "2027-06-21T12:35:24", "2027-06-21T14:26:53", "2027-06-21T14:02:52", "2027-06-21T16:57:50", "2027-06-21T17:35:34", "2027-06-21T21:22:01", "2027-06-21T22:56:21", "2027-06-22T00:30:42", "2027-06-22T01:21:17"}},
};
// clang-format on

TEST(DayTimes, AgreeWithTheReferenceWithinAMinute) {
  for (const Row& row : rows) {
    const core::DayTimes times =
        core::dayTimesOf(row.place.latitude, row.place.longitude, core::dayNumberOf(row.date));
    for (const core::DayTimeDefinition& definition : core::dayTimeTable) {
      SCOPED_TRACE(std::string(row.place.name) + " " + std::to_string(row.date.month) + "/" +
                   std::to_string(row.date.day) + " " + std::string(definition.key));
      ASSERT_TRUE(times[definition.time].has_value());
      EXPECT_NEAR(*times[definition.time], momentOf(row.expected[static_cast<std::size_t>(definition.time)]), 1.0);
    }
  }
}

// Beyond the polar circle: in the midnight sun there is no time at all
// (the sun never goes down 0.833 degrees, nor 8.5); in the polar night
// the twilight times stay but neither sunrise nor sunset, nor any hour
// counted between them.
// Midday stays, the sun's transit: there is one every day.
TEST(DayTimes, WhereTheSunNeitherRisesNorSetsOnlyMiddayAndTheTwilightsRemain) {
  const core::DayNumber solstice = core::dayNumberOf(core::GregorianDate{2027, 6, 21});
  const core::DayTimes summer = core::dayTimesOf(tromso.latitude, tromso.longitude, solstice);
  for (const core::DayTimeDefinition& definition : core::dayTimeTable)
    EXPECT_EQ(summer[definition.time].has_value(), definition.time == DayTime::midday) << definition.key;
  EXPECT_EQ(summer[DayTime::midday], core::solarTransit(tromso.longitude, solstice));

  const core::DayTimes winter = core::dayTimesOf(tromso.latitude, tromso.longitude,
                                                 core::dayNumberOf(core::GregorianDate{2027, 12, 21}));
  for (const core::DayTimeDefinition& definition : core::dayTimeTable) {
    const bool twilight = definition.time == DayTime::dawn || definition.time == DayTime::misheyakir ||
                          definition.time == DayTime::nightfall || definition.time == DayTime::midday;
    EXPECT_EQ(winter[definition.time].has_value(), twilight) << definition.key;
  }
}

// The transit, where the sun rises and sets, near the middle of the day
// (the two differ by the sun's motion in declination over the day, by
// minutes far north near the days of midnight sun and polar night); and at Tromsø on Jan 15, 2027 within a minute of the
// 10:53:50 UTC midday of @hebcal/core.
TEST(SolarTransit, IsTheMiddleOfTheDayWhereTheSunRisesAndSets) {
  const struct { sun_places::Place place; double minutes; } cases[] = {
      {newYork, 0.5}, {jerusalem, 0.5}};
  for (const auto& [place, minutes] : cases) {
    for (core::DayNumber day = core::dayNumberOf(core::GregorianDate{2027, 1, 1});
         day <= core::dayNumberOf(core::GregorianDate{2027, 12, 31}); ++day) {
      const auto rise = core::sunAtDepression(place.latitude, place.longitude, day, core::sunriseDepression, core::SunSide::morning);
      const auto set = core::sunAtDepression(place.latitude, place.longitude, day, core::sunriseDepression, core::SunSide::evening);
      if (!rise || !set) continue;
      EXPECT_NEAR(core::solarTransit(place.longitude, day), (*rise + *set) / 2, minutes) << place.name << " " << day;
    }
  }
  const core::DayNumber day = core::dayNumberOf(core::GregorianDate{2027, 1, 15});
  EXPECT_NEAR(core::solarTransit(tromso.longitude, day), core::midnightOf(day) + 10 * 60 + 53 + 50.0 / 60, 1);
}

TEST(FastTimes, BeginAtDawnOrAtTheSunsetBeforeAndEndAtNightfall) {
  const core::DayNumber tishaBav2027 = core::dayNumberOf(core::GregorianDate{2027, 8, 12});
  const core::DayTimes day = core::dayTimesOf(newYork.latitude, newYork.longitude, tishaBav2027);
  const core::DayTimes dayBefore = core::dayTimesOf(newYork.latitude, newYork.longitude, tishaBav2027 - 1);

  const core::FastTimes minor =
      core::fastTimesOf(newYork.latitude, newYork.longitude, tishaBav2027, core::FastKind::dawnToNightfall);
  EXPECT_EQ(minor.begins, day[DayTime::dawn]);
  EXPECT_EQ(minor.ends, day[DayTime::nightfall]);

  const core::FastTimes major =
      core::fastTimesOf(newYork.latitude, newYork.longitude, tishaBav2027, core::FastKind::sunsetToNightfall);
  EXPECT_EQ(major.begins, dayBefore[DayTime::sunset]);
  EXPECT_EQ(major.ends, day[DayTime::nightfall]);

  const core::FastTimes none = core::fastTimesOf(newYork.latitude, newYork.longitude, tishaBav2027, core::FastKind::none);
  EXPECT_FALSE(none.begins || none.ends);
}

// The fasts of a year, each kept as it is; no other day is a fast.
TEST(FastTimes, EachFastOfTheYearIsKeptFromDawnOrFromTheSunsetBefore) {
  std::map<std::string, core::FastKind> kinds;
  for (const core::Observance& observance : core::jewishYearObservances(5787, {.israel = false, .omer = true}))
    if (core::FastKind kind = core::fastKindOf(observance); kind != core::FastKind::none)
      kinds[std::string(observance.name)] = kind;
  using enum core::FastKind;
  EXPECT_EQ(kinds, (std::map<std::string, core::FastKind>{{"Fast of Gedaliah", dawnToNightfall},
                                                          {"Yom Kippur", sunsetToNightfall},
                                                          {"Fast of Tevet 10", dawnToNightfall},
                                                          {"Fast of Esther", dawnToNightfall},
                                                          {"Fast of the Firstborn", dawnToNightfall},
                                                          {"Fast of Tammuz 17", dawnToNightfall},
                                                          {"Tisha B'Av", sunsetToNightfall}}));
}

}  // namespace
