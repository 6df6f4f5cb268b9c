// Reading the places file, and the standard clock of a town's zone.
#include "readings/town_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/file_search.h"
#include "platform/regular_file.h"
#include "platform/time_zone.h"

namespace {

// Returns: 0 with the whole file in text, or the error number.
int readWholeFile(const std::string& path, std::string& text) {
  int descriptor = -1;
  if (int error = openRegularFile(path, O_RDONLY, descriptor)) return error;
  char buffer[65536];
  int error = 0;
  for (;;) {
    // One read may return less than the buffer holds, so only a result of 0 ends the file. A read
    // interrupted by a signal (EINTR) is simply tried again.
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      // Saved at once, because close may change errno. Text read before the error stays in text,
      // so callers must look at the result first.
      error = errno;
      break;
    }
  }
  ::close(descriptor);
  return error;
}

constexpr long long secondsPerDay = 86400;

}  // namespace

TownFile readTownFile(const std::string& path) {
  TownFile file;
  file.path = path.empty() ? installedFilePath(placesFileName) : path;
  std::string text;
  file.error = readWholeFile(file.path, text);
  // After a failed read the list stays empty and the text is dropped, even if part of it had
  // arrived.
  if (file.error == 0) file.list = core::townListOf(text);
  return file;
}

core::Place placeOf(const core::Town& town, long long universalSeconds) {
  core::Place place;
  place.name = town.name;
  place.latitude = town.latitude;
  place.longitude = town.longitude;
  place.zone = town.zone;
  // The standard clock: of the clocks the zone keeps in the half year
  // either side, the one that is not summer time.
  for (long long days : {0LL, 91LL, 182LL, 273LL}) {
    // For New York on 1 July the first clock is EDT, -4 hours, and is stored for want of a better
    // one; 91 days on it is still summer time and is passed over; 182 days on, 30 December, EST
    // with -5 replaces it and the search ends.
    const std::optional<ZoneClock> clock = zoneClockAt(town.zone, universalSeconds + days * secondsPerDay);
    // An unknown zone ends the search on the first step and leaves the place's default offset and
    // abbreviation.
    if (!clock) break;
    if (days == 0 || !clock->summerTime) {
      // Divided as a double to keep part hours: 19800 seconds east give 5.5.
      place.standardOffset = clock->secondsEast / 3600.0;
      place.zoneAbbreviation = clock->abbreviation;
    }
    if (!clock->summerTime) break;
  }
  return place;
}

namespace {

constexpr std::size_t othersNamed = 3;

// found must not be empty: its front is the town taken, and the rest are searched for others of
// exactly that name. With four such namesakes, three are written and "; ..." stands for the
// fourth.
std::string noticeOf(const core::TownList& list, const std::vector<std::size_t>& found, std::string_view query) {
  std::vector<std::size_t> namesakes;
  for (std::size_t position : found)
    if (position != found.front() && core::namesExactly(list, position, query)) namesakes.push_back(position);
  if (namesakes.empty()) return {};
  std::string notice = "\"" + std::string(query) + "\" is " + core::townTitle(list.towns[found.front()]) + " here; also ";
  for (std::size_t i = 0; i < namesakes.size() && i < othersNamed; ++i)
    notice += (i == 0 ? "" : "; ") + core::townTitle(list.towns[namesakes[i]]);
  if (namesakes.size() > othersNamed) notice += "; ...";
  // The first namesake serves as the example of a fuller query, with its country where it has no
  // region.
  const core::Town& other = list.towns[namesakes.front()];
  return notice + " (name the region or country: \"" + other.name + ", " +
         (other.region.empty() ? other.country : other.region) + "\")";
}

}  // namespace

PlaceByName placeByName(std::string_view query, long long universalSeconds, const std::string& placesFile) {
  PlaceByName result;
  const TownFile file = readTownFile(placesFile);
  if (file.error != 0) {
    result.error = "cannot read the list of places " + file.path + ": " + fileErrorReason(file.error);
    return result;
  }
  // At most 20 matches are asked for, so the notice can only speak of namesakes among these.
  const std::vector<std::size_t> found = core::searchTowns(file.list, query, 20);
  if (found.empty()) {
    result.error = "no place named \"" + std::string(query) + "\" (ozek --places NAME lists the places of a name)";
    return result;
  }
  const core::Town& town = file.list.towns[found.front()];
  result.place = placeOf(town, universalSeconds);
  result.title = core::townTitle(town);
  // An exact name gets a notice only if it has namesakes; an inexact one only if other towns
  // matched too.
  if (core::namesExactly(file.list, found.front(), query)) result.notice = noticeOf(file.list, found, query);
  else if (found.size() > 1) result.notice = "\"" + std::string(query) + "\" is taken as " + result.title + " here";
  return result;
}
