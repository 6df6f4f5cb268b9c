// The towns that light the candles earlier by custom (Jerusalem 40
// minutes before sunset, Haifa and Zikhron Ya'akov 30): the real program
// run without a terminal. A year at Jerusalem against an independent
// calendar tool, Debian's hebcal, which keeps Jerusalem's custom; the
// day at each town by name or by its ozek.sun; and the file --set-place
// writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/calendar_core.h"
#include "support/calendar_reader.h"
#include "support/paths.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

const std::string newYork = "New York\n40.42N\n74.00W\n5\nEST\nAmerica/New_York\n";

class CandleCustomTest : public ::testing::Test {
 protected:
  ScratchDir scratch;  // the current folder; the user's folder below it
  std::string userFile() const { return scratch.file("user-config/ozek/ozek.sun"); }

  ProgramRun runOzek(const std::vector<std::string>& args) {
    return runProgram(programPath("ozek"), args,
                      {.environment = {{"PATH", "/usr/bin:/bin"}, {"SOURCE_DATE_EPOCH", "1800000000"}},
                       .fakeTime = {},
                       .outputReaderGone = false});
  }
};

// "4:06pm IST" as minutes after midnight.
int clockMinutes(const std::string& time) {
  int hour = 0, minute = 0;
  char half = 0;
  if (std::sscanf(time.c_str(), "%d:%d%c", &hour, &minute, &half) != 3) return -1;
  return (hour % 12 + (half == 'p' ? 12 : 0)) * 60 + minute;
}

// The time of a row of --day's text ("  Sunset                4:46pm IST").
int rowMinutes(const std::string& text, const std::string& label) {
  const std::size_t at = text.find("\n  " + label + " ");
  if (at == std::string::npos) return -1;
  return clockMinutes(text.substr(text.find_first_not_of(' ', at + 3 + label.size())));
}

bool hebcalInstalled() { return runProgram("hebcal", {"--version"}).status == 0; }

// Every candle-lighting and Havdalah of 2027 in Israel's calendar at
// Jerusalem, ozek.sun setting Havdalah alone (72 minutes, as hebcal's
// default), agrees with hebcal -C Jerusalem within the minute by which
// the two may round apart: the candles 40 minutes before sunset.
TEST_F(CandleCustomTest, AYearAtJerusalemAgreesWithHebcal) {
  if (!hebcalInstalled()) GTEST_SKIP() << "hebcal is not installed (Debian package hebcal)";
  if (const std::string missing = calendarReaderMissing(); !missing.empty()) GTEST_SKIP() << missing;
  writeFileBytes(scratch.file("ozek.sun"), newYork + "havdalah 72 minutes\n");
  const ProgramRun list =
      runOzek({"--list", "2027", "--israel", "--times", "--place", "Jerusalem", "--format", "json"});
  ASSERT_EQ(list.status, 0) << list.err;
  writeFileBytes(scratch.file("list.json"), list.out);
  std::map<std::string, std::pair<std::string, int>> ours;  // ISO date -> entry and local minutes
  for (const std::vector<std::string>& record : readCalendarFile("json", scratch.file("list.json")))
    if (record.size() == 7 && (record[1] == "Candle lighting" || record[1] == "Havdalah"))
      ours[record[0]] = {record[1], std::stoi(record[6].substr(11, 2)) * 60 + std::stoi(record[6].substr(14, 2))};

  std::map<std::string, std::pair<std::string, int>> theirs;
  std::istringstream out(runProgram("hebcal", {"-c", "-i", "-C", "Jerusalem", "-g", "-E", "2027"}).out);
  std::map<std::string, bool> hanukkah;
  std::vector<std::string> lines;
  for (std::string line; std::getline(out, line);) {
    lines.push_back(line);
    if (line.find(" Chanukah:") != std::string::npos) hanukkah[line.substr(0, 10)] = true;
  }
  for (const std::string& line : lines) {
    const std::string date = line.substr(0, 10), text = line.substr(11);
    if (!text.starts_with("Candle lighting") && !text.starts_with("Havdalah")) continue;
    const int minutes = std::stoi(line.substr(line.size() - 5, 2)) * 60 + std::stoi(line.substr(line.size() - 2));
    const core::DayNumber day = core::dayNumberOf(core::GregorianDate{static_cast<std::int16_t>(std::stoi(date)),
                                                                      static_cast<std::int16_t>(std::stoi(date.substr(5, 2))),
                                                                      static_cast<std::int16_t>(std::stoi(date.substr(8, 2)))});
    // Hanukkah's own candles, on its evenings but Friday's, are no Sabbath's.
    if (text.starts_with("Candle lighting") && !(hanukkah.count(date) && core::weekdayOf(day) != 5))
      theirs[date] = {"Candle lighting", minutes};
    else if (text.starts_with("Havdalah"))
      theirs[date] = {"Havdalah", minutes};
  }
  ASSERT_GT(theirs.size(), 100u);
  EXPECT_EQ(ours.size(), theirs.size());
  for (const auto& [date, expected] : theirs) {
    const auto found = ours.find(date);
    ASSERT_NE(found, ours.end()) << date << ": hebcal has " << expected.first;
    EXPECT_EQ(found->second.first, expected.first) << date;
    EXPECT_LE(std::abs(found->second.second - expected.second), 1) << date << " " << expected.first;
  }
}

// Minutes from candle-lighting to sunset on a Friday, by the town's
// custom where no line of ozek.sun sets them; a place is such a town by
// its name and where it lies.
TEST_F(CandleCustomTest, TheDayAtATownLightsByItsCustomUnlessTheFileSaysOtherwise) {
  struct Case {
    const char* shown;
    std::string sunFile;  // empty: none
    std::vector<std::string> place;
    int minutes;
  };
  const Case cases[] = {
      {"Jerusalem by name", "", {"--place", "Jerusalem"}, 40},
      {"Haifa by name", "", {"--place", "Haifa"}, 30},
      {"Tel Aviv by name", "", {"--place", "Tel Aviv"}, 18},
      {"New York's file sets havdalah alone", newYork + "havdalah 50 minutes\n", {"--place", "Jerusalem"}, 40},
      {"the file sets the candles", newYork + "candle-lighting 20 minutes\n", {"--place", "Jerusalem"}, 20},
      {"Jerusalem's own file", "Jerusalem\n31.4608\n-35.1259\n-2\nIST\nAsia/Jerusalem\n", {}, 40},
      {"named with its country", "Jerusalem, IL\n31.4608\n-35.1259\n-2\nIST\nAsia/Jerusalem\n", {}, 40},
      {"Zikhron Ya'akov's file", "Zikhron Ya'akov\n32.3415\n-34.5724\n-2\nIST\nAsia/Jerusalem\n", {}, 30},
      {"another spelling", "zichron-yaakov\n32.3415\n-34.5724\n-2\nIST\nAsia/Jerusalem\n", {}, 30},
      {"a Jerusalem in Ohio", "Jerusalem\n39.51\n81.05\n5\nEST\nAmerica/New_York\n", {}, 18},
      {"near Jerusalem, another name", "Mevaseret Zion\n31.4812\n-35.0858\n-2\nIST\nAsia/Jerusalem\n", {}, 18},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(scratch.file("ozek.sun"));
    if (!c.sunFile.empty()) writeFileBytes(scratch.file("ozek.sun"), c.sunFile);
    std::vector<std::string> args = {"--day", "2027-01-01"};
    args.insert(args.end(), c.place.begin(), c.place.end());
    const ProgramRun run = runOzek(args);
    ASSERT_EQ(run.status, 0) << c.shown << ": " << run.err;
    const int sunset = rowMinutes(run.out, "Sunset"), candles = rowMinutes(run.out, "Candle lighting");
    ASSERT_GT(sunset, 0) << c.shown << "\n" << run.out;
    ASSERT_GT(candles, 0) << c.shown << "\n" << run.out;
    EXPECT_EQ(sunset - candles, c.minutes) << c.shown << "\n" << run.out;
  }
}

// --set-place writes the town's custom as the candle-lighting line of the
// new file when the old one had none; a line of the user's own is kept,
// and a line that gave the old town's custom goes with that town.
TEST_F(CandleCustomTest, SetPlaceWritesTheCustomWhereTheOldFileSetNoCandles) {
  const std::string jerusalem = "Jerusalem\n31.4608\n-35.1259\n-2\nIST\nAsia/Jerusalem\n";
  struct Case {
    const char* shown;
    std::string oldFile;  // empty: none
    std::string town;
    std::string settingLines;  // of the file written
  };
  const Case cases[] = {
      {"no file", "", "Jerusalem", "candle-lighting 40 minutes\n"},
      {"havdalah alone", newYork + "havdalah 50 minutes\n", "Haifa", "havdalah 50 minutes\ncandle-lighting 30 minutes\n"},
      {"the user's own minutes", newYork + "Candle-Lighting 18 minutes\n", "Jerusalem", "Candle-Lighting 18 minutes\n"},
      {"a bad candle line", newYork + "candle-lighting soon\n", "Jerusalem", "candle-lighting soon\n"},
      {"from Jerusalem to Haifa", jerusalem + "candle-lighting 40 minutes\nhavdalah 8.5 degrees\n", "Haifa",
       "havdalah 8.5 degrees\ncandle-lighting 30 minutes\n"},
      {"from Jerusalem to Lakewood", jerusalem + "candle-lighting 40 minutes\n", "Lakewood, NJ", ""},
      {"other minutes in Jerusalem", jerusalem + "candle-lighting 25 minutes\n", "Lakewood, NJ",
       "candle-lighting 25 minutes\n"},
      {"no custom", "", "Tel Aviv", ""},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(scratch.file("user-config"));
    if (!c.oldFile.empty()) {
      std::filesystem::create_directories(scratch.file("user-config/ozek"));
      writeFileBytes(userFile(), c.oldFile);
    }
    const ProgramRun run = runOzek({"--set-place", c.town});
    ASSERT_EQ(run.status, 0) << c.shown << ": " << run.err;
    const std::string written = readFileBytes(userFile());
    std::size_t sixth = 0;
    for (int line = 0; line < 6; ++line) sixth = written.find('\n', sixth) + 1;
    EXPECT_EQ(written.substr(sixth), c.settingLines) << c.shown << ":\n" << written;
  }
}

}  // namespace
