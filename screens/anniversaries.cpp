// Menu item 5: the anniversaries (Yahrzeit) of an event's Jewish date.
#include "screens/anniversaries.h"

#include "engine/calendar_state.h"
#include "engine/new_year_date.h"
#include "platform/console.h"
#include "screens/gregorian_to_jewish.h"
#include "screens/screen_state.h"
#include "screens/shared_prompts.h"
#include "textui/toolkit.h"

namespace {

constexpr std::size_t typedLineLimit = 255;  // what the console line input takes

void readHeading() {
  openPromptBox();
  writeLine("Enter a heading (press <ENTER> for no header).");
  headingText = readPromptLine(typedLineLimit).substr(0, headingCapacity);
  fullScreenWindow();
}

// The Jewish year of the event from its Tishri 1, the first of the list.
void startListAtEventYear() {
  startJewishYear(CalendarState.jewishYear);
  monthNumberToSlot();
}

// headingFlag is set while the screen runs, however it ends (Esc at a
// prompt goes back to the menu from the middle of it).
struct HeadingWhileRunning {
  HeadingWhileRunning() { CalendarState.headingFlag = true; }
  ~HeadingWhileRunning() { CalendarState.headingFlag = false; }
  HeadingWhileRunning(const HeadingWhileRunning&) = delete;
  HeadingWhileRunning& operator=(const HeadingWhileRunning&) = delete;
};

}  // namespace

void showAnniversaries(const std::string& sunFile) {
  HeadingWhileRunning heading;
  readHeading();
  gregorianToJewish(sunFile);
  startListAtEventYear();
  clrScr();
  listAnniversaryDates();
}
