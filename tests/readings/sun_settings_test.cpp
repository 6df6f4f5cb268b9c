// The settings after the sixth line of ozek.sun: what each line sets, the
// lines that are ignored with a problem, and how the file gives them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/sun_file.h"
#include "core/sun_settings.h"
#include "readings/sun_parameters.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"
#include "sun_file_fixture.h"

// Shown in failure messages (found beside the type, in the global namespace).
namespace core {
// Tests the setting lines in two stages: first single lines passed straight to withSettingLine,
// then whole files read through the fixture. withSettingLine takes the settings so far and returns
// them with one more line applied, so the order of lines matters and a refused line leaves its
// trace in the problem field. Both stages end in expectSettings, which compares candle minutes,
// Havdalah and problem together. The message test goes one step further and turns a problem into
// the text shown to the user.
static void PrintTo(const SettingProblem& problem, std::ostream* os) {
  *os << (problem.unknownWord ? "unknown word " : "bad value ") << problem.word << " / " << problem.value;
}
}  // namespace core

namespace {

using core::HavdalahSetting;
using core::SettingProblem;
using core::SunSettings;
using core::settingLineLimit;
using core::withSettingLine;
using core::settingMessageOf;
using core::SettingMessage;
using core::withoutSurroundingBlanks;

// The field order matters, since the tables fill it by position: {18, {}, {}} means 18 candle
// minutes, no Havdalah and no problem. An empty optional means not set, which differs from a value
// of 0.
struct Expected {
  std::optional<double> candleMinutes;
  std::optional<HavdalahSetting> havdalah;
  std::optional<SettingProblem> problem;
};

// All three fields are checked for each line, so a refused line that also changed a value would
// fail. For "candle-lighting 121 minutes" the problem must be there and candleMinutes must still
// be empty.
void expectSettings(const SunSettings& settings, const Expected& expected, const std::string& what) {
  EXPECT_EQ(settings.candleMinutes, expected.candleMinutes) << what;
  EXPECT_EQ(settings.havdalah, expected.havdalah) << what;
  EXPECT_EQ(settings.problem, expected.problem) << what;
}

TEST(SettingLine, EachLineSetsItsValueOrIsIgnoredWithItsProblem) {
  struct Case {
    const char* line;
    Expected expected;
  };
  const HavdalahSetting degrees{true, 8.5}, minutes{false, 50};
  // An unknown word is reported without its value: "candles 18 minutes" gives "candles" and an
  // empty text. A known word with a refused value keeps the value as written, unit included. Blank
  // lines are no problem, and letter case does not matter. Numbers with a sign, a comma, a leading
  // point or an exponent are refused.
  const Case cases[] = {
      {"candle-lighting 18 minutes", {18, {}, {}}},
      {"candle-lighting 40 minutes", {40, {}, {}}},
      {"  Candle-Lighting\t18   MINUTES \r", {18, {}, {}}},
      {"candle-lighting 1 minute", {1, {}, {}}},
      {"candle-lighting 0 minutes", {0, {}, {}}},
      {"candle-lighting 120 minutes", {120, {}, {}}},
      {"havdalah 8.5 degrees", {{}, degrees, {}}},
      {"havdalah 50 minutes", {{}, minutes, {}}},
      {"HAVDALAH 50 Minutes", {{}, minutes, {}}},
      {"havdalah 18 degrees", {{}, HavdalahSetting{true, 18}, {}}},
      {"", {}},
      {" \t\r", {}},
      {"candles 18 minutes", {{}, {}, SettingProblem{"candles", "", true}}},
      {"Europe/London", {{}, {}, SettingProblem{"Europe/London", "", true}}},
      {"candle-lighting", {{}, {}, SettingProblem{"candle-lighting", "", false}}},
      {"candle-lighting 18", {{}, {}, SettingProblem{"candle-lighting", "18", false}}},
      {"candle-lighting 18 degrees", {{}, {}, SettingProblem{"candle-lighting", "18 degrees", false}}},
      {"candle-lighting -18 minutes", {{}, {}, SettingProblem{"candle-lighting", "-18 minutes", false}}},
      {"candle-lighting 121 minutes", {{}, {}, SettingProblem{"candle-lighting", "121 minutes", false}}},
      {"candle-lighting 18 minutes early", {{}, {}, SettingProblem{"candle-lighting", "18 minutes early", false}}},
      {"candle-lighting eighteen minutes", {{}, {}, SettingProblem{"candle-lighting", "eighteen minutes", false}}},
      {"havdalah 8,5 degrees", {{}, {}, SettingProblem{"havdalah", "8,5 degrees", false}}},
      {"havdalah 8.5.1 degrees", {{}, {}, SettingProblem{"havdalah", "8.5.1 degrees", false}}},
      {"havdalah .5 degrees", {{}, {}, SettingProblem{"havdalah", ".5 degrees", false}}},
      {"havdalah 1e1 degrees", {{}, {}, SettingProblem{"havdalah", "1e1 degrees", false}}},
      {"havdalah 19 degrees", {{}, {}, SettingProblem{"havdalah", "19 degrees", false}}},
      {"havdalah 181 minutes", {{}, {}, SettingProblem{"havdalah", "181 minutes", false}}},
      {"havdalah 50 hours", {{}, {}, SettingProblem{"havdalah", "50 hours", false}}},
  };
  // Each line starts from empty settings, so no case depends on the one before it.
  for (const Case& c : cases) expectSettings(withSettingLine({}, c.line), c.expected, c.line);
}

// Each end of each range, in the plural and the singular unit: both ends
// taken, the value just above the top refused. (No negative number can
// be written, so 0 has no outside below it.)
TEST(SettingLine, EachRangeTakesBothItsEndsInEitherUnit) {
  struct Range {
    const char* word;
    const char* units[2];
    const char* least;
    const char* most;
    // A fraction above the top shows that the limit applies to the exact number: 120.1 cut down to
    // 120 would wrongly pass.
    const char* justAbove;
    double leastValue, mostValue;
    // Three states in one field: nothing for candle-lighting, false for Havdalah in minutes, true
    // for Havdalah in degrees.
    std::optional<bool> havdalahInDegrees;  // nothing: candle-lighting
  };
  const Range ranges[] = {
      {"candle-lighting", {"minutes", "minute"}, "0", "120", "120.1", 0, 120, {}},
      {"havdalah", {"minutes", "minute"}, "0", "180", "180.1", 0, 180, false},
      {"havdalah", {"degrees", "degree"}, "0", "18", "18.1", 0, 18, true},
  };
  auto taken = [](const Range& range, double value) {
    // This tests whether the optional is empty, not the bool inside it. The minutes range holds
    // false and must go on to the Havdalah result below.
    if (!range.havdalahInDegrees) return Expected{value, {}, {}};
    return Expected{{}, HavdalahSetting{*range.havdalahInDegrees, value}, {}};
  };
  for (const Range& range : ranges) {
    for (const std::string unit : range.units) {
      const std::string word = range.word;
      const std::string least = word + " " + range.least + " " + unit;
      const std::string most = word + " " + range.most + " " + unit;
      // Built without the word because the problem stores word and value apart; the word is put in
      // front again to form the line.
      const std::string above = std::string(range.justAbove) + " " + unit;
      expectSettings(withSettingLine({}, least), taken(range, range.leastValue), least);
      expectSettings(withSettingLine({}, most), taken(range, range.mostValue), most);
      expectSettings(withSettingLine({}, word + " " + above), {{}, {}, SettingProblem{word, above, false}},
                     word + " " + above);
    }
  }
}

// Candle minutes go from 18 to 40 and Havdalah from 8.5 degrees to 50 minutes. "havdalah soon" is
// refused, so the 50 minutes stay, and its problem does not displace the earlier one from "shabbat
// 1 day".
TEST(SettingLine, ALaterLineReplacesAnEarlierAndTheFirstProblemStays) {
  SunSettings settings;
  // The settings are moved into each call and assigned back from its result, so every line builds
  // on all the lines before it.
  for (const char* line : {"candle-lighting 18 minutes", "havdalah 8.5 degrees", "shabbat 1 day",
                           "candle-lighting 40 minutes", "havdalah 50 minutes", "havdalah soon"})
    settings = withSettingLine(std::move(settings), line);
  expectSettings(settings, {40, HavdalahSetting{false, 50}, SettingProblem{"shabbat", "", true}}, "all");
}

TEST(SettingLine, TheMessageOfAnIgnoredLineQuotesTheFile) {
  struct Case {
    const char* line;
    const char* message;
  };
  // The word keeps the spelling of the file, as in "Havdalah", and blanks inside the value survive
  // while those around it are dropped. A known word with nothing after it gets a message of its
  // own.
  const Case cases[] = {
      {"candles 18 minutes", "Unknown setting \"candles\" in ozek.sun"},
      {"Havdalah 50", "Bad value \"50\" for Havdalah in ozek.sun"},
      {"candle-lighting  18  degrees ", "Bad value \"18  degrees\" for candle-lighting in ozek.sun"},
      {"havdalah", "No value for havdalah in ozek.sun"},
  };
  for (const Case& c : cases) {
    std::optional<SettingProblem> problem = withSettingLine({}, c.line).problem;
    // Without a problem there is nothing to build a message from, so the test stops before the
    // dereference.
    ASSERT_TRUE(problem) << c.line;
    SettingMessage message = settingMessageOf(*problem);
    // The message comes in three pieces. Only the joined text is compared, so this does not check
    // where the pieces are divided.
    EXPECT_EQ(message.before + message.fileText + message.after, c.message);
  }
}

using SunSettingsFileTest = SunFileTest;

TEST_F(SunSettingsFileTest, SettingsComeAfterTheSixthLineOnly) {
  struct Case {
    const char* contents;
    const char* timeZone;
    Expected expected;
  };
  // The position of a line decides its meaning: "Europe/London" is a zone name on line six but an
  // unknown setting on line seven. Blank lines between settings are passed over, and a last
  // setting without a line end still counts.
  const Case cases[] = {
      {"NY\n40.45\n73.59\n5\nEST\n", "", {}},
      {"NY\n40.45\n73.59\n5\nEST\nAmerica/New_York\n", "America/New_York", {}},
      // A blank sixth line keeps the standard time of line 4.
      {"NY\n40.45\n73.59\n5\nEST\n\ncandle-lighting 18 minutes\n", "", {18, {}, {}}},
      {"NY\r\n40.45\r\n73.59\r\n5\r\nEST\r\nAmerica/New_York\r\ncandle-lighting 18 minutes\r\n"
       "\r\nhavdalah 8.5 degrees\r\n",
       "America/New_York", {18, HavdalahSetting{true, 8.5}, {}}},
      {"NY\n40.45\n73.59\n5\nEST\n\nhavdalah 50 minutes", "", {{}, HavdalahSetting{false, 50}, {}}},
      // A setting on the sixth line is read as the name of a zone.
      {"NY\n40.45\n73.59\n5\nEST\ncandle-lighting 18 minutes\n", "candle-lighting 18 minutes", {}},
      {"NY\n40.45\n73.59\n5\nEST\n\nEurope/London\n", "", {{}, {}, SettingProblem{"Europe/London", "", true}}},
  };
  for (const Case& c : cases) {
    core::Place place = readFile(c.contents);
    EXPECT_EQ(place.zone, c.timeZone) << c.contents;
    expectSettings(place.settings, c.expected, c.contents);
  }
}

TEST_F(SunSettingsFileTest, LinesPastTheLimitOfSettingsAreNotRead) {
  std::string contents = "NY\n40.45\n73.59\n5\nEST\n\n";
  for (int line = 1; line < settingLineLimit; ++line) contents += "\n";
  core::Place place = readFile(contents + "candle-lighting 18 minutes\nhavdalah 50 minutes\n");
  // Comparing the optional itself with 18 fails cleanly when it is empty, with no dereference.
  EXPECT_EQ(place.settings.candleMinutes, 18);
  EXPECT_FALSE(place.settings.havdalah);
}

TEST_F(SunSettingsFileTest, SettingsRemovedFromTheFileAreGoneAtTheNextReading) {
  // The result is dropped on purpose: this reading matters for what it could leave behind, both a
  // value and a problem. The next call writes the same file name again without any settings.
  readFile("NY\n40.45\n73.59\n5\nEST\n\ncandle-lighting 18 minutes\nnonsense\n");
  core::Place place = readFile("NY\n40.45\n73.59\n5\nEST\n");
  EXPECT_FALSE(place.settings.any());
}

}  // namespace
