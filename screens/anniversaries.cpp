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
  headingText = readLine(typedLineLimit).substr(0, headingCapacity);
  fullScreenWindow();
}

// The Jewish year of the event from its Tishri 1, the first of the list.
void startListAtEventYear() {
  startJewishYear(CalendarState.jewishYear);
  monthNumberToSlot();
}

}  // namespace

void showAnniversaries() {
  CalendarState.headingFlag = true;
  readHeading();
  gregorianToJewish();
  startListAtEventYear();
  clrScr();
  listAnniversaryDates();
  CalendarState.headingFlag = false;
}
