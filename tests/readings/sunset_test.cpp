// The sunset of a date: the worked examples of New York, Sydney and a
// place within the Arctic circle, the clock time of a zone named on the
// sixth line, the clock form of the time, and the whole year at one place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "readings/sun_parameters.h"
#include "readings/sunset.h"
#include "support/scratch_dir.h"
#include "support/test_names.h"

namespace {

const std::string newYork = "New York\n40.45\n73.59\n5\nEST\n";
const std::string sydney = "Sydney\n-33.52\n-151.13\n-10\nAEST\n";
const std::string farNorth = "Tromso\n70.00\n-18.57\n-1\nCET\n";
// The same places on the clock of their zones.
const std::string newYorkClock = newYork + "America/New_York\n";
const std::string sydneyClock = sydney + "Australia/Sydney\n";
const std::string jerusalemClock = "Jerusalem\n31.47\n-35.13\n-2\nIST\nAsia/Jerusalem\n";
const std::string losAngelesClock = "Los Angeles\n34.03\n118.15\n8\nPST\nAmerica/Los_Angeles\n";
// Apia's clocks went from 29 December 2011 straight to the 31st.
const std::string apiaClock = "Apia\n-13.50\n171.45\n11\nWST\nPacific/Apia\n";
// No sixth line, an empty one, one of blanks: the fixed zone of lines 4 and 5.
const std::string newYorkEmptySixth = newYork + "\n";
const std::string newYorkBlankSixth = newYork + "  \t\r\n";
// A seventh line is not read; blanks around the zone name are not part of it.
const std::string newYorkSeventh = newYork + " America/New_York \nEurope/London\n";
const std::string newYorkCrLf = "New York\r\n40.45\r\n73.59\r\n5\r\nEST\r\nAmerica/New_York\r\n";

class SunsetTest : public ::testing::Test {
 protected:
  ScratchDir scratch;

  core::Place place;  // as the last sunsetOn read it

  void useParameters(const std::string& contents) { writeFileBytes(scratch.file("ozek.sun"), contents); }

  // The sunset of the date at the place of the file.
  Sunset sunsetOn(std::int16_t year, std::int16_t month, std::int16_t day) {
    const SunFileRead read = readSunFile("ozek.sun");
    EXPECT_EQ(read.error, 0);
    place = read.reading.place;
    return sunsetOf(place, {year, month, day});
  }
};

struct SunsetCase {
  const std::string* parameters;
  std::int16_t year, month, day;
  std::string place, time;  // time: the highlighted part
};

void PrintTo(const SunsetCase& c, std::ostream* os) { *os << c.place << " " << c.year << "-" << c.month << "-" << c.day; }

class SunsetLineTest : public SunsetTest, public ::testing::WithParamInterface<SunsetCase> {};

TEST_P(SunsetLineTest, GivesPlaceAndTime) {
  const SunsetCase& c = GetParam();
  useParameters(*c.parameters);
  const Sunset sunset = sunsetOn(c.year, c.month, c.day);
  ASSERT_EQ(sunset.outcome, Sunset::Outcome::time);
  EXPECT_EQ(place.name, c.place);
  EXPECT_EQ(clockText(sunset.time), c.time);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SunsetLineTest,
    ::testing::Values(
        SunsetCase{&newYork, 2025, 12, 20, "New York", " 4:31pm EST"},
        // 3.7 minutes past six, rounded up; the minutes keep two digits.
        SunsetCase{&newYork, 2023, 9, 16, "New York", " 6:04pm EST"},
        // The minutes on both sides of 10 and of the hour: one digit is
        // padded with a 0, two are not, and 59 stays in its hour.
        SunsetCase{&newYork, 2024, 3, 11, "New York", " 5:59pm EST"},
        SunsetCase{&newYork, 2024, 3, 12, "New York", " 6:00pm EST"},
        SunsetCase{&newYork, 2024, 3, 20, "New York", " 6:09pm EST"},
        SunsetCase{&newYork, 2024, 3, 21, "New York", " 6:10pm EST"},
        // Standard time all year: an hour before the summer clock.
        SunsetCase{&newYork, 2024, 6, 21, "New York", " 7:31pm EST"},
        // East of Greenwich and south of the equator: negative values.
        SunsetCase{&sydney, 2024, 3, 20, "Sydney", " 6:06pm AEST"}),
    [](const auto& info) {
      return testNameOf(info.param.place) + "_" +
             dateTestName(info.param.year, info.param.month, info.param.day);
    });

INSTANTIATE_TEST_SUITE_P(
    ZoneClock, SunsetLineTest,
    ::testing::Values(
        // Summer time: the hour the fixed zone leaves out.
        SunsetCase{&newYorkClock, 2024, 6, 21, "New York", " 8:31pm EDT"},
        // Winter: exactly the fixed zone's result.
        SunsetCase{&newYorkClock, 2025, 12, 20, "New York", " 4:31pm EST"},
        SunsetCase{&newYorkClock, 2023, 9, 16, "New York", " 7:04pm EDT"},
        // Clocks go forward on the morning of 10 March 2024, back on 3 November.
        SunsetCase{&newYorkClock, 2024, 3, 9, "New York", " 5:57pm EST"},
        SunsetCase{&newYorkClock, 2024, 3, 10, "New York", " 6:58pm EDT"},
        SunsetCase{&newYorkClock, 2024, 11, 2, "New York", " 5:50pm EDT"},
        SunsetCase{&newYorkClock, 2024, 11, 3, "New York", " 4:49pm EST"},
        // The sunset of 10 March is at 2:58 on 11 March at Greenwich: the
        // zone is taken on the local date, after the change, not a day early.
        SunsetCase{&losAngelesClock, 2024, 3, 9, "Los Angeles", " 5:57pm PST"},
        SunsetCase{&losAngelesClock, 2024, 3, 10, "Los Angeles", " 6:58pm PDT"},
        SunsetCase{&jerusalemClock, 2024, 7, 1, "Jerusalem", " 7:49pm IDT"},
        SunsetCase{&jerusalemClock, 2024, 12, 1, "Jerusalem", " 4:35pm IST"},
        // Summer time begins on Friday 29 March 2024.
        SunsetCase{&jerusalemClock, 2024, 3, 28, "Jerusalem", " 5:56pm IST"},
        SunsetCase{&jerusalemClock, 2024, 3, 29, "Jerusalem", " 6:57pm IDT"},
        SunsetCase{&sydneyClock, 2024, 12, 21, "Sydney", " 8:06pm AEDT"},
        SunsetCase{&sydneyClock, 2024, 6, 21, "Sydney", " 4:54pm AEST"},
        SunsetCase{&sydneyClock, 2024, 3, 20, "Sydney", " 7:06pm AEDT"},
        // Summer time ends on Sunday 7 April 2024.
        SunsetCase{&sydneyClock, 2024, 4, 6, "Sydney", " 6:43pm AEDT"},
        SunsetCase{&sydneyClock, 2024, 4, 7, "Sydney", " 5:42pm AEST"},
        // A day the zone skipped: the clock of the day before.
        SunsetCase{&apiaClock, 2011, 12, 30, "Apia", " 7:58pm -10"},
        // Before the zone's history: New York's local mean time, 4:56:02
        // behind Greenwich, four minutes later than on the fixed zone's clock.
        SunsetCase{&newYorkClock, 1800, 12, 20, "New York", " 4:36pm LMT"},
        SunsetCase{&newYorkEmptySixth, 2024, 6, 21, "New York", " 7:31pm EST"},
        SunsetCase{&newYorkBlankSixth, 2024, 6, 21, "New York", " 7:31pm EST"},
        SunsetCase{&newYorkSeventh, 2024, 6, 21, "New York", " 8:31pm EDT"},
        SunsetCase{&newYorkCrLf, 2024, 6, 21, "New York", " 8:31pm EDT"}));

TEST_F(SunsetTest, AZoneTheDatabaseDoesNotKnowGivesNoTime) {
  for (const char* zone : {"America/NewYork", "../../../usr/share/zoneinfo/America/New_York",
                           "/usr/share/zoneinfo/America/New_York", ":America/New_York",
                           "America/New\bYo\rrk"}) {
    useParameters(newYork + zone + "\n");
    EXPECT_EQ(sunsetOn(2024, 6, 21).outcome, Sunset::Outcome::unknownZone) << zone;
    EXPECT_EQ(place.zone, zone);
  }
}

TEST_F(SunsetTest, NoneWhenTheSunDoesNotSet) {
  useParameters(farNorth);
  for (std::int16_t month : {6, 12}) EXPECT_EQ(sunsetOn(2024, month, 21).outcome, Sunset::Outcome::noSunset) << month;
}

// A damaged file gives a wrong time or none, but the computation ends: a
// longitude of 1e20 degrees used to keep the program turning for ever.
TEST_F(SunsetTest, AnAbsurdlyLargeValueStillEnds) {
  for (const char* parameters : {"Far\n40.45\n1e20\n5\nEST\n", "Far\n40.45\n1e14\n5\nEST\n",
                                 "Far\n1e300\n73.59\n1e300\nEST\n"}) {
    useParameters(parameters);
    const Sunset sunset = sunsetOn(2025, 12, 20);
    EXPECT_NE(sunset.outcome, Sunset::Outcome::unknownZone) << parameters;
    if (sunset.outcome == Sunset::Outcome::time) {
      EXPECT_GE(sunset.time.clock.hour, 1) << parameters;
      EXPECT_LE(sunset.time.clock.hour, 12) << parameters;
    }
  }
}

TEST_F(SunsetTest, AnEditedFileIsUsedAtTheNextSunset) {
  useParameters(newYork);
  EXPECT_EQ(clockText(sunsetOn(2024, 3, 20).time), " 6:09pm EST");
  useParameters(sydney);
  EXPECT_EQ(clockText(sunsetOn(2024, 3, 20).time), " 6:06pm AEST");
  EXPECT_EQ(place.name, "Sydney");
}

TEST(ClockTime, RoundsToTheMinuteAndCarries) {
  struct Case {
    double hours;
    std::int16_t hour, minutes;
    std::string suffix;
  };
  const Case cases[] = {
      {16 + 31.2 / 60, 4, 31, "pm"},
      {18 + 3.7 / 60, 6, 4, "pm"},
      {18 + 59.6 / 60, 7, 0, "pm"},  // 60 minutes carry into the hour
      {13.0, 1, 0, "pm"},
      {9 + 5.0 / 60, 9, 5, "am"},
      {12 + 5.0 / 60, 12, 5, "pm"},  // just after noon
      {11 + 59.7 / 60, 12, 0, "pm"},  // carried to noon
      {0 + 5.0 / 60, 12, 5, "am"},   // just after midnight
      {23 + 59.7 / 60, 12, 0, "am"},  // carried to midnight
  };
  for (const Case& c : cases) {
    ClockTime time = toClockTime(c.hours);
    EXPECT_EQ(time.hour, c.hour) << c.hours;
    EXPECT_EQ(time.minutes, c.minutes) << c.hours;
    EXPECT_EQ(std::string(time.suffix), c.suffix) << c.hours;
  }
}

TEST(ClockText, HourInTwoColumnsMinutesInTwoDigits) {
  struct Case {
    ClockTime clock;
    const char* zone;
    std::string text;
  };
  const Case cases[] = {
      {{4, 5, "pm"}, "EST", " 4:05pm EST"},
      {{12, 0, "am"}, "UTC", "12:00am UTC"},
      {{10, 59, "am"}, "AEDT", "10:59am AEDT"},
  };
  for (const Case& c : cases) EXPECT_EQ(clockText({c.clock, c.zone}), c.text);
}

TEST(SunDayOfYear, CountsFebruary29InEveryFourthYear) {
  struct Case {
    double year, month, day, dayNumber;
  };
  const Case cases[] = {
      {2023, 1, 1, 1},    {2023, 3, 1, 60},   {2024, 3, 1, 61},   {2023, 12, 31, 365},
      {2024, 12, 31, 366}, {2100, 3, 1, 61},  {1900, 3, 1, 61},   {2000, 2, 29, 60},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sunDayOfYear(c.year, c.month, c.day), c.dayNumber) << c.year << "-" << c.month << "-" << c.day;
}

TEST(NormaliseAngle, BringsIntoOneTurn) {
  EXPECT_DOUBLE_EQ(normaliseAngle(0), 0);
  EXPECT_NEAR(normaliseAngle(-1), 5.28319, 1e-12);
  EXPECT_NEAR(normaliseAngle(6.28319), 0, 1e-12);
  EXPECT_NEAR(normaliseAngle(7), 7 - 6.28319, 1e-12);
  EXPECT_NEAR(normaliseAngle(-13), 3 * 6.28319 - 13, 1e-12);
  // Angles far too large to lose one turn at a time still end in one turn.
  for (double huge : {1e20, -1e20, 1e300, 6.28319e6 + 1}) {
    double angle = normaliseAngle(huge);
    EXPECT_GE(angle, 0) << huge;
    EXPECT_LT(angle, 6.28319) << huge;
  }
}

// Every day of a leap year at New York, as the result box shows it: a
// sunset between 4 and 8 in the evening, on standard time, moving by at
// most two minutes from one day to the next.
TEST(SunsetHours, FollowTheYearSmoothlyAtNewYork) {
  const core::Place place{"New York", core::dmsToDegrees(40.45), -core::dmsToDegrees(73.59), "", -5, "EST", {}};
  constexpr std::int16_t monthLengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  double previous = -1;
  for (std::int16_t month = 1; month <= 12; ++month) {
    for (std::int16_t day = 1; day <= monthLengths[month - 1]; ++day) {
      const Sunset sunset = sunsetOf(place, {2024, month, day});
      ASSERT_EQ(sunset.outcome, Sunset::Outcome::time) << month << "/" << day;
      ASSERT_STREQ(sunset.time.clock.suffix, "pm") << month << "/" << day;
      EXPECT_EQ(sunset.time.zoneName, "EST");
      const std::optional<double> hours = 12 + sunset.time.clock.hour % 12 + sunset.time.clock.minutes / 60.0;
      EXPECT_GT(*hours, 16.0) << month << "/" << day;
      EXPECT_LT(*hours, 20.0) << month << "/" << day;
      if (previous >= 0) {
        EXPECT_LE(std::fabs(*hours - previous), 2.0 / 60 + 1e-9) << month << "/" << day;
      }
      previous = *hours;
    }
  }
}

}  // namespace
