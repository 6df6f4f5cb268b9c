// The sunset on the clock of a zone against an independent calendar tool,
// Debian's hebcal, for every day of a year at four places. The two use
// different solar formulas, so they may differ by a minute or two, never
// by the hour that a wrong summer time would give.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "readings/sun_parameters.h"
#include "readings/sunset.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

struct Place {
  std::string parameters;  // ozek.sun
  std::string latitude, longitude;  // for hebcal: degrees,minutes
  std::string zone;
};

const Place places[] = {
    {"New York\n40.45\n73.59\n5\nEST\nAmerica/New_York\n", "40,45", "73,59", "America/New_York"},
    {"Jerusalem\n31.47\n-35.13\n-2\nIST\nAsia/Jerusalem\n", "31,47", "-35,13", "Asia/Jerusalem"},
    {"Sydney\n-33.52\n-151.13\n-10\nAEST\nAustralia/Sydney\n", "-33,52", "-151,13", "Australia/Sydney"},
    {"Los Angeles\n34.03\n118.15\n8\nPST\nAmerica/Los_Angeles\n", "34,3", "118,15", "America/Los_Angeles"},
};

constexpr std::int16_t year = 2024;

// hebcal's sunsets of the year, as minutes after midnight, by ISO date;
// lines such as "2024-06-21 Sunrise: 5:25; Sunset:20:30".
std::map<std::string, int> referenceSunsets(const Place& place) {
  ProgramRun run = runProgram("hebcal", {"-h", "-x", "-O", "-E", "-g", "-l", place.latitude, "-L",
                                         place.longitude, "-z", place.zone, std::to_string(year)});
  std::map<std::string, int> sunsets;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    std::size_t at = line.find("Sunset:");
    if (line.size() < 10 || at == std::string::npos) continue;
    int hour = 0, minute = 0;
    if (std::sscanf(line.c_str() + at + 7, "%d:%d", &hour, &minute) == 2)
      sunsets[line.substr(0, 10)] = hour * 60 + minute;
  }
  return sunsets;
}

bool hebcalInstalled() { return runProgram("hebcal", {"--version"}).status == 0; }

std::string isoDate(int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

// A sunset as minutes after midnight.
int minutesOf(const Sunset& sunset) {
  if (sunset.outcome != Sunset::Outcome::time) return -1;
  const ClockTime& clock = sunset.time.clock;
  return (clock.hour % 12 + (clock.suffix[0] == 'p' ? 12 : 0)) * 60 + clock.minutes;
}

class SunsetReferenceTest : public ::testing::Test {
 protected:
  ScratchDir scratch;
  void SetUp() override {
    if (!hebcalInstalled())
      GTEST_SKIP() << "hebcal is not installed (Debian package hebcal): "
                      "the comparison with its sunset times is skipped";
  }
};

TEST_F(SunsetReferenceTest, EveryDayOfTheYearWithinTwoMinutesOfHebcal) {
  constexpr std::int16_t monthLengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (const Place& place : places) {
    std::map<std::string, int> reference = referenceSunsets(place);
    ASSERT_EQ(reference.size(), 366u) << place.zone;
    writeFileBytes(scratch.file("ozek.sun"), place.parameters);
    const SunFileRead read = readSunFile("ozek.sun");
    ASSERT_EQ(read.error, 0);
    for (std::int16_t month = 1; month <= 12; ++month) {
      for (std::int16_t day = 1; day <= monthLengths[month - 1]; ++day) {
        const Sunset sunset = sunsetOf(read.reading.place, {year, month, day});
        int difference = minutesOf(sunset) - reference[isoDate(month, day)];
        EXPECT_LE(std::abs(difference), 2) << place.zone << " " << isoDate(month, day) << ": "
                                           << clockText(sunset.time);
      }
    }
  }
}

}  // namespace
