// The sunset parameter file: finding it, creating the default, the number
// syntax of its lines and the conversion of its values.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <string>

#include "platform/program_end.h"
#include "platform/regular_file.h"
#include "readings/sun_parameters.h"
#include "support/memory_limit.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"
#include "sun_file_fixture.h"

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

using SunParameterFileTest = SunFileTest;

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

TEST_F(SunParameterFileTest, TheSixthLineNamesAZone) {
  struct Case {
    const char* contents;
    const char* zoneName;
    const char* timeZone;
  };
  const Case cases[] = {
      {"A\n1\n2\n3\nZONE\nAmerica/New_York\nEurope/London\n", "ZONE", "America/New_York"},
      {"A\n1\n2\n3\nZONE\r\n Asia/Jerusalem\t\r\n", "ZONE", "Asia/Jerusalem"},
      {"A\r\n1\r\n2\r\n3\r\nZONE\r\nAsia/Jerusalem\r\r\n", "ZONE", "Asia/Jerusalem"},
      {"A\n1\n2\n3\nZONE\nAsia/Jerusalem \r \n", "ZONE", "Asia/Jerusalem"},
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
  // A FIFO without a writer, a link to an endless device and a folder are
  // refused at once, and the values of the last reading stay.
  std::filesystem::create_directory(scratch.file("folder.sun"));
  ASSERT_EQ(::mkfifo(scratch.file("fifo.sun").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", scratch.file("zero.sun"));
  struct Case {
    const char* name;
    int error;
  };
  for (const Case& c : {Case{"gone.sun", ENOENT}, Case{"folder.sun", EISDIR},
                        Case{"fifo.sun", NotRegularFile}, Case{"zero.sun", NotRegularFile}}) {
    SunParameters.placeName = "Earlier";
    sunFilePath = scratch.file(c.name);
    EXPECT_EQ(readSunParameters(), c.error) << c.name;
    EXPECT_EQ(SunParameters.placeName, "Earlier") << c.name;
  }
}

TEST_F(SunParameterFileTest, LongNamesKeep255CharactersAndTheLinesAfterThemCount) {
  const std::string place = "P" + std::string(400, 'p');
  SunParametersRecord read = readFile(place + "\r\n40.45\r\n73.59\r\n5\r\n" + std::string(300, 'z') + "\r\n");
  EXPECT_EQ(read.placeName, place.substr(0, 255));
  EXPECT_DOUBLE_EQ(read.latitude, dmsToDegrees(40.45) * radiansPerDegree);
  EXPECT_DOUBLE_EQ(read.zoneOffset, 5 * radiansPerHour);
  EXPECT_EQ(read.zoneName, std::string(255, 'z'));
}

// The bytes this process has read so far, by its own count.
std::uint64_t bytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

// 8 GiB without a line end (sparse, so it costs no disk): the reading
// stops once the first line passes 4096 bytes, the file is reported as
// not one of ours, and the values of the last reading stay.
TEST_F(SunParameterFileTest, AHugeFileWithoutALineEndStopsAtTheLineLimit) {
  if (!std::filesystem::exists("/proc/self/io")) GTEST_SKIP() << "no /proc/self/io here";
  writeFileBytes(scratch.file("ozek.sun"), "Big");
  std::filesystem::resize_file(scratch.file("ozek.sun"), std::uintmax_t{8} << 30);
  SunParameters.placeName = "Earlier";
  const std::uint64_t before = bytesReadSoFar();
  EXPECT_EQ(readSunParameters(), LineTooLong);
  EXPECT_LT(bytesReadSoFar() - before, std::uint64_t{1} << 20);
  EXPECT_EQ(SunParameters.placeName, "Earlier");
  EXPECT_EQ(fileErrorReason(LineTooLong), "Line too long");
}

TEST_F(SunParameterFileTest, ALineAtTheLimitIsStillRead) {
  SunParametersRecord read = readFile(std::string(4096, 'p') + "\n1\n2\n3\nZ\n");
  EXPECT_EQ(read.placeName, std::string(255, 'p'));
  EXPECT_EQ(read.zoneName, "Z");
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
  // A folder, a FIFO (which nobody reads: opening it to write would wait
  // for ever) or a link to a device of that name is not a parameter file;
  // it is not found, and it is neither written nor replaced.
  struct Case {
    const char* kind;
    const char* reason;
  };
  // A link to a file that is not there is not followed either: the
  // default file is made only as a new file.
  for (const Case& c : {Case{"folder", "Is a directory"}, Case{"fifo", "Not a regular file"},
                        Case{"device", "Not a regular file"}, Case{"dangling link", "File exists"}}) {
    const std::string name = scratch.file("ozek.sun");
    std::filesystem::remove_all(name);
    const std::string kind = c.kind;
    if (kind == "folder") std::filesystem::create_directory(name);
    if (kind == "fifo") {
      ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    }
    if (kind == "device") std::filesystem::create_symlink("/dev/null", name);
    if (kind == "dangling link") std::filesystem::create_symlink(scratch.file("elsewhere"), name);
    resetConsoleForTest();
    queueKeys("x");
    try {
      loadSunParameters();
      ADD_FAILURE() << c.kind << ": the program went on";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.status, 1) << c.kind;
    }
    const std::string screen = screenDump();
    EXPECT_NE(screen.find(std::string("|ozek.sun: ") + c.reason + "\n"), std::string::npos) << screen;
    const auto status = std::filesystem::symlink_status(name).type();
    EXPECT_EQ(status, kind == "folder"   ? std::filesystem::file_type::directory
                      : kind == "fifo" ? std::filesystem::file_type::fifo
                                       : std::filesystem::file_type::symlink)
        << c.kind;
    EXPECT_FALSE(std::filesystem::exists(scratch.file("elsewhere"))) << c.kind;
  }
}

}  // namespace
