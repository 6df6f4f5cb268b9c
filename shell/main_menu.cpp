#include "shell/main_menu.h"

#include <string_view>

#include "platform/console.h"
#include "platform/program_end.h"
#include "screens/anniversaries.h"
#include "screens/gregorian_to_jewish.h"
#include "screens/gregorian_year.h"
#include "screens/jewish_to_gregorian.h"
#include "screens/jewish_year.h"
#include "screens/month_calendar.h"
#include "textui/documentation.h"
#include "textui/notes_editor.h"
#include "textui/toolkit.h"

namespace {

// The screen of the menu from its top row down; each item is followed by
// an empty line. Item 0 stands beside item 9, in the middle of its row,
// so that the nine items keep their rows and their spacing and
// "Selection..." keeps the empty line above it, on 24 rows too (no row
// is free for it: the frame's bottom line is row 24).
constexpr std::string_view MenuLines[] = {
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
};

using MenuOperation = void (*)(const ScreenContext&);

// Item 7: the manual read at start-up, or an empty one where none was given.
void viewManual(const ScreenContext& context) {
  if (context.manual != nullptr) return viewDocumentation(*context.manual);
  viewDocumentation(Manual{});
}

// Items 1 to 8, in the order of the menu.
constexpr MenuOperation MenuItems[] = {
    showGregorianYear,                             // 1
    showJewishYear,                                // 2
    jewishToGregorian,                             // 3
    gregorianToJewish,                             // 4
    showAnniversaries,                             // 5
    [](const ScreenContext&) { editNotes(); },           // 6
    viewManual,                                    // 7
    [](const ScreenContext&) { printDocumentation(); },  // 8
};

constexpr char QuitKey = '9';
constexpr char MonthCalendarKey = '0';

void drawMenu() {
  fullScreenWindow();
  setNormalColour();
  clrScr();
  for (std::string_view line : MenuLines) writeLine(line);
  drawScreenFrame();
  gotoXY(1, 25);
  setHighlightColour();
  showDayBeginsNote();
  setNormalColour();
  gotoXY(20, 23);
  writeText("Selection... ");
}

// Keys until one of '0' to '9'; every other one beeps. An extended key
// arrives as 0 (which beeps) and its scan code, judged like any other key.
char readSelection() {
  for (;;) {
    const int key = readKey();
    if (key >= MonthCalendarKey && key <= QuitKey) return static_cast<char>(key);
    writeBell();
  }
}

// One menu item; Esc at one of its prompts comes back here, and the menu
// is drawn again.
void runItem(MenuOperation operation, const ScreenContext& context) {
  try {
    operation(context);
  } catch (const BackToMenu&) {
    showCursor();
  }
}

[[noreturn]] void quitProgram() {
  textColor(LightGray);
  textBackground(Black);
  clrScr();
  endProgram(0);
}

}  // namespace

void showDayBeginsNote() {
  writeText("The Jewish day begins at sundown of the day prior to the Gregorian equivalent.");
}

void mainMenu(const ScreenContext& context) {
  for (;;) {
    drawMenu();
    const char selection = readSelection();
    if (selection == QuitKey) quitProgram();
    if (selection == MonthCalendarKey)
      runItem(showMonthCalendar, context);
    else
      runItem(MenuItems[selection - '1'], context);
  }
}
