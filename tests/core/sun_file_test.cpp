// The text of ozek.sun as a place: the number syntax of its lines, the
// degrees.minutes notation, the lines that cannot be meant, and a place
// written back in the file's form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sun_file.h"

namespace {

using core::dmsToDegrees;
using core::readParameterNumber;

TEST(DmsToDegrees, ReadsDegreesMinutesSeconds) {
  struct Case {
    double value, degrees;
  };
  // The half second of arc in each comes from the rounding step.
  const Case cases[] = {
      {40.45, 40 + 45 / 60.0 + 0.5 / 3600},
      {40.4530, 40 + 45 / 60.0 + 30.5 / 3600},
      {40.5, 40 + 50 / 60.0 + 0.5 / 3600},
      {-33.52, -(33 + 52 / 60.0 + 0.5 / 3600)},
      {-151.13, -(151 + 13 / 60.0 + 0.5 / 3600)},
      {73.59, 73 + 59 / 60.0 + 0.5 / 3600},
      {0, 0.5 / 3600},
  };
  for (const Case& c : cases) EXPECT_NEAR(dmsToDegrees(c.value), c.degrees, 1e-9) << c.value;
  EXPECT_NEAR(dmsToDegrees(40.45), 40.750139, 1e-6);
}

TEST(ParameterNumber, AcceptsOneWholeNumberOnly) {
  struct Case {
    const char* line;
    double value;
  };
  const Case cases[] = {
      {"40.45", 40.45},  {"   40.45", 40.45}, {"\t40.45", 40.45}, {"40.45 ", 0},   {"", 0},
      {"   ", 0},         {"abc", 0},          {"40.45x", 0},       {"-151.13", -151.13},
      {"+5", 5},         {"5.5", 5.5},        {"5.30", 5.3},       {"5.", 5},      {".5", 0.5},
      {"1e1", 10},       {"2.5E-1", 0.25},    {"1e", 0},           {"- 5", 0},     {".", 0},
      {"0x10", 0},       {"inf", 0},          {"nan", 0},          {"1e999", 0},   {"5,5", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(readParameterNumber(c.line), c.value) << '"' << c.line << '"';
}

std::vector<std::string> linesOf(const std::string& latitude, const std::string& longitude,
                                 const std::string& zone) {
  return {"Here", latitude, longitude, zone, "ZZZ"};
}

// Lines that cannot be meant get a message naming the file, the line and
// what would be right; no other line does.
TEST(SunFileProblem, LinesThatCannotBeMeantAreNamed) {
  struct Case {
    const char *latitude, *longitude, *zone, *problem;
  };
  const Case cases[] = {
      // latitude longitude   zone   problem ("" for none)
      {"40.45",   "73.59",    "5",   ""},
      {"40.4559", "73.5959",  "5",   ""},
      {"-33.52",  "-151.13",  "-10", ""},
      {"40.7128N", "74.0060W", "5",  ""},
      {"33.8688s", "151.2093 e", "-10", ""},
      {"1.3521",  "-103.49",  "-8",  ""},  // Singapore: minutes below 60 stay unjudged
      {"64.08",   "21.56",    "0",   ""},  // Reykjavik: three hours' worth from its zone is allowed
      {"1.52",    "157.25",   "-14", ""},  // Kiritimati: across the date line from its zone
      {"40.7128", "74.0060",  "5",
       "ozek.sun line 2: 40.7128 is not degrees.minutes: write 40.42 for 40 degrees 42 minutes, or 40.7128N"},
      {"-33.8688", "-151.13", "-10",
       "ozek.sun line 2: -33.8688 is not degrees.minutes: write -33.52 for 33 degrees 52 minutes south, or 33.8688S"},
      {"40.42",   "74.0060",  "5",
       "ozek.sun line 3: 74.0060 is not degrees.minutes: write 74.00 for 74 degrees 0 minutes west, or 74.0060W"},
      {"40.42",   "-74.0060", "5",
       "ozek.sun line 3: -74.0060 is east of Greenwich, but the zone on line 4 is west of it: "
       "west is positive here, so write 74.0060"},
      {"-33.52",  "151.13",   "-10",
       "ozek.sun line 3: 151.13 is west of Greenwich, but the zone on line 4 is east of it: "
       "west is positive here, so write -151.13"},
      {"40.42",   "-10.00",   "5",
       "ozek.sun line 3: -10.00 is east of Greenwich, but the zone on line 4 is west of it: "
       "west is positive here, so write 10.00"},
      {"40.25",   "3.42",     "-1",  ""},  // Madrid: west of Greenwich on the clock of Paris
      {"40.42",   "74.0060E", "5",
       "ozek.sun line 3: 74.0060E is east of Greenwich, but the zone on line 4 is west of it"},
      {"40.7128W", "74.00",   "5",   "ozek.sun line 2: 40.7128W: a latitude ends in N or S"},
      {"135",     "73.59",    "5",   "ozek.sun line 2: 135 is not a latitude: it goes from -90 to 90 degrees"},
      {"91N",     "73.59",    "5",   "ozek.sun line 2: 91N is not a latitude: it goes from -90 to 90 degrees"},
      {"1e308",   "73.59",    "5",   "ozek.sun line 2: 1e308 is not a latitude: it goes from -90 to 90 degrees"},
      {"40.45",   "-180.30",  "5",
       "ozek.sun line 3: -180.30 is not a longitude: it goes from -180 to 180 degrees"},
      {"40.45",   "73.59",    "1e308", "ozek.sun line 4: 1e308 is not a zone: it goes from -14 to 14 hours"},
      {"40.45",   "73.59",    "-15", "ozek.sun line 4: -15 is not a zone: it goes from -14 to 14 hours"},
      {"40.45",   "73.59X",   "5",   "ozek.sun line 3: 73.59X: a longitude ends in W or E"},
      // Lines that are no number read as 0, as they always have.
      {"forty",   "",         "five", ""},
  };
  for (const Case& c : cases) {
    const core::SunFileReading reading = core::sunFileOf(linesOf(c.latitude, c.longitude, c.zone));
    EXPECT_EQ(reading.problem.value_or(""), c.problem) << c.latitude << " " << c.longitude << " " << c.zone;
  }
}

TEST(SunFileProblem, DecimalDegreesWithALetterAreTakenAsWritten) {
  const core::Place place = core::sunFileOf(linesOf("40.7128N", "74.0060 W", "5")).place;
  EXPECT_DOUBLE_EQ(place.latitude, 40.7128);
  EXPECT_DOUBLE_EQ(place.longitude, -74.0060);
  const core::Place south = core::sunFileOf(linesOf("33.8688S", "151.2093e", "-10")).place;
  EXPECT_DOUBLE_EQ(south.latitude, -33.8688);
  EXPECT_DOUBLE_EQ(south.longitude, 151.2093);
  EXPECT_DOUBLE_EQ(south.standardOffset, 10);
}

TEST(DegreesMinutesText, WritesTheNearestSecond) {
  struct Case {
    double degrees;
    const char* text;
  };
  const Case cases[] = {
      {40.75, "40.45"},   {40.7128, "40.4246"}, {-33.8688, "-33.5208"},
      {0, "0.00"},        {59.99999, "60.00"},  {-0.0001, "0.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(core::degreesMinutesText(c.degrees), c.text) << c.degrees;
}

// A place written out and read back is the same place, to the second of
// arc, with its zone and the setting lines kept as they were.
TEST(SunFileText, ReadsBackAsTheSamePlace) {
  core::Place place;
  place.name = "Zürich";
  place.latitude = 47.36667;
  place.longitude = 8.55;
  place.zone = "Europe/Zurich";
  place.standardOffset = 1;
  place.zoneAbbreviation = "CET";
  const std::vector<std::string> settings = {"candle-lighting 18 minutes", "havdalah 8.5 degrees"};
  const std::string text = core::sunFileText(place, settings);
  EXPECT_EQ(text, "Zürich\n47.22\n-8.33\n-1\nCET\nEurope/Zurich\n"
                  "candle-lighting 18 minutes\nhavdalah 8.5 degrees\n");

  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(text.substr(at, end - at));
  const core::SunFileReading reading = core::sunFileOf(lines);
  EXPECT_FALSE(reading.problem);
  EXPECT_EQ(reading.place.name, place.name);
  EXPECT_NEAR(reading.place.latitude, place.latitude, 1.0 / 3600);
  EXPECT_NEAR(reading.place.longitude, place.longitude, 1.0 / 3600);
  EXPECT_EQ(reading.place.standardOffset, 1);
  EXPECT_EQ(reading.place.zone, place.zone);
  EXPECT_EQ(reading.settingLines, settings);
  EXPECT_EQ(reading.place.settings.candleMinutes, 18);
}

TEST(SunFileText, TheDefaultFileIsNewYork) {
  const core::SunFileReading reading = core::sunFileOf({"New York", "40.45", "73.59", "5", "EST"});
  EXPECT_EQ(core::defaultSunFileText(), "New York\n40.45\n73.59\n5\nEST\n");
  EXPECT_FALSE(reading.problem);
  EXPECT_NEAR(reading.place.longitude, -73.9833, 1e-3);
}

}  // namespace
