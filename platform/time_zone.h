#pragma once
// The clock of a zone of the system's time zone database (the files under
// $TZDIR, or /usr/share/zoneinfo when TZDIR is unset or empty) at a moment
// of universal time, through the C library: its offset from Greenwich,
// summer time included, and its abbreviation. The summer-time rules are
// the database's alone.
#include <cstdint>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

struct ZoneClock {
  std::int32_t secondsEast;      // the zone's clock minus universal time
  std::string abbreviation;      // "EDT", "IST", "AEST"; "LMT" before the zone's history
  std::int16_t year, month, day;  // the date on the zone's clock
  bool summerTime = false;        // the zone's summer (daylight saving) time
};

// Whether name has the form of a zone name: parts of letters, digits, '_',
// '-' and '+', joined by single '/'. Excludes everything that would take
// the C library outside the database: a leading '/' or ':', "..", "." and
// any other character.
bool isPlainZoneName(std::string_view name);

// Returns: the clock of zone `name` at `universalSeconds` (seconds from
// 1 January 1970, 0:00 universal time; earlier moments negative), or
// nothing when name is not a plain zone name or the database has no zone
// file of that name. The TZ variable is set for the conversion and put
// back as it was.
std::optional<ZoneClock> zoneClockAt(std::string_view name, std::int64_t universalSeconds);

// Returns: the clocks of zone `name` at each of the moments, in their
// order, the zone file read once for them all; nothing as zoneClockAt.
std::optional<std::vector<ZoneClock>> zoneClocksAt(std::string_view name,
                                                   std::span<const std::int64_t> universalSeconds);

// A change of a zone's clock: the clocks just before and from the moment.
struct ZoneChange {
  std::int64_t universalSeconds;  // the first second of the new clock
  ZoneClock before;
  ZoneClock after;
};

// Preconditions: first < last.
// Returns: the clock of zone `name` at `first`, and each change of its
// offset, abbreviation or summer time after it up to `last`, found to
// the second (changes less than an hour apart may be missed); nothing
// as zoneClockAt.
std::optional<std::pair<ZoneClock, std::vector<ZoneChange>>> zoneChangesBetween(std::string_view name,
                                                                                std::int64_t first,
                                                                                std::int64_t last);

// Returns: the seconds from 1 January 1970, 0:00 universal time, to 0:00
// universal time of the given proleptic Gregorian date.
std::int64_t universalMidnight(std::int16_t year, std::int16_t month, std::int16_t day);
