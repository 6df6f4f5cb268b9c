/*
 * Takes a place name from the command line to a rewritten sunset file: words to query, query to
 * town, town to file text, text to disk. Each step that fails returns at once through
 * commandFailure, so the write is not reached until a town and a path are known. Standard output
 * gets only the closing report.
 */
#include "shell/set_place_command.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/file_search.h"
#include "platform/regular_file.h"
#include "readings/sun_parameters.h"
#include "readings/town_file.h"
#include "shell/command_options.h"
#include "shell/command_output.h"
#include "shell/places_command.h"
#include "shell/startup.h"

namespace {

constexpr std::string_view setPlaceFlag = "--set-place";

constexpr CommandSyntax setPlaceSyntax{.command = setPlaceFlag, .options = {}, .dashIsWord = true};

}  // namespace

bool asksToSetPlace(std::span<const std::string_view> parameters) {
  return std::find(parameters.begin(), parameters.end(), setPlaceFlag) != parameters.end();
}

int runSetPlaceCommand(std::span<const std::string_view> parameters) {
  std::string error;
  const std::string query = placeQueryOf(readCommandWords(parameters, setPlaceSyntax), setPlaceFlag, error);
  if (!error.empty()) return commandFailure(error);
  const PlaceByName chosen = placeByName(query, static_cast<long long>(std::time(nullptr)));
  if (!chosen.place) return commandFailure(chosen.error);
  // Said on standard error, so that standard output keeps to the answer.
  if (!chosen.notice.empty()) std::fprintf(stderr, "ozek: %s\n", chosen.notice.c_str());

  fillSearchPath();
  const std::string path = sunFileToSet();
  if (path.empty()) return commandFailure("no folder for the user's settings (HOME and XDG_CONFIG_HOME are unset)");
  // Made before the write, because it carries over the setting lines of the file being replaced.
  const std::string text = sunFileTextFor(path, *chosen.place);
  if (int failure = writeSunFile(path, text))
    return commandFailure("cannot write " + fullPathOf(path) + ": " + fileErrorReason(failure));
  const std::string said = "Wrote " + fullPathOf(path) + " for " + chosen.title + ":\n" + text;
  return printCommandOutput(said, "the answer");  // the file is written even when this is not
}
