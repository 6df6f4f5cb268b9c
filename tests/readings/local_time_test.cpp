// Moments on a place's clock: the zone of the time zone database with its
// summer time and early history, or the file's fixed zone.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/calendar_core.h"
#include "readings/local_time.h"
#include "support/sun_places.h"

namespace {

using sun_places::momentOf;

// Each moment is expected rounded to its nearest whole minute in universal time before the offset
// is applied. The 1583 row shows the order: 12:21:16 becomes 12:21:00, and less 4:56:02 that is
// 07:24:58, whereas the unrounded moment would give 07:25:14. The twelve-hour text is then rounded
// again, to 7:25am.
TEST(LocalTime, OnTheClockOfTheZoneThatDay) {
  struct Case {
    const char* zone;
    const char* universal;
    const char* iso;
    const char* abbreviation;
    const char* twelveHour;
  };
  const Case cases[] = {
      {"America/New_York", "2027-03-14T06:30:10", "2027-03-14T01:30:00-05:00", "EST", "1:30am"},  // before the change
      {"America/New_York", "2027-03-14T11:09:33", "2027-03-14T07:10:00-04:00", "EDT", "7:10am"},  // after it
      {"America/New_York", "2027-11-07T21:45:40", "2027-11-07T16:46:00-05:00", "EST", "4:46pm"},
      {"America/New_York", "1583-01-01T12:21:16", "1583-01-01T07:24:58-04:56:02", "LMT", "7:25am"},
      {"America/New_York", "3239-06-22T00:32:39", "3239-06-21T20:33:00-04:00", "EDT", "8:33pm"},
      {"Australia/Sydney", "2027-04-03T15:30:00", "2027-04-04T02:30:00+11:00", "AEDT", "2:30am"},
      {"Australia/Sydney", "2027-04-03T20:28:31", "2027-04-04T06:29:00+10:00", "AEST", "6:29am"},  // a day ahead
      {"Asia/Kolkata", "2027-06-21T06:29:59", "2027-06-21T12:00:00+05:30", "IST", "12:00pm"},
      {"Asia/Jerusalem", "2027-03-25T21:59:50", "2027-03-26T00:00:00+02:00", "IST", "12:00am"},
  };
  for (const Case& c : cases) {
    const core::UniversalMinutes moment = momentOf(c.universal);
    std::optional<std::vector<LocalTime>> times = localTimesOf(PlaceZone{c.zone, 0, ""}, {&moment, 1});
    // An ASSERT ends the whole test, later cases included, because the lines below read through
    // the optional and its first element; the EXPECTs let the remaining cases run.
    ASSERT_TRUE(times) << c.zone;
    ASSERT_EQ(times->size(), 1u);
    EXPECT_EQ(isoDateTime(times->front()), c.iso) << c.zone << " " << c.universal;
    EXPECT_EQ(times->front().abbreviation, c.abbreviation) << c.zone << " " << c.universal;
    EXPECT_EQ(twelveHourText(times->front()), c.twelveHour) << c.zone << " " << c.universal;
  }
}

// All three moments go through one call that spans the end of summer time at 06:00 universal, so
// an offset looked up once for the whole list would fail here.
TEST(LocalTime, ManyMomentsKeepTheirOrderAndEachItsOwnOffset) {
  const core::UniversalMinutes moments[] = {momentOf("2027-11-07T05:30:00"), momentOf("2027-11-07T06:30:00"),
                                            momentOf("2027-11-07T07:30:00")};
  std::optional<std::vector<LocalTime>> times = localTimesOf(PlaceZone{"America/New_York", 0, ""}, moments);
  ASSERT_TRUE(times);
  ASSERT_EQ(times->size(), 3u);
  EXPECT_EQ(isoDateTime((*times)[0]), "2027-11-07T01:30:00-04:00");
  EXPECT_EQ(isoDateTime((*times)[1]), "2027-11-07T01:30:00-05:00");  // the hour that comes twice
  EXPECT_EQ(isoDateTime((*times)[2]), "2027-11-07T02:30:00-05:00");
}

TEST(LocalTime, TheFixedZoneOfTheFileHasNoSummerTime) {
  core::Place place;
  // The offset is in hours, negative west of Greenwich, and placeZoneOf turns it into seconds with
  // the same sign: -5 becomes -18000.
  place.standardOffset = -5;  // five hours behind Greenwich
  place.zoneAbbreviation = "EST";
  const PlaceZone zone = placeZoneOf(place);
  EXPECT_EQ(zone.fixedSecondsEast, -5 * 3600);
  // A June moment, when New York's own clock would show 20:31. Here 00:30:42 rounds to 00:31, and
  // five hours less is 19:31 on the previous day.
  const core::UniversalMinutes moment = momentOf("2027-06-22T00:30:42");
  std::optional<std::vector<LocalTime>> times = localTimesOf(zone, {&moment, 1});
  ASSERT_TRUE(times);
  EXPECT_EQ(isoDateTime(times->front()), "2027-06-21T19:31:00-05:00");
  EXPECT_EQ(times->front().abbreviation, "EST");

  // A fraction of an hour must survive the conversion: 5.5 gives 19800 seconds, not 18000.
  place.standardOffset = 5.5;  // India, ahead of Greenwich
  EXPECT_EQ(placeZoneOf(place).fixedSecondsEast, 5 * 3600 + 1800);
}

// An unknown name must yield an empty optional, not times on some substitute clock; a name shaped
// like a relative path is held to the same rule.
TEST(LocalTime, AZoneTheDatabaseDoesNotKnowGivesNoTime) {
  const core::UniversalMinutes moment = momentOf("2027-06-21T12:00:00");
  EXPECT_FALSE(localTimesOf(PlaceZone{"No/Such_Zone", 0, ""}, {&moment, 1}));
  EXPECT_FALSE(localTimesOf(PlaceZone{"../etc/passwd", 0, ""}, {&moment, 1}));
}

}  // namespace
