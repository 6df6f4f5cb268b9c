// The sunset parameter file: finding it, creating the default, the number
// syntax of its lines and the conversion of its values.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/program_end.h"
#include "readings/sun_parameters.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"

namespace {

constexpr double radiansPerDegree = 0.0174533;
constexpr double radiansPerHour = 0.261799;
// A latitude or longitude line that reads as 0: half a second of arc, from
// the rounding step of the conversion.
const double zeroLine = dmsToDegrees(0) * radiansPerDegree;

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

class SunParameterFileTest : public ScreenTest {
 protected:
  ScratchDir scratch;

  void SetUp() override {
    ScreenTest::SetUp();
    sunFilePath = "ozek.sun";
  }

  SunParametersRecord readFile(const std::string& contents) {
    writeFileBytes(scratch.file("ozek.sun"), contents);
    SunParameters = {};
    EXPECT_EQ(readSunParameters(), 0);
    return SunParameters;
  }
};

TEST_F(SunParameterFileTest, ReadsTheFiveLinesInRadians) {
  SunParametersRecord place = readFile("New York\n40.45\n73.59\n5\nEST\n");
  EXPECT_EQ(place.placeName, "New York");
  EXPECT_DOUBLE_EQ(place.latitude, dmsToDegrees(40.45) * radiansPerDegree);
  EXPECT_DOUBLE_EQ(place.longitude, dmsToDegrees(73.59) * radiansPerDegree);
  EXPECT_DOUBLE_EQ(place.zoneOffset, 5 * radiansPerHour);
  EXPECT_EQ(place.zoneName, "EST");
}

TEST_F(SunParameterFileTest, CarriageReturnLineEndsReadTheSame) {
  SunParametersRecord place = readFile("New York\r\n40.45\r\n73.59\r\n5\r\nEST\r\n");
  EXPECT_EQ(place.placeName, "New York");
  EXPECT_DOUBLE_EQ(place.latitude, dmsToDegrees(40.45) * radiansPerDegree);
  EXPECT_DOUBLE_EQ(place.zoneOffset, 5 * radiansPerHour);
  EXPECT_EQ(place.zoneName, "EST");
}

TEST_F(SunParameterFileTest, ZoneHoursAreDecimalNotMinutes) {
  EXPECT_DOUBLE_EQ(readFile("Delhi\n28.36\n-77.12\n-5.5\nIST\n").zoneOffset, -5.5 * radiansPerHour);
  EXPECT_DOUBLE_EQ(readFile("X\n0\n0\n5.30\nX\n").zoneOffset, 5.3 * radiansPerHour);
}

TEST_F(SunParameterFileTest, BlanksBeforeANumberAreSkippedAfterItGiveZero) {
  EXPECT_DOUBLE_EQ(readFile("A\n  40.45\n0\n0\nZ\n").latitude, dmsToDegrees(40.45) * radiansPerDegree);
  EXPECT_DOUBLE_EQ(readFile("A\n40.45 \n0\n0\nZ\n").latitude, zeroLine);
}

TEST_F(SunParameterFileTest, MissingLinesReadAsEmptyOrZero) {
  SunParametersRecord place = readFile("Nowhere\n40.45\n73.59");  // no zone, no name, no last line end
  EXPECT_EQ(place.placeName, "Nowhere");
  EXPECT_DOUBLE_EQ(place.longitude, dmsToDegrees(73.59) * radiansPerDegree);
  EXPECT_DOUBLE_EQ(place.zoneOffset, 0);
  EXPECT_EQ(place.zoneName, "");

  place = readFile("");
  EXPECT_EQ(place.placeName, "");
  EXPECT_DOUBLE_EQ(place.latitude, zeroLine);
  EXPECT_EQ(place.zoneName, "");
}

TEST_F(SunParameterFileTest, TheSixthLineNamesAZoneAndLaterLinesAreIgnored) {
  struct Case {
    const char* contents;
    const char* zoneName;
    const char* timeZone;
  };
  const Case cases[] = {
      {"A\n1\n2\n3\nZONE\nAmerica/New_York\nEurope/London\n", "ZONE", "America/New_York"},
      {"A\n1\n2\n3\nZONE\r\n Asia/Jerusalem\t\r\n", "ZONE", "Asia/Jerusalem"},
      {"A\n1\n2\n3\nZONE\nAustralia/Sydney", "ZONE", "Australia/Sydney"},  // no last line end
      {"A\n1\n2\n3\nZONE\n", "ZONE", ""},
      {"A\n1\n2\n3\nZONE\n\nAmerica/New_York\n", "ZONE", ""},
      {"A\n1\n2\n3\nZONE\n \t \n", "ZONE", ""},
      {"A\n1\n2\n3\n", "", ""},
  };
  for (const Case& c : cases) {
    SunParametersRecord place = readFile(c.contents);
    EXPECT_EQ(place.zoneName, c.zoneName) << c.contents;
    EXPECT_EQ(place.timeZone, c.timeZone) << c.contents;
  }
}

TEST_F(SunParameterFileTest, AFileThatCannotBeReadReportsItsError) {
  sunFilePath = scratch.file("gone.sun");
  EXPECT_EQ(readSunParameters(), ENOENT);
  std::filesystem::create_directory(scratch.file("folder.sun"));
  sunFilePath = scratch.file("folder.sun");
  EXPECT_EQ(readSunParameters(), EISDIR);
}

class LoadSunParametersTest : public SunParameterFileTest {};

TEST_F(LoadSunParametersTest, CreatesTheDefaultFileAfterTheMessage) {
  queueKeys("x");
  loadSunParameters();
  EXPECT_EQ(trimmedRow(1), "Can't find the Sunset Parameter file OZEK.SUN. Creating default file.");
  EXPECT_EQ(trimmedRow(25), "                      Strike any key to continue...");
  EXPECT_EQ(queuedKeyCount(), 0u);
  EXPECT_EQ(readFileBytes(scratch.file("ozek.sun")), "New York\n40.45\n73.59\n5\nEST\n");
  EXPECT_EQ(sunFilePath, "ozek.sun");

  // The next start finds it and shows nothing.
  resetConsoleForTest();
  loadSunParameters();
  EXPECT_EQ(trimmedRow(1), "");
  EXPECT_EQ(sunFilePath, "ozek.sun");
  EXPECT_EQ(readSunParameters(), 0);
  EXPECT_EQ(SunParameters.placeName, "New York");
}

TEST_F(LoadSunParametersTest, FindsTheFileAlongThePathAndPrefersTheCurrentDirectory) {
  std::filesystem::create_directory(scratch.file("along"));
  writeFileBytes(scratch.file("along/ozek.sun"), "Along\n1\n2\n3\nZ\n");
  searchPath = scratch.file("along");
  loadSunParameters();
  EXPECT_EQ(trimmedRow(1), "");
  ASSERT_EQ(readSunParameters(), 0);
  EXPECT_EQ(SunParameters.placeName, "Along");

  writeFileBytes(scratch.file("ozek.sun"), "Here\n1\n2\n3\nZ\n");
  loadSunParameters();
  ASSERT_EQ(readSunParameters(), 0);
  EXPECT_EQ(SunParameters.placeName, "Here");
}

TEST_F(LoadSunParametersTest, ADefaultFileThatCannotBeCreatedEndsWithStatusOne) {
  // A directory of that name is not a parameter file and cannot be replaced.
  std::filesystem::create_directory(scratch.file("ozek.sun"));
  queueKeys("x");
  try {
    loadSunParameters();
    FAIL() << "the program went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 1);
  }
  std::string screen = screenDump();
  EXPECT_NE(screen.find("ozek.sun"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Is a directory"), std::string::npos) << screen;
}

}  // namespace
