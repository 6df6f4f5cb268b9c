// Candle-lighting and Havdalah against an independent calendar tool,
// Debian's hebcal, over every evening of two years at three places (in
// Israel's calendar at Jerusalem, in the Diaspora's elsewhere): which
// evenings bring them (Fridays, festival eves, second festival days, the
// ends of the Sabbath and the festivals) and their times, within the
// minute by which two calculators' seconds may round apart. hebcal times
// Havdalah in minutes only; the sun's depression is checked in the
// core's solar tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/calendar_core.h"
#include "core/iso_date.h"
#include "readings/sabbath_times.h"
#include "readings/sun_parameters.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"

namespace {

struct Place {
  std::string parameters;             // ozek.sun
  std::vector<std::string> options;   // hebcal's place, zone and minutes
  bool israel;
};

const Place places[] = {
    {"New York\n40.45\n73.59\n5\nEST\nAmerica/New_York\ncandle-lighting 18 minutes\nhavdalah 72 minutes\n",
     {"-l", "40,45", "-L", "73,59", "-z", "America/New_York", "-b", "18", "-m", "72"}, false},
    {"Jerusalem\n31.47\n-35.13\n-2\nIST\nAsia/Jerusalem\ncandle-lighting 40 minutes\nhavdalah 50 minutes\n",
     {"-i", "-l", "31,47", "-L", "-35,13", "-z", "Asia/Jerusalem", "-b", "40", "-m", "50"}, true},
    {"Sydney\n-33.52\n-151.13\n-10\nAEST\nAustralia/Sydney\ncandle-lighting 18 minutes\nhavdalah 45 minutes\n",
     {"-l", "-33,52", "-L", "-151,13", "-z", "Australia/Sydney", "-b", "18", "-m", "45"}, false},
};

constexpr std::int16_t firstYear = 2024;

// One of hebcal's lines: "2024-06-21 Candle lighting: 20:12",
// "2024-06-22 Havdalah (72 min): 21:43".
struct HebcalLine {
  std::string date;
  std::string text;
  int minutes = -1;  // the time at the end, after midnight; -1 when none
};

std::vector<HebcalLine> hebcalLines(std::vector<std::string> options) {
  options.insert(options.end(), {"-g", "-E", "--years", "2", std::to_string(firstYear)});
  std::vector<HebcalLine> lines;
  std::istringstream out(runProgram("hebcal", options).out);
  for (std::string line; std::getline(out, line);) {
    if (line.size() < 11) continue;
    HebcalLine parsed{line.substr(0, 10), line.substr(11)};
    int hour = 0, minute = 0;
    std::size_t colon = parsed.text.rfind(": ");
    if (colon != std::string::npos && std::sscanf(parsed.text.c_str() + colon + 2, "%d:%d", &hour, &minute) == 2)
      parsed.minutes = hour * 60 + minute;
    lines.push_back(parsed);
  }
  return lines;
}

bool startsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

// What hebcal expects of each evening, by ISO date: "Candle lighting" or
// "Havdalah" and the time. Hanukkah's own candles (on its evenings other
// than Friday's) are no Sabbath or festival candles and are left out.
std::map<std::string, std::pair<std::string, int>> referenceEvenings(const Place& place) {
  std::vector<std::string> candleOptions = place.options;
  candleOptions.push_back("-c");
  std::vector<HebcalLine> lines = hebcalLines(candleOptions);
  std::set<std::string> hanukkah;
  for (const HebcalLine& line : lines)
    if (startsWith(line.text, "Chanukah:")) hanukkah.insert(line.date);
  std::map<std::string, std::pair<std::string, int>> evenings;
  for (const HebcalLine& line : lines) {
    const int weekday = core::weekdayOf(core::dayNumberOf(core::GregorianDate{
        static_cast<std::int16_t>(std::stoi(line.date.substr(0, 4))),
        static_cast<std::int16_t>(std::stoi(line.date.substr(5, 2))),
        static_cast<std::int16_t>(std::stoi(line.date.substr(8, 2)))}));
    if (startsWith(line.text, "Candle lighting") && !(hanukkah.count(line.date) && weekday != 5))
      evenings[line.date] = {"Candle lighting", line.minutes};
    else if (startsWith(line.text, "Havdalah"))
      evenings[line.date] = {"Havdalah", line.minutes};
  }
  return evenings;
}

// "4:13pm EST" as minutes after midnight.
int minutesOf(const std::string& time) {
  int hour = 0, minute = 0;
  char half = 0;
  if (std::sscanf(time.c_str(), "%d:%d%c", &hour, &minute, &half) != 3) return -1;
  return (hour % 12 + (half == 'p' ? 12 : 0)) * 60 + minute;
}

bool hebcalInstalled() { return runProgram("hebcal", {"--version"}).status == 0; }

class SabbathTimesReferenceTest : public ScreenTest {
 protected:
  ScratchDir scratch;
  void SetUp() override {
    ScreenTest::SetUp();
    if (!hebcalInstalled())
      GTEST_SKIP() << "hebcal is not installed (Debian package hebcal): "
                      "the comparison with its candle-lighting times is skipped";
  }
};

TEST_F(SabbathTimesReferenceTest, EveryEveningOfTwoYearsAgreesWithHebcal) {
  const core::DayNumber first = core::dayNumberOf(core::GregorianDate{firstYear, 1, 1});
  const core::DayNumber last = core::dayNumberOf(core::GregorianDate{firstYear + 1, 12, 31});
  for (const Place& place : places) {
    writeFileBytes(scratch.file("ozek.sun"), place.parameters);
    const SunFileRead read = readSunFile("ozek.sun");
    ASSERT_EQ(read.error, 0);
    const core::Place& sunPlace = read.reading.place;
    const std::map<std::string, std::pair<std::string, int>> reference = referenceEvenings(place);
    ASSERT_GT(reference.size(), 200u) << sunPlace.name;
    int evenings = 0;
    for (core::DayNumber day = first; day <= last; ++day) {
      const core::GregorianDate date = core::gregorianDateOf(day);
      const std::string iso = isoDate(date);
      std::optional<SabbathTimeLine> line = sabbathTimeLineOf(sunPlace, date, place.israel);
      auto expected = reference.find(iso);
      if (expected == reference.end()) {
        EXPECT_FALSE(line) << sunPlace.name << " " << iso << ": " << line->label << line->time;
        continue;
      }
      ++evenings;
      ASSERT_TRUE(line) << sunPlace.name << " " << iso << ": hebcal has " << expected->second.first;
      EXPECT_TRUE(startsWith(std::string(line->label), expected->second.first.c_str()))
          << sunPlace.name << " " << iso << ": " << line->label;
      EXPECT_LE(std::abs(minutesOf(line->time) - expected->second.second), 1)
          << sunPlace.name << " " << iso << ": " << line->label << line->time;
    }
    EXPECT_EQ(evenings, static_cast<int>(reference.size())) << sunPlace.name;
  }
}

}  // namespace
