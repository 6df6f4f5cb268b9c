// Zone clocks from the system's time zone database: offsets and
// abbreviations with summer time, names that must never reach a file
// outside the database, and TZ left as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/time_zone.h"
#include "support/scratch_dir.h"

namespace {

// Keeps TZ and TZDIR as they were before each test.
class SavedVariable {
 public:
  explicit SavedVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) value_ = value;
  }
  ~SavedVariable() {
    if (value_)
      setenv(name_, value_->c_str(), 1);
    else
      unsetenv(name_);
    tzset();
  }

 private:
  const char* name_;
  std::optional<std::string> value_;
};

class ZoneClockTest : public ::testing::Test {
 protected:
  SavedVariable tz_{"TZ"};
  SavedVariable tzdir_{"TZDIR"};
  void SetUp() override { unsetenv("TZDIR"); }
};

std::int64_t at(std::int16_t year, std::int16_t month, std::int16_t day, int hour, int minute) {
  return universalMidnight(year, month, day) + hour * 3600 + minute * 60;
}

TEST(PlainZoneName, AllowsDatabaseNamesOnly) {
  struct Case {
    const char* name;
    bool plain;
  };
  const Case cases[] = {
      {"America/New_York", true},
      {"America/Argentina/Buenos_Aires", true},
      {"America/Port-au-Prince", true},
      {"Etc/GMT-5", true},
      {"Etc/GMT+10", true},
      {"UTC", true},
      {"", false},
      {"/etc/passwd", false},
      {"/usr/share/zoneinfo/America/New_York", false},
      {"../../etc/passwd", false},
      {"America/../../../etc/passwd", false},
      {"./America/New_York", false},
      {":America/New_York", false},
      {"America//New_York", false},
      {"America/", false},
      {"America/New York", false},
      {"America/New_York\t", false},
      {"zone.tab", false},
      {"EST5EDT,M3.2.0,M11.1.0", false},
      {"America/New\x01York", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isPlainZoneName(c.name), c.plain) << '"' << c.name << '"';
  EXPECT_TRUE(isPlainZoneName(std::string(255, 'A')));
  EXPECT_FALSE(isPlainZoneName(std::string(256, 'A')));
}

TEST_F(ZoneClockTest, GivesTheDatabaseOffsetAndAbbreviation) {
  struct Case {
    const char* zone;
    std::int64_t moment;
    std::int32_t secondsEast;
    const char* abbreviation;
    std::int16_t year, month, day;  // on the zone's clock
  };
  const Case cases[] = {
      // Half past midnight at Greenwich is still the evening before in New York.
      {"America/New_York", at(2024, 6, 22, 0, 31), -4 * 3600, "EDT", 2024, 6, 21},
      {"America/New_York", at(2025, 12, 20, 21, 31), -5 * 3600, "EST", 2025, 12, 20},
      // Clocks went forward at 2:00 EST, 7:00 at Greenwich, on 10 March 2024.
      {"America/New_York", at(2024, 3, 10, 6, 59), -5 * 3600, "EST", 2024, 3, 10},
      {"America/New_York", at(2024, 3, 10, 7, 0), -4 * 3600, "EDT", 2024, 3, 10},
      // Before the zone's history: local mean time, 4:56:02 behind Greenwich.
      {"America/New_York", at(1800, 1, 1, 12, 0), -(4 * 3600 + 56 * 60 + 2), "LMT", 1800, 1, 1},
      {"Asia/Jerusalem", at(2024, 7, 1, 16, 0), 3 * 3600, "IDT", 2024, 7, 1},
      {"Asia/Jerusalem", at(2024, 12, 1, 16, 0), 2 * 3600, "IST", 2024, 12, 1},
      // Sydney is already on the next day.
      {"Australia/Sydney", at(2024, 12, 20, 22, 0), 11 * 3600, "AEDT", 2024, 12, 21},
      {"Australia/Sydney", at(2024, 6, 20, 8, 0), 10 * 3600, "AEST", 2024, 6, 20},
      // Far beyond the recorded changes the database's rule still holds.
      {"America/New_York", at(3239, 7, 1, 12, 0), -4 * 3600, "EDT", 3239, 7, 1},
  };
  for (const Case& c : cases) {
    std::optional<ZoneClock> clock = zoneClockAt(c.zone, c.moment);
    ASSERT_TRUE(clock.has_value()) << c.zone;
    EXPECT_EQ(clock->secondsEast, c.secondsEast) << c.zone << " " << c.moment;
    EXPECT_EQ(clock->abbreviation, c.abbreviation) << c.zone << " " << c.moment;
    EXPECT_EQ(clock->year, c.year) << c.zone << " " << c.moment;
    EXPECT_EQ(clock->month, c.month) << c.zone << " " << c.moment;
    EXPECT_EQ(clock->day, c.day) << c.zone << " " << c.moment;
  }
}

// Each name below either leads to a real zone file by a way out of the
// database folder, or is not a zone file at all: none is a known zone.
TEST_F(ZoneClockTest, NamesOutsideTheDatabaseAreUnknown) {
  for (const char* name : {"America/NewYork", "America", "leapseconds", "iso3166.tab",
                           "/usr/share/zoneinfo/America/New_York", ":America/New_York",
                           "../zoneinfo/America/New_York", "America/../America/New_York",
                           "../../../etc/passwd", "EST5EDT,M3.2.0,M11.1.0", ""}) {
    EXPECT_FALSE(zoneClockAt(name, 0).has_value()) << '"' << name << '"';
  }
}

TEST_F(ZoneClockTest, LooksInTheFolderTheLibraryReads) {
  ScratchDir scratch;
  std::filesystem::create_directory(scratch.file("zones"));
  std::filesystem::copy_file("/usr/share/zoneinfo/Asia/Jerusalem", scratch.file("zones/Here"));
  std::filesystem::copy_file("/usr/share/zoneinfo/Asia/Jerusalem", scratch.file("Outside"));
  setenv("TZDIR", scratch.file("zones").c_str(), 1);
  std::optional<ZoneClock> clock = zoneClockAt("Here", at(2024, 7, 1, 12, 0));
  ASSERT_TRUE(clock.has_value());
  EXPECT_EQ(clock->abbreviation, "IDT");
  EXPECT_FALSE(zoneClockAt("../Outside", 0).has_value());
  EXPECT_FALSE(zoneClockAt("America/New_York", 0).has_value());  // not in this folder
}

// A zone file swapped for a FIFO (nobody writes it) or a link to a device
// is refused at once, never opened to wait; two zones one after the other
// each give their own clock, though each is read through a descriptor.
TEST_F(ZoneClockTest, AZoneFileThatIsNotARegularFileIsUnknownAtOnce) {
  ScratchDir scratch;
  std::filesystem::create_directory(scratch.file("zones"));
  ASSERT_EQ(::mkfifo(scratch.file("zones/Pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", scratch.file("zones/Zero"));
  std::filesystem::copy_file("/usr/share/zoneinfo/Asia/Jerusalem", scratch.file("zones/East"));
  std::filesystem::copy_file("/usr/share/zoneinfo/America/New_York", scratch.file("zones/West"));
  setenv("TZDIR", scratch.file("zones").c_str(), 1);
  EXPECT_FALSE(zoneClockAt("Pipe", 0).has_value());
  EXPECT_FALSE(zoneClockAt("Zero", 0).has_value());
  const std::int64_t summer = at(2024, 7, 1, 12, 0);
  EXPECT_EQ(zoneClockAt("East", summer)->abbreviation, "IDT");
  EXPECT_EQ(zoneClockAt("West", summer)->abbreviation, "EDT");
  EXPECT_EQ(zoneClockAt("East", summer)->secondsEast, 3 * 3600);
}

TEST_F(ZoneClockTest, PutsTheProgramsZoneBack) {
  setenv("TZ", "Asia/Tokyo", 1);
  tzset();
  ASSERT_TRUE(zoneClockAt("America/New_York", 0).has_value());
  ASSERT_NE(std::getenv("TZ"), nullptr);
  EXPECT_STREQ(std::getenv("TZ"), "Asia/Tokyo");
  std::time_t moment = 0;
  std::tm local{};
  localtime_r(&moment, &local);
  EXPECT_EQ(local.tm_gmtoff, 9 * 3600);

  unsetenv("TZ");
  tzset();
  ASSERT_TRUE(zoneClockAt("America/New_York", 0).has_value());
  EXPECT_EQ(std::getenv("TZ"), nullptr);
}

// Every day of the supported Gregorian years against the C library's own
// count, and 1 January 1970 as the start.
TEST(UniversalMidnight, CountsEveryDayOfTheSupportedYears) {
  EXPECT_EQ(universalMidnight(1970, 1, 1), 0);
  EXPECT_EQ(universalMidnight(2024, 3, 1), 1709251200);
  std::tm date{};
  date.tm_year = 1583 - 1900;
  date.tm_mon = 0;
  date.tm_mday = 1;
  for (;;) {
    std::tm normalised = date;
    std::int64_t expected = timegm(&normalised);
    if (normalised.tm_year + 1900 > 3239) break;
    auto year = static_cast<std::int16_t>(normalised.tm_year + 1900);
    auto month = static_cast<std::int16_t>(normalised.tm_mon + 1);
    auto day = static_cast<std::int16_t>(normalised.tm_mday);
    ASSERT_EQ(universalMidnight(year, month, day), expected) << year << "-" << month << "-" << day;
    date = normalised;
    ++date.tm_mday;
  }
}

}  // namespace
