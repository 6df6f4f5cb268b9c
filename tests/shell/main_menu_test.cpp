// The main menu on the in-memory screen: its rows and colours, the keys it
// refuses, extended keys, and item 9.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/calendar_state.h"
#include "platform/program_end.h"
#include "readings/sun_parameters.h"
#include "shell/main_menu.h"
#include "shell_fixture.h"
#include "textui/documentation.h"
#include "textui/toolkit.h"

namespace {

// Rows 1 to 25 of the menu: the text each row is written with, before the
// frame is drawn over columns 1 and 80 of rows 1 to 24.
const std::string MenuRows[25] = {
    "",
    "                                M A I N   M E N U",
    "                               -------------------",
    "",
    "            1) View a complete Gregorian year",
    "",
    "            2) View a complete Jewish year",
    "",
    "            3) Find a Gregorian date from a Jewish date",
    "",
    "            4) Find a Jewish date from a Gregorian date, with Sabbath readings",
    "",
    "            5) Gregorian dates based on Jewish Anniversaries (Yahrzeit)",
    "",
    "            6) Notes",
    "",
    "            7) View Documentation",
    "",
    "            8) Print Documentation",
    "",
    "            9) Quit                     0) Month calendar",
    "",
    "                   Selection... ",
    "",
    "The Jewish day begins at sundown of the day prior to the Gregorian equivalent.",
};

struct Scheme {
  bool monochrome;
  unsigned char normal;
  unsigned char highlight;
};

void PrintTo(const Scheme& s, std::ostream* os) { *os << (s.monochrome ? "monochrome" : "colour"); }

// Runs the menu until the keys run out (the menu is then waiting for a
// key) or the program ends; the status, or -1 when it is still running.
int runMenu(const std::string& keys) {
  queueKeys(keys);
  try {
    mainMenu(ScreenContext{false, ozekYearProgress(), sunFilePath});
  } catch (const ProgramEnd& end) {
    return end.status;
  } catch (const KeysExhausted&) {
  }
  return -1;
}

void expectMenuScreen(const Scheme& scheme) {
  for (int row = 1; row <= 25; ++row) {
    std::string expected = MenuRows[row - 1];
    expected.resize(80, ' ');
    if (row == 1) expected = frameTopRow();
    if (row == 24) expected = frameBottomRow();
    if (row > 1 && row < 24) expected = framedRow(MenuRows[row - 1]);
    EXPECT_EQ(screenRow(row), expected) << "row " << row << "\n" << screenDump();
  }
  for (int row = 1; row <= 24; ++row)
    EXPECT_TRUE(cellsHaveAttribute(1, row, 80, scheme.normal)) << "row " << row;
  EXPECT_TRUE(cellsHaveAttribute(1, 25, 78, scheme.highlight));
  EXPECT_EQ(whereX(), 33);  // after "Selection... "
  EXPECT_EQ(whereY(), 23);
}

class MainMenuTest : public ShellTest,
                     public ::testing::WithParamInterface<Scheme> {};

TEST_P(MainMenuTest, ShowsTheNineItemsFramedWithTheNoteOnRow25) {
  setMonochromeDisplay(GetParam().monochrome);
  EXPECT_EQ(runMenu(""), -1);
  expectMenuScreen(GetParam());
  EXPECT_EQ(bellCount(), 0);
}

TEST_P(MainMenuTest, IsDrawnAnewInItsColoursAfterAnItemReturns) {
  setMonochromeDisplay(GetParam().monochrome);
  // Item 7 on an empty manual, left with F10: the viewer leaves its page
  // on the screen; the menu must replace all of it.
  EXPECT_EQ(runMenu("7" + extendedKeyCodes(68)), -1);
  expectMenuScreen(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Schemes, MainMenuTest,
                         ::testing::Values(Scheme{false, 0x1F, 0x1A}, Scheme{true, 0x07, 0x0F}),
                         [](const auto& info) { return info.param.monochrome ? "Monochrome" : "Colour"; });

struct RefusedKeys {
  const char* name;
  std::string keys;
  int bells;
};

void PrintTo(const RefusedKeys& c, std::ostream* os) { *os << c.name; }

class MenuRefusedKeysTest : public ShellTest,
                            public ::testing::WithParamInterface<RefusedKeys> {};

TEST_P(MenuRefusedKeysTest, BeepAndLeaveTheMenuAsItWas) {
  EXPECT_EQ(runMenu(GetParam().keys), -1);
  EXPECT_EQ(bellCount(), GetParam().bells);
  expectMenuScreen(Scheme{false, 0x1F, 0x1A});
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuRefusedKeysTest,
    ::testing::Values(RefusedKeys{"Slash", "/", 1}, RefusedKeys{"Letters", "aZq", 3},
                      RefusedKeys{"Enter", "\r", 1}, RefusedKeys{"Escape", "\x1b", 1},
                      RefusedKeys{"Blank", " ", 1}, RefusedKeys{"Colon", ":", 1},
                      // F1: the 0 and the scan code 59, ';', both beep.
                      RefusedKeys{"FunctionKey", std::string("\0;", 2), 2},
                      // Up: 0 and 72, 'H'.
                      RefusedKeys{"CursorKey", std::string("\0H", 2), 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct EscapeCase {
  const char* name;
  std::string keys;  // the item and the answers before the prompt that gets Esc
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class MenuEscapeTest : public ShellTest, public ::testing::WithParamInterface<EscapeCase> {};

// Esc at a prompt of items 1 to 5 and 8: the menu again, drawn whole, no
// report written and none left open, and the entry at that prompt not
// taken.
TEST_P(MenuEscapeTest, EscAtAPromptGoesBackToTheMenu) {
  writeManual(30);
  writeFileBytes(scratch_.file("old.sav"), "earlier\n");
  sunFilePath = scratch_.file("ozek.sun");
  setenv("OZEK_PRINTER", scratch_.file("printer.out").c_str(), 1);
  CalendarState.enteredJewishYear = 5784;
  CalendarState.enteredGregYear = 2024;
  CalendarState.enteredGregMonth = 3;
  CalendarState.enteredGregDay = 15;
  CalendarState.enteredJewishMonth = CalendarState.enteredJewishDay = CalendarState.enteredYearCount = 1;

  EXPECT_EQ(runMenu(GetParam().keys + "\x1b"), -1);

  unsetenv("OZEK_PRINTER");
  expectMenuScreen(Scheme{false, 0x1F, 0x1A});
  EXPECT_EQ(bellCount(), 0);
  EXPECT_TRUE(cursorVisible());
  EXPECT_EQ(readFileBytes(scratch_.file("old.sav")), "earlier\n");
  EXPECT_FALSE(std::filesystem::exists(scratch_.file("new.sav")));
  EXPECT_FALSE(std::filesystem::exists(scratch_.file("printer.out")));
  EXPECT_EQ(CalendarState.enteredYearCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, MenuEscapeTest,
    ::testing::Values(
        EscapeCase{"GregorianYear", "1"},
        EscapeCase{"GregorianYearAfterADigit", "12"},
        EscapeCase{"Destination", "1\r"},
        EscapeCase{"FileName", "2\rf"},
        EscapeCase{"FileNameHalfTyped", "2\rfnew"},
        EscapeCase{"Overwrite", "2\rfold\r"},
        EscapeCase{"PrinterReady", "2\rp"},
        EscapeCase{"JewishMonthList", "3\r"},
        EscapeCase{"JewishDay", "3\r\r"},
        EscapeCase{"YearCount", "3\r\r\r"},
        EscapeCase{"YearCountTyped", "3\r\r\r5"},
        EscapeCase{"GregorianMonthList", "4\r"},
        EscapeCase{"GregorianDay", "4\r\r"},
        EscapeCase{"Heading", "5"},
        EscapeCase{"AnniversaryYear", "5Name\r"},
        EscapeCase{"AnniversaryCount", "5Name\r\r\r\rx"},
        EscapeCase{"AnniversaryDestination", "5Name\r\r\r\rx\r"},
        EscapeCase{"PrintManual", "8"},
        // Esc in the month calendar itself; Esc at its prompts goes back
        // to the month, and the next Esc to the menu.
        EscapeCase{"MonthCalendar", "0"},
        EscapeCase{"MonthGoTo", "0g\x1b"},
        EscapeCase{"MonthExportDestination", "0e\r\x1b"},
        EscapeCase{"MonthExportFileName", "0e\rfnew\x1b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, AnExtendedKeyIsJudgedByItsScanCodeAfterTheBeepOfItsZero) {
  // Scan code 55 is the character '7': item 7 opens, its key help is
  // shown, and only the 0 has beeped.
  EXPECT_EQ(runMenu(std::string("\0" "7", 2)), -1);
  EXPECT_EQ(bellCount(), 1);
  EXPECT_EQ(textAt(4, 25, 6), "\x18:Up  ");
}

TEST_F(ShellTest, Item9LeavesAClearedScreenInLightGreyOnBlackAndStatus0) {
  EXPECT_EQ(runMenu("9"), 0);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(screenRow(row), std::string(80, ' ')) << "row " << row;
    EXPECT_TRUE(cellsHaveAttribute(1, row, 80, 0x07)) << "row " << row;
  }
  EXPECT_EQ(bellCount(), 0);
}

TEST_F(ShellTest, RefusedKeysBeforeItem9AreEachCountedOnce) {
  EXPECT_EQ(runMenu("x/\r9"), 0);
  EXPECT_EQ(bellCount(), 3);
}

}  // namespace
