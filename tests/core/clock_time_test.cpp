// The system's moments (seconds from 1970) on a clock and in the
// calendar's own count: known moments, and a round trip over the range.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/calendar_core.h"
#include "core/clock_time.h"

namespace {

TEST(ClockTime, KnownMomentsOnAClock) {
  struct Case {
    std::int64_t universalSeconds;
    std::int32_t secondsEast;
    const char* iso;
  };
  const Case cases[] = {
      {0, 0, "1970-01-01T00:00:00+00:00"},
      {-1, 0, "1969-12-31T23:59:59+00:00"},                 // before 1970: the day before, not the same day
      {3 * 3600, -5 * 3600, "1969-12-31T22:00:00-05:00"},   // behind Greenwich, across midnight
      {946684800, 19800, "2000-01-01T05:30:00+05:30"},
      {1709164800, 0, "2024-02-29T00:00:00+00:00"},
      {-12212553600, 0, "1583-01-01T00:00:00+00:00"},
      {-12212553600, -17762, "1582-12-31T19:03:58-04:56:02"},  // local mean time of New York
      {40077331199, 50400, "3240-01-01T13:59:59+14:00"},  // the range's last second, a day ahead
  };
  for (const Case& c : cases)
    EXPECT_EQ(isoDateTime(localTimeAt(c.universalSeconds, c.secondsEast, "")), c.iso) << c.universalSeconds;
}

// Over the calendar's years, every few hours at odd seconds, on clocks
// behind and ahead of Greenwich: the moment read back from the clock is
// the moment; in minutes it falls on its day as midnightOf counts them,
// and back in seconds it is rounded to the nearest minute.
TEST(ClockTime, EveryMomentOfTheRangeComesBack) {
  const std::int64_t first = (core::dayNumberOf(core::GregorianDate{1583, 1, 1}) - unixEpochDay) * 86400LL;
  const std::int64_t last = (core::dayNumberOf(core::GregorianDate{3239, 12, 31}) - unixEpochDay) * 86400LL;
  for (std::int64_t seconds = first; seconds <= last; seconds += 100003) {
    for (std::int32_t east : {-17762, -18000, 0, 19800, 50400}) {
      const LocalTime time = localTimeAt(seconds, east, "");
      ASSERT_EQ(universalSecondsOf(time), seconds) << seconds << " " << east;
      ASSERT_GE(time.secondOfDay, 0);
      ASSERT_LT(time.secondOfDay, 86400);
    }
    const core::UniversalMinutes minutes = universalMinutesOf(seconds);
    const core::DayNumber day = core::dayNumberOf(localTimeAt(seconds, 0, "").date);
    ASSERT_GE(minutes, core::midnightOf(day)) << seconds;
    ASSERT_LT(minutes, core::midnightOf(day + 1)) << seconds;
    const std::int64_t minuteStart = seconds - ((seconds % 60) + 60) % 60;
    ASSERT_EQ(roundedUniversalSeconds(minutes), minuteStart + (seconds - minuteStart >= 30 ? 60 : 0)) << seconds;
  }
}

}  // namespace
