// The Jewish and the Gregorian year prompts, each in the prompt box with
// the year entered last as its default.
#include "engine/calendar_state.h"
#include "platform/console.h"
#include "screens/shared_prompts.h"
#include "textui/toolkit.h"

namespace {

constexpr int promptRow = 4;

// Writes the complaint about a year out of range, with the bell.
void refuseYear(const char* message) {
  writeText(message);
  writeChar('\a');
  writeLine();
}

void openPromptBox() {
  fullScreenWindow();
  clrScr();
  promptWindow();
  gotoXY(1, promptRow);
}

}  // namespace

void promptJewishYear() {
  openPromptBox();
  for (;;) {
    writeText("Enter Jewish year between 5344 and 7000: ");
    readNumber(CalendarState.enteredJewishYear);
    writeLine();
    CalendarState.jewishYear = CalendarState.enteredJewishYear;
    if (CalendarState.jewishYear < 5344)
      refuseYear("Year must not be less than 5344");
    else if (CalendarState.jewishYear > 7000)
      refuseYear("Year must not be more than 7000");
    else
      break;
  }
  CalendarState.gregYear = static_cast<std::int16_t>(CalendarState.jewishYear - 3761);
  fullScreenWindow();
  clrScr();
}

void promptGregorianYear() {
  openPromptBox();
  for (;;) {
    writeText("Enter a year between 1583 and 3239: ");
    readNumber(CalendarState.enteredGregYear);
    writeLine();
    CalendarState.gregYear = CalendarState.enteredGregYear;
    if (CalendarState.gregYear < 1583)
      refuseYear("The year must not be less than 1583");
    else if (CalendarState.gregYear > 3239)
      refuseYear("The year must not be greater than 3239");
    else
      break;
  }
  fullScreenWindow();
}
