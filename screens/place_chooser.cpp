#include "screens/place_chooser.h"

#include <ctime>
#include <vector>

#include "core/town_search.h"
#include "platform/console.h"
#include "platform/key_codes.h"
#include "platform/regular_file.h"
#include "readings/town_file.h"
#include "textui/toolkit.h"

namespace {

constexpr std::size_t nameLength = 40;
constexpr int listTop = 4;
constexpr int listColumn = 4;

// The name asked until it names at least one town; Esc: BackToMenu.
std::vector<std::size_t> askForTowns(const core::TownList& list, std::string& query) {
  openPromptBox();
  for (;;) {
    gotoXY(1, promptBoxRow);
    writeChar('\n');
    writeText("Town or city (Esc: keep the place): ");
    query = readPromptLine(nameLength);
    std::vector<std::size_t> found = core::searchTowns(list, query, mostTownsListed);
    if (!found.empty()) return found;
    gotoXY(1, promptBoxRow);
    writeChar('\n');
    refuseEntry("No town of that name.");
  }
}

void drawTowns(const core::TownList& list, const std::vector<std::size_t>& found, const std::string& query) {
  fullScreenWindow();
  setNormalColour();
  clrScr();
  drawScreenFrame();
  gotoXY(listColumn - 1, 2);
  setHighlightColour();
  writeText("Places named \"" + query.substr(0, nameLength) + "\":");
  setNormalColour();
  for (std::size_t index = 0; index < found.size(); ++index) {
    const core::Town& town = list.towns[found[index]];
    gotoXY(listColumn, listTop + static_cast<int>(index) * 2);
    writeText(std::to_string(index + 1) + ") " + core::townTitle(town).substr(0, 50) + "  (" + town.zone + ")");
  }
  gotoXY(listColumn, listTop + static_cast<int>(found.size()) * 2 + 1);
  writeText("Choose a place by its number, Esc for none: ");
}

// A digit of the list; Esc: BackToMenu; every other key the bell.
std::size_t readChoice(std::size_t count) {
  for (;;) {
    const int key = readPromptKey();
    if (key == ExtendedKeyLead) {
      readKey();
    } else if (key >= '1' && static_cast<std::size_t>(key - '0') <= count) {
      return static_cast<std::size_t>(key - '1');
    }
    writeBell();
  }
}

void sayUnreadable(const TownFile& file) {
  openPromptBox();
  writeMessage("Can't read the list of places " + file.path + ": " + fileErrorReason(file.error));
  fullScreenWindow();
  waitForKey();
}

}  // namespace

std::optional<PlaceChoice> choosePlace(const std::string& placesFile) {
  const TownFile file = readTownFile(placesFile);
  if (file.error != 0) {
    sayUnreadable(file);
    return std::nullopt;
  }
  try {
    std::string query;
    const std::vector<std::size_t> found = askForTowns(file.list, query);
    drawTowns(file.list, found, query);
    const core::Town& town = file.list.towns[found[readChoice(found.size())]];
    return PlaceChoice{placeOf(town, static_cast<long long>(std::time(nullptr))), core::townTitle(town)};
  } catch (const BackToMenu&) {
    return std::nullopt;
  }
}
