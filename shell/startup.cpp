#include "shell/startup.h"

#include <cstdlib>
#include <string>

#include "engine/calendar_state.h"
#include "engine/year_offsets.h"
#include "platform/console.h"
#include "platform/file_search.h"
#include "platform/orderly_stop.h"
#include "platform/program_end.h"
#include "platform/system_date.h"
#include "readings/sun_parameters.h"
#include "shell/engine_progress.h"
#include "shell/main_menu.h"
#include "shell/program_settings.h"
#include "shell/title_screen.h"
#include "textui/documentation.h"
#include "textui/toolkit.h"

namespace {

constexpr std::size_t searchPathLimit = 79;

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

void fillSearchPath() {
  const char* path = std::getenv("PATH");
  searchPath = path == nullptr ? std::string() : std::string(path).substr(0, searchPathLimit);
}

void initialiseDefaults() {
  setNormalColour();
  CalendarState.headingFlag = false;
  const SystemDate today = readSystemDate();
  CalendarState.enteredGregYear = today.year;
  CalendarState.enteredGregMonth = today.month;
  CalendarState.enteredGregDay = today.day;
  // The year under way in January, even after Tishri 1 has passed in the
  // autumn.
  CalendarState.enteredJewishYear = static_cast<std::int16_t>(today.year + januaryYearOffset);
  CalendarState.enteredJewishMonth = 1;
  CalendarState.enteredJewishDay = 1;
  CalendarState.yearCount = 1;
  fullScreenWindow();
}

void readSwitches(int argc, char** argv) {
  for (int index = 1; index < argc; ++index) {
    const std::string_view parameter = argv[index];
    if (parameter == "m" || parameter == "M") monochromeMode = true;
    if (parameter == "n" || parameter == "N") skipTitle = true;
  }
  if (isSet(std::getenv("NO_COLOR"))) monochromeMode = true;
  // The monochrome schemes keep the terminal's own colours.
  setMonochromeDisplay(monochromeMode);
}

int runOzek(int argc, char** argv) {
  try {
    monochromeMode = false;  // both flags stay off until the switches are read
    skipTitle = false;
    installEngineProgress();
    fullScreenWindow();
    fillSearchPath();
    loadSunParameters();
    loadDocumentation();
    initialiseDefaults();
    readSwitches(argc, argv);
    if (!skipTitle) showTitleScreen();
    mainMenu();
  } catch (const ProgramEnd& end) {
    keepStopMessage(end.message);
    return end.status;
  }
}
