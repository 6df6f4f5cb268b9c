// ozek --places and ozek --set-place: the real program run without a
// terminal; the json read back by Python's json module, the sunset file
// it writes read back by the program's own reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/sun_file.h"
#include "readings/sun_parameters.h"
#include "readings/town_file.h"
#include "support/paths.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

ProgramRun runOzek(const std::vector<std::string>& args) { return runProgram(programPath("ozek"), args); }

const core::TownList& shippedTowns() {
  static const TownFile file = readTownFile(sourceDir() + "/data/places.txt");
  return file.list;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The json array read by Python, one line a town: its keys in order,
// then each value, tab-separated.
std::vector<std::string> jsonRead(const std::string& json) {
  ScratchDir scratch;
  writeFileBytes(scratch.file("places.json"), json);
  const ProgramRun python = runProgram(
      "/usr/bin/python3",
      {"-c",
       "import json, sys\n"
       "for town in json.load(open(sys.argv[1], encoding='utf-8')):\n"
       "    print(','.join(town), *['%.4f' % v if type(v) is float else repr(v) for v in town.values()],\n"
       "          sep='\\t')\n",
       scratch.file("places.json")});
  EXPECT_EQ(python.status, 0) << python.err;
  return linesOf(python.out);
}

std::string degrees(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

TEST(PlacesCommand, JsonHoldsTheTownsOfTheSearchBestFirst) {
  if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "no python3";
  const ProgramRun run = runOzek({"--places", "Lakewood", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> read = jsonRead(run.out);
  const core::TownList& list = shippedTowns();
  const std::vector<std::size_t> expected = core::searchTowns(list, "Lakewood", 20);
  ASSERT_EQ(read.size(), expected.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    const core::Town& town = list.towns[expected[i]];
    EXPECT_EQ(read[i], "name,region,country,latitude,longitude,zone,population\t'" + town.name + "'\t'" +
                           town.region + "'\t'" + town.country + "'\t" + degrees(town.latitude) + "\t" +
                           degrees(town.longitude) + "\t'" + town.zone + "'\t" + std::to_string(town.population));
  }
  EXPECT_EQ(read.front().substr(read.front().find('\t')), "\t'Lakewood'\t'CO'\t'US'\t39.7047\t-105.0814\t'America/Denver'\t152597");
}

TEST(PlacesCommand, TextIsAHeadingAndAlignedColumnsOfAtMostTwentyTowns) {
  const ProgramRun run = runOzek({"--places", "Mont"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 21u) << run.out;
  EXPECT_EQ(lines[0].substr(0, 4), "name");
  for (const std::string& line : lines) EXPECT_NE(line.find("  "), std::string::npos) << line;

  const ProgramRun one = runOzek({"--places", "Bnei", "Brak"});  // the words of a name unquoted
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(linesOf(one.out).at(1),
            "Bnei Brak  05      IL        32.0807    34.8338  Asia/Jerusalem      154400");
}

TEST(PlacesCommand, NoPlaceAndBadWordsGetOneLineAndStatusOne) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"--places", "Nowhere At All"}, "ozek: no place named \"Nowhere At All\"\n"},
      {{"--places"}, "ozek: --places needs the name of a place (\"ozek --places Jerusalem\")\n"},
      {{"--places", "Paris", "--format", "xml"}, "ozek: --places: unknown format: xml (text or json)\n"},
      {{"--places", "Paris", "--format"}, "ozek: --places: --format needs a format (text or json)\n"},
      {{"--places", "Paris", "--israel"}, "ozek: --places: unknown option: --israel\n"},
      {{"--places", "--format", "--json", "Paris"}, "ozek: --places: --format needs a format (text or json)\n"},
      {{"--places", "Paris", "--format="}, "ozek: --places: --format needs a format (text or json)\n"},
      {{"--set-place"}, "ozek: --set-place needs the name of a place (\"ozek --set-place Jerusalem\")\n"},
      {{"--set-place", "Nowhere At All"},
       "ozek: no place named \"Nowhere At All\" (ozek --places NAME lists the places of a name)\n"},
  };
  ScratchDir scratch;
  for (const Case& c : cases) {
    const ProgramRun run = runOzek(c.args);
    EXPECT_EQ(run.status, 1) << c.args.back();
    EXPECT_EQ(run.out, "") << c.args.back();
    EXPECT_EQ(run.err, c.err) << c.args.back();
  }
  EXPECT_FALSE(std::filesystem::exists(scratch.file("user-config"))) << "nothing written";
}

// Into a pipe whose reader has gone: quietly, with the status of SIGPIPE.
TEST(PlacesCommand, AReaderGoneEndsItQuietly) {
  const ProgramRun run = runProgram("/bin/sh", {"-c", "\"$0\" --places Paris; echo \"status $?\" >&2", programPath("ozek")},
                                    {.environment = {}, .fakeTime = {}, .outputReaderGone = true});
  EXPECT_EQ(run.err, "status 141\n");
}

class SetPlaceTest : public ::testing::Test {
 protected:
  ScratchDir scratch;
  std::string userFile() const { return scratch.file("user-config/ozek/ozek.sun"); }
};

// Over an existing file: the five lines and the zone line of the town,
// the candle-lighting and Havdalah lines kept, the file replaced whole
// (no temporary file left), and what was written said with its path.
TEST_F(SetPlaceTest, WritesTheTownAndKeepsTheSettingLines) {
  std::filesystem::create_directories(scratch.file("user-config/ozek"));
  writeFileBytes(userFile(), "New York\n40.45\n73.59\n5\nEST\n\ncandle-lighting 40 minutes\nhavdalah 8.5 degrees\n");
  const ProgramRun run = runOzek({"--set-place", "Lakewood,", "NJ"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string written =
      "Lakewood\n40.0552\n74.1303\n5\nEST\nAmerica/New_York\ncandle-lighting 40 minutes\nhavdalah 8.5 degrees\n";
  EXPECT_EQ(readFileBytes(userFile()), written);
  EXPECT_EQ(run.out, "Wrote " + userFile() + " for Lakewood, NJ, US:\n" + written);
  EXPECT_EQ(run.err, "");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(scratch.file("user-config/ozek"))) ++files;
  EXPECT_EQ(files, 1u);

  const SunFileRead read = readSunFile(userFile());
  ASSERT_EQ(read.error, 0);
  EXPECT_FALSE(read.reading.problem);
  EXPECT_NEAR(read.reading.place.latitude, 40.0979, 1.0 / 3600);
  EXPECT_NEAR(read.reading.place.longitude, -74.2176, 1.0 / 3600);
  EXPECT_EQ(read.reading.place.settings.candleMinutes, 40);
}

// A new file in the user's folder (made 0700); the name shared by other
// towns is said on standard error with the one taken.
TEST_F(SetPlaceTest, ANewFileGoesInTheUsersFolderAndANamesakeIsNamed) {
  const ProgramRun run = runOzek({"--set-place", "Lakewood"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(readFileBytes(userFile()), "Lakewood\n39.4217\n105.0453\n7\nMST\nAmerica/Denver\n");
  EXPECT_EQ(std::filesystem::status(scratch.file("user-config/ozek")).permissions(),
            std::filesystem::perms::owner_all);
  EXPECT_EQ(run.err,
            "ozek: \"Lakewood\" is Lakewood, CO, US here; also Lakewood, CA, US; Lakewood, WA, US; "
            "Lakewood, NJ, US; ... (name the region or country: \"Lakewood, CA\")\n");
  EXPECT_FALSE(std::filesystem::exists(scratch.file("ozek.sun")));
}

// The file ozek reads from the folder it starts in is the one replaced.
TEST_F(SetPlaceTest, AFileInTheStartFolderIsTheOneReplaced) {
  writeFileBytes(scratch.file("ozek.sun"), "Here\n1\n2\n3\nZ\n\ncandle-lighting 18 minutes\n");
  const ProgramRun run = runOzek({"--set-place", "Jerusalem"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(readFileBytes(scratch.file("ozek.sun")),
            "Jerusalem\n31.4608\n-35.1259\n-2\nIST\nAsia/Jerusalem\ncandle-lighting 18 minutes\n");
  EXPECT_FALSE(std::filesystem::exists(userFile()));
}

}  // namespace

namespace {

// The day's times and the year's list at a town by its name are those of
// the ozek.sun that --set-place writes for it; a name of no place is
// refused.
TEST_F(SetPlaceTest, TheDayAtAPlaceByNameIsTheDayOfItsSunFile) {
  const ProgramRun byName = runOzek({"--day", "2027-01-01", "--place", "Bnei Brak"});
  ASSERT_EQ(byName.status, 0) << byName.err;
  EXPECT_EQ(byName.err, "");
  EXPECT_NE(byName.out.find("Times at Bnei Brak:\n"), std::string::npos) << byName.out;
  ASSERT_EQ(runOzek({"--set-place", "Bnei Brak"}).status, 0);
  const ProgramRun byFile = runOzek({"--day", "2027-01-01"});
  EXPECT_EQ(byFile.out, byName.out);
  const ProgramRun listByName = runOzek({"--list", "2027", "--place", "Bnei Brak", "--format", "csv"});
  ASSERT_EQ(listByName.status, 0) << listByName.err;
  EXPECT_NE(listByName.out.find("Candle lighting"), std::string::npos);
  EXPECT_EQ(runOzek({"--list", "2027", "--times", "--format", "csv"}).out, listByName.out);

  for (const std::vector<std::string>& when : {std::vector<std::string>{"--day", "2027-01-01"}, {"--list", "2027"}}) {
    const std::string command = when[0];
    const ProgramRun none = runOzek({command, when[1], "--place", "Nowhere At All"});
    EXPECT_EQ(none.status, 1) << command;
    EXPECT_EQ(none.out, "") << command;
  }
  const ProgramRun none = runOzek({"--day", "2027-01-01", "--place", "Nowhere At All"});
  EXPECT_EQ(none.err, "ozek: no place named \"Nowhere At All\" (ozek --places NAME lists the places of a name)\n");
}

}  // namespace
