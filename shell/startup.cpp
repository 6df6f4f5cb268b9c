#include "shell/startup.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/anchor_table.h"
#include "engine/calendar_state.h"
#include "core/year_offsets.h"
#include "platform/console.h"
#include "platform/file_search.h"
#include "platform/orderly_stop.h"
#include "platform/program_end.h"
#include "platform/system_date.h"
#include "shell/engine_progress.h"
#include "shell/main_menu.h"
#include "shell/program_settings.h"
#include "shell/sun_file_setup.h"
#include "shell/title_screen.h"
#include "textui/documentation.h"
#include "textui/toolkit.h"

namespace {

// The year and the Jewish year offered first. A year whose Jewish year
// does not fit 16 bits (a clock far in the future or the past) is offered
// as the nearest supported year, never wrapped; any other year as it is.
void setYearDefaults(int year) {
  // The year under way in January, even after Tishri 1 has passed in the
  // autumn.
  const int jewishYear = year + januaryYearOffset;
  using Limits = std::numeric_limits<std::int16_t>;
  const bool fits = year > Limits::min() && year < Limits::max() && jewishYear <= Limits::max();
  CalendarState.enteredGregYear = static_cast<std::int16_t>(
      fits ? year : std::clamp<int>(year, firstAcceptedGregYear, lastAcceptedGregYear));
  CalendarState.enteredJewishYear = static_cast<std::int16_t>(
      fits ? jewishYear : std::clamp<int>(jewishYear, firstAcceptedJewishYear, lastAcceptedJewishYear));
}

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

// NO_COLOR asks for no colour at all, so unlike the "m" switch it holds
// from the first screen, also for what start-up shows before the switches
// are read (the message about a missing sunset file).
void takeColourPreference() {
  setMonochromeDisplay(isSet(std::getenv("NO_COLOR")));
}

}  // namespace

void initialiseDefaults() {
  setNormalColour();
  const SystemDate today = readSystemDate();
  setYearDefaults(today.year);
  CalendarState.enteredGregMonth = today.month;
  CalendarState.enteredGregDay = today.day;
  CalendarState.enteredJewishMonth = 1;
  CalendarState.enteredJewishDay = 1;
  CalendarState.enteredYearCount = 1;
  fullScreenWindow();
}

void readSwitches(int argc, char** argv) {
  for (int index = 1; index < argc; ++index) {
    const std::string_view parameter = argv[index];
    // The monochrome schemes keep the terminal's own colours.
    if (parameter == "m" || parameter == "M") setMonochromeDisplay(true);
    if (parameter == "n" || parameter == "N") skipTitle = true;
    if (parameter == "i" || parameter == "I") israelSwitch = true;
  }
}

int runOzek(int argc, char** argv) {
  try {
    takeColourPreference();
    skipTitle = false;  // until the switches are read
    israelSwitch = false;
    resetProgressPace();
    fullScreenWindow();
    fillSearchPath();
    sunFilePath = findOrCreateSunFile();
    loadedManual = loadDocumentation();
    initialiseDefaults();
    readSwitches(argc, argv);
    if (!skipTitle) showTitleScreen();
    mainMenu(ScreenContext{israelSwitch, ozekYearProgress(), sunFilePath, &loadedManual});
  } catch (const ProgramEnd& end) {
    keepStopMessage(end.message);
    return end.status;
  }
}
