// The Jewish date of this moment at the place of ozek.sun.
#include "tools/evening_now.h"

#include <cmath>
#include <vector>

#include "core/solar.h"
#include "core/sun_file.h"
#include "platform/bounded_lines.h"
#include "platform/file_search.h"
#include "platform/regular_file.h"
#include "platform/time_zone.h"

namespace {

constexpr std::size_t sunLineLimit = 4096;
constexpr std::int64_t secondsPerDay = 86400;

// 1 January 1970, the day universal seconds count from.
const core::DayNumber epochDay = core::dayNumberOf(core::GregorianDate{1970, 1, 1});

core::DayNumber dayOfSeconds(std::int64_t seconds) {
  return epochDay + static_cast<core::DayNumber>(std::floor(static_cast<double>(seconds) / secondsPerDay));
}

struct SunFileFound {
  core::SunFileReading reading;
  std::string error;
};

SunFileFound readPlace() {
  fillSearchPath();
  const std::string file = findDataFile(core::sunFileName, searchPath);
  if (file.empty()) return {{}, "--now needs ozek.sun (the current folder, ~/.config/ozek or along PATH): none found"};
  BoundedLineReader reader;
  reader.lineLimit = sunLineLimit;
  if (int error = openBoundedLines(reader, file)) return {{}, file + ": " + fileErrorReason(error)};
  std::vector<std::string> lines;
  std::string line;
  while (lines.size() < 6 + core::settingLineLimit && readBoundedLine(reader, line)) lines.push_back(line);
  if (reader.error != 0) return {{}, file + ": " + fileErrorReason(reader.error)};
  SunFileFound found{core::sunFileOf(lines), {}};
  if (found.reading.problem) found.error = *found.reading.problem;
  return found;
}

// The date on the place's clock: its zone's, or its fixed standard time.
std::optional<core::DayNumber> localDay(const core::Place& place, std::int64_t universalSeconds) {
  if (place.zone.empty())
    return dayOfSeconds(universalSeconds + static_cast<std::int64_t>(std::lround(place.standardOffset * 3600)));
  const std::optional<ZoneClock> clock = zoneClockAt(place.zone, universalSeconds);
  if (!clock) return std::nullopt;
  return core::dayNumberOf(core::GregorianDate{clock->year, clock->month, clock->day});
}

}  // namespace

EveningNow eveningNow(std::int64_t universalSeconds) {
  const SunFileFound found = readPlace();
  if (!found.error.empty()) return {0, found.error};
  const core::Place& place = found.reading.place;
  const std::optional<core::DayNumber> today = localDay(place, universalSeconds);
  if (!today) return {0, "ozek.sun: unknown time zone \"" + place.zone + "\""};
  const core::UniversalMinutes now = core::midnightOf(epochDay) + static_cast<double>(universalSeconds) / 60;
  const std::optional<core::UniversalMinutes> sunset =
      core::sunAtDepression(place.latitude, place.longitude, *today, core::sunriseDepression, core::SunSide::evening);
  // A day without sunset (polar day or night) keeps its date until midnight.
  return {sunset && now >= *sunset ? *today + 1 : *today, {}};
}
