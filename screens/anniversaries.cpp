// Menu item 5: the anniversaries (Yahrzeit) of an event's Jewish date.
#include "screens/anniversaries.h"

#include <string>

#include "platform/console.h"
#include "screens/gregorian_to_jewish.h"
#include "screens/shared_prompts.h"
#include "textui/toolkit.h"

namespace {

constexpr std::size_t typedLineLimit = 255;  // what the console line input takes

// Returns: the heading typed, cut to its capacity; perhaps empty.
std::string readHeading() {
  openPromptBox();
  writeLine("Enter a heading (press <ENTER> for no header).");
  std::string heading = readPromptLine(typedLineLimit).substr(0, headingCapacity);
  fullScreenWindow();
  return heading;
}

}  // namespace

void showAnniversaries(const ScreenContext& context) {
  std::string heading = readHeading();
  const core::JewishDate event = showJewishDateOfGregorian(context);
  clrScr();
  listAnniversaryDates({event, std::move(heading)}, context);
}
