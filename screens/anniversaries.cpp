// Menu item 5: the anniversaries (Yahrzeit) of an event's Jewish date.
#include "screens/anniversaries.h"

#include <optional>
#include <string>

#include "platform/console.h"
#include "screens/gregorian_to_jewish.h"
#include "screens/shared_prompts.h"
#include "textui/toolkit.h"

namespace {

// Returns: the heading typed in UTF-8, any letter the terminal sends
// kept, cut to its capacity; perhaps empty. Esc: back to the menu.
std::string readHeading() {
  openPromptBox();
  writeLine("Enter a heading (press <ENTER> for no header).");
  std::optional<std::string> heading = readTextLineUnlessEscape(headingCapacity);
  if (!heading) throw BackToMenu{};
  fullScreenWindow();
  return *heading;
}

}  // namespace

void showAnniversaries(const ScreenContext& context) {
  std::string heading = readHeading();
  const core::JewishDate event = showJewishDateOfGregorian(context);
  clrScr();
  listAnniversaryDates({event, std::move(heading)}, context);
}
