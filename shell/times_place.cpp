/*
 * Finds the place whose times are to be given, in one of two ways, with trouble said on standard
 * error through warn. placeForTimes takes everything from the sunset file and gives nothing at the
 * first fault that spoils the times. placeNamedForTimes takes the town from the list and only the
 * settings from that file, so a missing or unreadable file merely leaves default settings.
 */
#include "shell/times_place.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <string>

#include "core/sun_file.h"
#include "core/sun_settings.h"
#include "platform/file_search.h"
#include "platform/regular_file.h"
#include "readings/day_report.h"
#include "readings/sun_parameters.h"
#include "readings/town_file.h"
#include "shell/startup.h"

namespace {

void warn(const std::string& line) { std::fprintf(stderr, "ozek: %s\n", line.c_str()); }

// A setting line of ozek.sun that cannot be used is ignored, as on the
// screens, but said, so that a mistyped line is not taken for a time:
// "ozek: bad value "500 minutes" for candle-lighting in ozek.sun; ...".
void warnOfSettingProblem(const core::SunSettings& settings) {
  if (!settings.problem) return;
  const core::SettingMessage message = core::settingMessageOf(*settings.problem);
  std::string line = message.before + message.fileText + message.after;
  // Lower case because the line follows "ozek: ". The cast matters: tolower is undefined for a
  // negative char.
  line.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(line.front())));
  warn(line + "; the line is ignored");
}

// The settings of ozek.sun, when there is one to read.
core::SunSettings sunFileSettings() {
  fillSearchPath();
  const std::string path = findDataFile(core::sunFileName, searchPath);
  if (path.empty()) return {};
  const SunFileRead sun = readSunFile(path);
  // Only a read error drops the settings. A problem in the reading is not asked about here, since
  // the town comes from the list.
  return sun.error == 0 ? sun.reading.place.settings : core::SunSettings{};
}

}  // namespace

std::optional<core::Place> placeForTimes() {
  fillSearchPath();
  const std::string path = findDataFile(core::sunFileName, searchPath);
  if (path.empty()) {
    warn(std::string(core::sunFileName) +
         ": not found in the current folder, the user's folder or along PATH; no times of the day");
    return std::nullopt;
  }
  const SunFileRead sun = readSunFile(path);
  if (sun.error != 0) {
    warn(path + ": " + fileErrorReason(sun.error) + "; no times of the day");
    return std::nullopt;
  }
  if (sun.reading.problem) {
    warn(*sun.reading.problem + "; no times of the day");
    return std::nullopt;
  }
  if (std::optional<std::string> problem = timesProblemOf(sun.reading.place)) {
    warn(*problem + "; no times of the day");
    return std::nullopt;
  }
  // A bad setting line costs only that line; the place is still returned.
  warnOfSettingProblem(sun.reading.place.settings);
  return sun.reading.place;
}


std::optional<core::Place> placeNamedForTimes(std::string_view name) {
  const PlaceByName chosen = placeByName(name, static_cast<long long>(std::time(nullptr)));
  if (!chosen.place) {
    warn(chosen.error);
    return std::nullopt;
  }
  if (!chosen.notice.empty()) warn(chosen.notice);
  core::Place place = *chosen.place;
  // Replaces whatever settings the listed town came with, by defaults if there is no file.
  place.settings = sunFileSettings();
  warnOfSettingProblem(place.settings);
  return place;
}
