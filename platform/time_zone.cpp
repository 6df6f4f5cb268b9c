// Zone clocks from the system's time zone database. The C library reads a
// zone file when TZ names it; the name is checked first, so that a name
// from a parameter file can only ever pick a file of the database.
#include "platform/time_zone.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/regular_file.h"

namespace {

constexpr const char* defaultZoneDirectory = "/usr/share/zoneinfo";
constexpr std::size_t longestZoneName = 255;

bool isZoneNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '+';
}

// Where the C library looks for a zone name that is not a path.
std::string zoneDirectory() {
  const char* directory = std::getenv("TZDIR");
  return directory != nullptr && *directory != '\0' ? directory : defaultZoneDirectory;
}

// The zone file of that name, opened like the program's other data files
// (without blocking, a regular file only: a FIFO or a device in its place
// is refused at once), when it begins as every compiled zone file does.
// (The database folder also holds text files, such as its list of leap
// seconds.) Returns: the open descriptor, or -1.
int openZoneFile(std::string_view name) {
  const std::string path = zoneDirectory() + "/" + std::string(name);
  int descriptor = -1;
  if (openRegularFile(path, O_RDONLY, descriptor) != 0) return -1;
  char magic[4] = {};
  const bool isZone = ::pread(descriptor, magic, sizeof magic, 0) == sizeof magic &&
                      std::memcmp(magic, "TZif", sizeof magic) == 0;
  if (isZone) return descriptor;
  ::close(descriptor);
  return -1;
}

// What TZ names for the C library: the very file checked, through its
// descriptor, so that nothing put in its place meanwhile is read; the
// path where the system has no /proc.
std::string zoneSetting(int descriptor, std::string_view name) {
  const std::string opened = "/proc/self/fd/" + std::to_string(descriptor);
  if (::access(opened.c_str(), R_OK) == 0) return ":" + opened;
  return zoneDirectory() + "/" + std::string(name);
}

// Sets TZ for the life of the object; puts back the value before it (or
// its absence) afterwards, so that the program's own clock is unchanged.
class ZoneOverride {
 public:
  explicit ZoneOverride(const std::string& zone) {
    if (const char* previous = std::getenv("TZ")) previous_ = previous;
    setenv("TZ", zone.c_str(), 1);
    tzset();
  }
  ~ZoneOverride() {
    if (previous_)
      setenv("TZ", previous_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  ZoneOverride(const ZoneOverride&) = delete;
  ZoneOverride& operator=(const ZoneOverride&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace

bool isPlainZoneName(std::string_view name) {
  if (name.empty() || name.size() > longestZoneName) return false;
  std::size_t partLength = 0;
  for (char c : name) {
    if (c == '/') {
      if (partLength == 0) return false;  // a leading '/' or "//"
      partLength = 0;
    } else if (isZoneNameCharacter(c)) {
      ++partLength;
    } else {
      return false;  // '.', ':', blanks, control characters
    }
  }
  return partLength > 0;  // no trailing '/'
}

std::optional<ZoneClock> zoneClockAt(std::string_view name, std::int64_t universalSeconds) {
  std::optional<std::vector<ZoneClock>> clocks = zoneClocksAt(name, {&universalSeconds, 1});
  if (!clocks) return std::nullopt;
  return clocks->front();
}

std::optional<std::vector<ZoneClock>> zoneClocksAt(std::string_view name,
                                                   std::span<const std::int64_t> universalSeconds) {
  if (!isPlainZoneName(name)) return std::nullopt;
  const int descriptor = openZoneFile(name);
  if (descriptor < 0) return std::nullopt;
  std::vector<ZoneClock> clocks;
  clocks.reserve(universalSeconds.size());
  bool converted = true;
  {
    ZoneOverride zone{zoneSetting(descriptor, name)};
    for (std::int64_t seconds : universalSeconds) {
      std::tm local{};
      const std::time_t moment = static_cast<std::time_t>(seconds);
      if (localtime_r(&moment, &local) == nullptr) {
        converted = false;
        break;
      }
      clocks.push_back(ZoneClock{static_cast<std::int32_t>(local.tm_gmtoff),
                                 local.tm_zone != nullptr ? local.tm_zone : "",
                                 static_cast<std::int16_t>(local.tm_year + 1900),
                                 static_cast<std::int16_t>(local.tm_mon + 1),
                                 static_cast<std::int16_t>(local.tm_mday), local.tm_isdst > 0});
    }
  }
  ::close(descriptor);
  if (!converted) return std::nullopt;
  return clocks;
}

namespace {

bool sameClock(const ZoneClock& a, const ZoneClock& b) {
  return a.secondsEast == b.secondsEast && a.abbreviation == b.abbreviation && a.summerTime == b.summerTime;
}

}  // namespace

std::optional<std::pair<ZoneClock, std::vector<ZoneChange>>> zoneChangesBetween(std::string_view name,
                                                                                std::int64_t first,
                                                                                std::int64_t last) {
  constexpr std::int64_t step = 3600;  // clocks change at most once an hour
  std::vector<std::int64_t> moments;
  for (std::int64_t moment = first; moment < last; moment += step) moments.push_back(moment);
  moments.push_back(last);
  std::optional<std::vector<ZoneClock>> clocks = zoneClocksAt(name, moments);
  if (!clocks) return std::nullopt;
  std::vector<ZoneChange> changes;
  for (std::size_t i = 1; i < moments.size(); ++i) {
    if (sameClock((*clocks)[i - 1], (*clocks)[i])) continue;
    // The change lies in (moments[i - 1], moments[i]]: halve the hour
    // until the second is found.
    std::int64_t before = moments[i - 1], after = moments[i];
    std::vector<std::int64_t> probe(1);
    while (after - before > 1) {
      probe[0] = before + (after - before) / 2;
      std::optional<std::vector<ZoneClock>> middle = zoneClocksAt(name, probe);
      if (!middle) return std::nullopt;
      (sameClock(middle->front(), (*clocks)[i - 1]) ? before : after) = probe[0];
    }
    probe[0] = after;
    std::optional<std::vector<ZoneClock>> changed = zoneClocksAt(name, probe);
    if (!changed) return std::nullopt;
    changes.push_back({after, (*clocks)[i - 1], changed->front()});
  }
  return std::pair{clocks->front(), std::move(changes)};
}

std::int64_t universalMidnight(std::int16_t year, std::int16_t month, std::int16_t day) {
  // Days counted in 400-year eras from 1 March of year 0, so that the leap
  // day falls at the end of each counted year.
  std::int64_t y = month <= 2 ? year - 1 : year;
  std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  std::int64_t yearOfEra = y - era * 400;                                        // [0, 399]
  std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // [0, 365]
  std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  constexpr std::int64_t daysTo1970 = 719468;
  constexpr std::int64_t secondsPerDay = 86400;
  return (era * 146097 + dayOfEra - daysTo1970) * secondsPerDay;
}
