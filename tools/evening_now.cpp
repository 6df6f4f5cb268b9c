// The Jewish date of this moment at the place of ozek.sun.
#include "tools/evening_now.h"

#include "core/clock_time.h"
#include "core/solar.h"
#include "core/sun_file.h"
#include "platform/file_search.h"
#include "platform/first_lines.h"
#include "platform/regular_file.h"
#include "platform/time_zone.h"

namespace {

// An empty error means that reading holds a usable place; otherwise error is the whole message and
// the place is not to be used.
struct SunFileFound {
  core::SunFileReading reading;
  std::string error;
};

// Finds, reads and parses the file in turn, and the first step that fails supplies the message.
// The search path is filled before it is handed to the search.
SunFileFound readPlace() {
  fillSearchPath();
  const std::string file = findDataFile(core::sunFileName, searchPath);
  if (file.empty()) return {{}, "--now needs ozek.sun (the current folder, ~/.config/ozek or along PATH): none found"};
  const FirstLines lines = readFirstLines(file, core::sunFileLines, core::sunLineLimit);
  if (lines.error != 0) return {{}, file + ": " + fileErrorReason(lines.error)};
  SunFileFound found{core::sunFileOf(lines.lines), {}};
  if (found.reading.problem) found.error = *found.reading.problem;
  return found;
}

// The date on the place's clock: its zone's, or its fixed standard time.
std::optional<core::DayNumber> localDay(const core::Place& place, std::int64_t universalSeconds) {
  // A named zone replaces this fixed offset with its own at the given moment; an unknown zone
  // gives no day rather than falling back to the fixed one.
  std::int32_t secondsEast = standardSecondsEast(place);
  if (!place.zone.empty()) {
    const std::optional<ZoneClock> clock = zoneClockAt(place.zone, universalSeconds);
    if (!clock) return std::nullopt;
    secondsEast = clock->secondsEast;
  }
  // At 22:30 universal time, 7200 seconds east is already 00:30 of the next date.
  return core::dayNumberOf(localTimeAt(universalSeconds, secondsEast, {}).date);
}

}  // namespace

EveningNow eveningNow(std::int64_t universalSeconds) {
  const SunFileFound found = readPlace();
  if (!found.error.empty()) return {0, found.error};
  const core::Place& place = found.reading.place;
  const std::optional<core::DayNumber> today = localDay(place, universalSeconds);
  // Only a named zone that was not found leaves the day empty, so there is a name to show.
  if (!today) return {0, "ozek.sun: unknown time zone \"" + place.zone + "\""};
  const core::UniversalMinutes now = universalMinutesOf(universalSeconds);
  // Sunset is worked out for the place's own date and compared in universal time, so the zone
  // matters only for choosing the day. The moment of sunset itself already counts as the next day.
  const std::optional<core::UniversalMinutes> sunset =
      core::sunAtDepression(place.latitude, place.longitude, *today, core::sunriseDepression, core::SunSide::evening);
  // A day without sunset (polar day or night) keeps its date until midnight.
  return {sunset && now >= *sunset ? *today + 1 : *today, {}};
}
