#include "screens/place_chooser.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "core/town_search.h"
#include "platform/console.h"
#include "platform/key_codes.h"
#include "platform/regular_file.h"
#include "readings/town_file.h"
#include "textui/fit_text.h"
#include "textui/toolkit.h"

namespace {

constexpr std::size_t nameLength = 40;
constexpr int listTop = 4;
constexpr int listColumn = 4;
constexpr std::size_t lineWidth = 79 - listColumn;  // up to the frame's right side
constexpr std::size_t titleLength = 50;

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

// "27.4301, -80.3590", as ozek --places writes a town's place.
std::string coordinatesOf(const core::Town& town) {
  char text[48];
  std::snprintf(text, sizeof text, "%.4f, %.4f", town.latitude, town.longitude);
  return text;
}

// "2) Lakewood, NJ, US  (America/New_York)"; a town whose line would read
// as another's of the list adds its coordinates, so that namesakes in one
// region and zone can be told apart. The name is cut so that the line fits.
std::string townLine(const core::TownList& list, const std::vector<std::size_t>& found, std::size_t index) {
  const core::Town& town = list.towns[found[index]];
  const std::string title = core::townTitle(town);
  const bool namesake = std::any_of(found.begin(), found.end(), [&](std::size_t other) {
    const core::Town& twin = list.towns[other];
    return other != found[index] && core::townTitle(twin) == title && twin.zone == town.zone;
  });
  const std::string number = std::to_string(index + 1) + ") ";
  const std::string detail = (namesake ? "  " + coordinatesOf(town) : std::string()) + "  (" + town.zone + ")";
  const std::size_t room = lineWidth - std::min(lineWidth - 1, number.size() + detail.size());
  return number + firstCharacters(title, std::min(room, titleLength)) + detail;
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
    gotoXY(listColumn, listTop + static_cast<int>(index) * 2);
    writeUtf8Marked(firstCharacters(townLine(list, found, index), lineWidth));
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
