// The whole start-up in-process: the switches, NO_COLOR, the defaults
// from today's date, the search path, and the stop without a manual.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/calendar_state.h"
#include "platform/file_search.h"
#include "platform/system_date.h"
#include "shell/engine_progress.h"
#include "shell/program_settings.h"
#include "shell/startup.h"
#include "shell_fixture.h"
#include "support/environment_setting.h"
#include "textui/documentation.h"
#include "textui/toolkit.h"

namespace {

class StartupTest : public ShellTest {
 protected:
  // The empty PATH keeps the folders of whoever runs the tests out of the search, so a manual is
  // found only where a test has put one.
  void SetUp() override {
    ShellTest::SetUp();
    setenv("PATH", "", 1);
  }
};

// One start of the program: the parameters given and the switch states expected after it. Rows
// that leave out the last value expect israel to stay false.
struct SwitchCase {
  const char* name;
  std::vector<std::string> parameters;
  bool monochrome;
  bool noTitle;
  bool israel = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SwitchesTest : public StartupTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchesTest, AreEachParameterComparedWhole) {
  writeManual(30);
  // 'x' is taken by the title screen when it is shown, and refused by
  // the menu (one beep) when it is not; '9' then ends the program.
  queueKeys("x9");
  EXPECT_EQ(runWithParameters(GetParam().parameters), 0);
  // The monochrome schemes, shown in the terminal's own colours.
  EXPECT_EQ(monochromeDisplay(), GetParam().monochrome);
  EXPECT_EQ(skipTitle, GetParam().noTitle);
  EXPECT_EQ(israelSwitch, GetParam().israel);
  // The beep shows that the title was really skipped, not merely that its flag was set: with {"M"}
  // the title takes 'x' and the count stays 0, with {"n"} the menu refuses it.
  EXPECT_EQ(bellCount(), GetParam().noTitle ? 1 : 0);
}

// A switch counts in either case and at any position, but only as a parameter of its own: "mn"
// sets nothing, while "n" fifth and "M" seventh both work. The names become part of the test
// names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Parameters, SwitchesTest,
    ::testing::Values(SwitchCase{"None", {}, false, false},
                      SwitchCase{"MThenN", {"m", "n"}, true, true},
                      SwitchCase{"NThenM", {"N", "m"}, true, true},
                      SwitchCase{"CapitalMAlone", {"M"}, true, false},
                      SwitchCase{"NAlone", {"n"}, false, true},
                      SwitchCase{"Joined", {"mn"}, false, false},
                      SwitchCase{"Dashed", {"-m"}, false, false},
                      SwitchCase{"Slashed", {"/N"}, false, false},
                      SwitchCase{"Other", {"x", "nm", "MM", ""}, false, false},
                      SwitchCase{"FifthParameter", {"a", "b", "c", "d", "n", "f", "M"}, true, true},
                      SwitchCase{"IsraelAlone", {"i"}, false, false, true},
                      SwitchCase{"CapitalIWithTheOthers", {"n", "I", "m"}, true, true, true},
                      SwitchCase{"IsraelJoinedOrDashed", {"in", "-i", "/I", "ii"}, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// No "m" is passed, so the monochrome display can come only from the variable. "n" leaves out the
// title, which is why the single key '9' is enough.
TEST_F(StartupTest, NoColorWithAValueSelectsTheMonochromeSchemes) {
  writeManual(30);
  setenv("NO_COLOR", "1", 1);
  queueKeys("9");
  EXPECT_EQ(runWithParameters({"n"}), 0);
  EXPECT_TRUE(monochromeDisplay());
}

TEST_F(StartupTest, NoColorHoldsFromTheFirstScreenOfAFirstStart) {
  writeManual(30);
  // Without this file the start-up shows a message before the menu, and that message is the
  // earliest screen on which the scheme can be seen.
  std::remove("ozek.sun");
  setenv("NO_COLOR", "1", 1);
  std::vector<std::string> firstScreen;
  unsigned char messageAttribute = 0;
  bool monochromeShown = false;
  setPresenter([&] {
    // The presenter can run many times in one start. Everything is sampled on its first call,
    // since a scheme chosen too late would still look right once the run is over.
    if (!firstScreen.empty()) return;
    firstScreen = screenRows();
    messageAttribute = cellAt(1, 1).attribute;
    monochromeShown = monochromeDisplay();
  });
  // The blank answers the message about the sunset file, '9' ends the program at the menu.
  queueKeys(" 9");
  EXPECT_EQ(runWithParameters({"n"}), 0);
  // Stops here if nothing was presented, as the next check reads the first row.
  ASSERT_FALSE(firstScreen.empty());
  EXPECT_EQ(firstScreen[0].rfind("Can't find the Sunset Parameter file OZEK.SUN.", 0), 0u) << firstScreen[0];
  EXPECT_TRUE(monochromeShown) << "the message about the sunset file was shown in colour";
  EXPECT_EQ(messageAttribute, 0x07) << "light grey on black, the monochrome normal scheme";
}

// The counterpart of the test with a value: the variable exists here, but being set is not enough
// to select monochrome.
TEST_F(StartupTest, AnEmptyNoColorChangesNothing) {
  writeManual(30);
  setenv("NO_COLOR", "", 1);
  queueKeys("9");
  EXPECT_EQ(runWithParameters({"n"}), 0);
  EXPECT_FALSE(monochromeDisplay());
}

TEST_F(StartupTest, ShowsTheTitleScreenFirstInTheSchemeTheSwitchesChose) {
  writeManual(30);
  std::vector<std::string> firstScreen;
  setPresenter([&] {
    if (firstScreen.empty()) firstScreen = screenRows();
  });
  // The title is not switched off here, so it takes the blank and leaves '9' for the menu.
  queueKeys(" 9");
  EXPECT_EQ(runWithParameters({"M"}), 0);
  // The vector counts from 0, so index 5 is screen row 6 and index 24 is row 25; the size is
  // asserted before either is read.
  ASSERT_EQ(firstScreen.size(), 25u);
  EXPECT_NE(firstScreen[5].find("Ver 7.3"), std::string::npos);
  EXPECT_NE(firstScreen[24].find("Press any key to continue... "), std::string::npos);
}

TEST_F(StartupTest, SetsTheEntryDefaultsFromTodaysDate) {
  writeManual(30);
  // Values other than the expected 1, 1 and 1, so the test passes only if the start-up overwrites
  // them.
  CalendarState.enteredJewishMonth = 7;
  CalendarState.enteredJewishDay = 12;
  CalendarState.enteredYearCount = 40;
  queueKeys("9");
  const SystemDate today = readSystemDate();
  EXPECT_EQ(runWithParameters({"n"}), 0);
  EXPECT_EQ(CalendarState.enteredGregYear, today.year);
  EXPECT_EQ(CalendarState.enteredGregMonth, today.month);
  EXPECT_EQ(CalendarState.enteredGregDay, today.day);
  // A plain sum that ignores the time of year: 2024 gives 5784 in January and in December alike.
  EXPECT_EQ(CalendarState.enteredJewishYear, today.year + 3760);
  EXPECT_EQ(CalendarState.enteredJewishMonth, 1);
  EXPECT_EQ(CalendarState.enteredJewishDay, 1);
  EXPECT_EQ(CalendarState.enteredYearCount, 1);
}

// No manual is written and PATH is empty, so the search has nothing to find.
TEST_F(StartupTest, WithoutAManualStopsWithStatus1AndKeepsTheMessage) {
  queueKeys("9");
  EXPECT_EQ(runWithParameters({"n"}), 1);
  EXPECT_EQ(takeStopMessage(), "Can't find OZEK.TXT");
  EXPECT_EQ(trimmedRow(1), "Can't find OZEK.TXT") << screenDump();
  // The '9' is still in the queue, so nothing read a key before the stop.
  EXPECT_EQ(queuedKeyCount(), 1u) << "no menu was shown";
}

TEST(SearchPath, IsPathCutTo79Characters) {
  // Holds the present PATH and puts it back at the end, as this test has no fixture and changes
  // the variable twice.
  const EnvironmentSetting path("PATH");
  // 60 + 1 + 60 = 121 characters, of which the cut keeps 60 'a', the colon and 18 'b'.
  const std::string longPath = std::string(60, 'a') + ":" + std::string(60, 'b');
  setenv("PATH", longPath.c_str(), 1);
  fillSearchPath();
  EXPECT_EQ(searchPath, longPath.substr(0, 79));
  // An unset variable must also clear what the call before left in searchPath.
  unsetenv("PATH");
  fillSearchPath();
  EXPECT_EQ(searchPath, "");
}

// Puts the manual in a subfolder of the scratch directory, so that only PATH can lead to it. Its
// 25 lines let a test recognise it by its line count.
class ManualAlongThePathTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    folder_ = scratch_.file("manual");
    std::filesystem::create_directory(folder_);
    writeManual(25, folder_);
  }
  std::string folder_;
};

TEST_F(ManualAlongThePathTest, IsFoundInAFolderOfThePath) {
  // The folder that does not exist comes first, so the search has to pass over it and go on.
  setenv("PATH", ("/nonexistent:" + folder_).c_str(), 1);
  queueKeys("9");
  EXPECT_EQ(runWithParameters({"n"}), 0);
  EXPECT_EQ(loadedManual.lineCount(), 25u);
}

TEST_F(ManualAlongThePathTest, IsNotFoundBeyondThe79thCharacterOfThePath) {
  // The padding alone is 13 + 80 = 93 characters, so the cut at 79 falls inside it and the real
  // folder is lost entirely.
  const std::string padding = "/nonexistent/" + std::string(80, 'p');
  setenv("PATH", (padding + ":" + folder_).c_str(), 1);
  queueKeys("9");
  EXPECT_EQ(runWithParameters({"n"}), 1);
  EXPECT_EQ(takeStopMessage(), "Can't find OZEK.TXT");
}

}  // namespace
