// The sunset file read from disk: its lines, their conversion into a
// place, and the files that cannot be read.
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

using core::dmsToDegrees;
// A latitude or longitude line that reads as 0: half a second of arc, from
// the rounding step of the conversion.
const double zeroLine = dmsToDegrees(0);

using SunParameterFileTest = SunFileTest;

TEST_F(SunParameterFileTest, ReadsTheFiveLinesInRadians) {
  core::Place place = readFile("New York\n40.45\n73.59\n5\nEST\n");
  EXPECT_EQ(place.name, "New York");
  EXPECT_DOUBLE_EQ(place.latitude, dmsToDegrees(40.45));
  EXPECT_DOUBLE_EQ(place.longitude, -dmsToDegrees(73.59));
  EXPECT_DOUBLE_EQ(place.standardOffset, -5);
  EXPECT_EQ(place.zoneAbbreviation, "EST");
}

TEST_F(SunParameterFileTest, CarriageReturnLineEndsReadTheSame) {
  core::Place place = readFile("New York\r\n40.45\r\n73.59\r\n5\r\nEST\r\n");
  EXPECT_EQ(place.name, "New York");
  EXPECT_DOUBLE_EQ(place.latitude, dmsToDegrees(40.45));
  EXPECT_DOUBLE_EQ(place.standardOffset, -5);
  EXPECT_EQ(place.zoneAbbreviation, "EST");
}

TEST_F(SunParameterFileTest, ZoneHoursAreDecimalNotMinutes) {
  EXPECT_DOUBLE_EQ(readFile("Delhi\n28.36\n-77.12\n-5.5\nIST\n").standardOffset, 5.5);
  EXPECT_DOUBLE_EQ(readFile("X\n0\n0\n5.30\nX\n").standardOffset, -5.3);
}

TEST_F(SunParameterFileTest, BlanksBeforeANumberAreSkippedAfterItGiveZero) {
  EXPECT_DOUBLE_EQ(readFile("A\n  40.45\n0\n0\nZ\n").latitude, dmsToDegrees(40.45));
  EXPECT_DOUBLE_EQ(readFile("A\n40.45 \n0\n0\nZ\n").latitude, zeroLine);
}

TEST_F(SunParameterFileTest, MissingLinesReadAsEmptyOrZero) {
  core::Place place = readFile("Nowhere\n40.45\n73.59");  // no zone, no name, no last line end
  EXPECT_EQ(place.name, "Nowhere");
  EXPECT_DOUBLE_EQ(place.longitude, -dmsToDegrees(73.59));
  EXPECT_DOUBLE_EQ(place.standardOffset, 0);
  EXPECT_EQ(place.zoneAbbreviation, "");

  place = readFile("");
  EXPECT_EQ(place.name, "");
  EXPECT_DOUBLE_EQ(place.latitude, zeroLine);
  EXPECT_EQ(place.zoneAbbreviation, "");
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
    core::Place place = readFile(c.contents);
    EXPECT_EQ(place.zoneAbbreviation, c.zoneName) << c.contents;
    EXPECT_EQ(place.zone, c.timeZone) << c.contents;
  }
}

TEST_F(SunParameterFileTest, AFileThatCannotBeReadReportsItsError) {
  // A FIFO without a writer, a link to an endless device and a folder are
  // refused at once.
  std::filesystem::create_directory(scratch.file("folder.sun"));
  ASSERT_EQ(::mkfifo(scratch.file("fifo.sun").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", scratch.file("zero.sun"));
  struct Case {
    const char* name;
    int error;
  };
  for (const Case& c : {Case{"gone.sun", ENOENT}, Case{"folder.sun", EISDIR},
                        Case{"fifo.sun", NotRegularFile}, Case{"zero.sun", NotRegularFile}}) {
    EXPECT_EQ(readSunFile(scratch.file(c.name)).error, c.error) << c.name;
  }
}

TEST_F(SunParameterFileTest, LongNamesKeep255CharactersAndTheLinesAfterThemCount) {
  const std::string place = "P" + std::string(400, 'p');
  core::Place read = readFile(place + "\r\n40.45\r\n73.59\r\n5\r\n" + std::string(300, 'z') + "\r\n");
  EXPECT_EQ(read.name, place.substr(0, 255));
  EXPECT_DOUBLE_EQ(read.latitude, dmsToDegrees(40.45));
  EXPECT_DOUBLE_EQ(read.standardOffset, -5);
  EXPECT_EQ(read.zoneAbbreviation, std::string(255, 'z'));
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
// not one of ours.
TEST_F(SunParameterFileTest, AHugeFileWithoutALineEndStopsAtTheLineLimit) {
  if (!std::filesystem::exists("/proc/self/io")) GTEST_SKIP() << "no /proc/self/io here";
  writeFileBytes(scratch.file("ozek.sun"), "Big");
  std::filesystem::resize_file(scratch.file("ozek.sun"), std::uintmax_t{8} << 30);
  const std::uint64_t before = bytesReadSoFar();
  EXPECT_EQ(readSunFile("ozek.sun").error, LineTooLong);
  EXPECT_LT(bytesReadSoFar() - before, std::uint64_t{1} << 20);
  EXPECT_EQ(fileErrorReason(LineTooLong), "Line too long");
}

TEST_F(SunParameterFileTest, ALineAtTheLimitIsStillRead) {
  core::Place read = readFile(std::string(4096, 'p') + "\n1\n2\n3\nZ\n");
  EXPECT_EQ(read.name, std::string(255, 'p'));
  EXPECT_EQ(read.zoneAbbreviation, "Z");
}

}  // namespace
