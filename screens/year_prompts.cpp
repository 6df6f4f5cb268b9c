// The Jewish and the Gregorian year prompts, each in the prompt box with
// the year entered last as its default.
#include <cstdint>
#include <string>

#include "core/anchor_table.h"
#include "engine/calendar_state.h"
#include "platform/console.h"
#include "screens/shared_prompts.h"
#include "textui/toolkit.h"

namespace {

// A year prompt: the years it takes and the openings of its texts, which
// end in the years themselves.
struct YearPrompt {
  std::int16_t first;
  std::int16_t last;
  const char* question;  // ... "<first> and <last>: "
  const char* tooLow;    // ... "<first>"
  const char* tooHigh;   // ... "<last>"
};

const YearPrompt JewishYearPrompt{firstAcceptedJewishYear, lastAcceptedJewishYear,
                                  "Enter Jewish year between ", "Year must not be less than ",
                                  "Year must not be more than "};
const YearPrompt GregorianYearPrompt{firstAcceptedGregYear, lastAcceptedGregYear,
                                     "Enter a year between ", "The year must not be less than ",
                                     "The year must not be greater than "};

// Asks in the prompt box, offering entered, until the year typed (kept in
// entered) is within the prompt's years. Leaves the full screen as window,
// not cleared.
std::int16_t askYear(const YearPrompt& prompt, std::int16_t& entered) {
  const std::string first = std::to_string(prompt.first);
  const std::string last = std::to_string(prompt.last);
  openPromptBox();
  for (;;) {
    writeText(prompt.question + first + " and " + last + ": ");
    readNumber(entered);
    writeLine();
    if (entered < prompt.first)
      refuseEntry(prompt.tooLow + first);
    else if (entered > prompt.last)
      refuseEntry(prompt.tooHigh + last);
    else
      break;
  }
  fullScreenWindow();
  return entered;
}

}  // namespace

std::int16_t promptJewishYear() {
  const std::int16_t year = askYear(JewishYearPrompt, CalendarState.enteredJewishYear);
  clrScr();
  return year;
}

std::int16_t promptGregorianYear() { return askYear(GregorianYearPrompt, CalendarState.enteredGregYear); }
