#include "reference_calendar.h"

namespace {

constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
constexpr std::int64_t floorMod(std::int64_t a, std::int64_t b) { return a - b * floorDiv(a, b); }

constexpr std::int64_t partsPerHour = 1080;
constexpr std::int64_t partsPerDay = 24 * partsPerHour;
constexpr std::int64_t partsPerMonth = 29 * partsPerDay + 12 * partsPerHour + 793;
// Molad of year 1: Sunday 23 hours and 204 parts after midnight.
constexpr std::int64_t partsOfFirstMolad = 23 * partsPerHour + 204;

std::int64_t monthsBefore(std::int64_t year) { return floorDiv(235 * year - 234, 19); }

// Days from the epoch to Tishri 1 by the molad and the rules of noon
// (counted from 6 p.m., hence the 12084 parts) and of the forbidden
// weekdays, before the two year-length corrections.
std::int64_t elapsedDays(std::int64_t year) {
  const std::int64_t months = monthsBefore(year);
  const std::int64_t parts = 12084 + 13753 * months;
  const std::int64_t days = 29 * months + floorDiv(parts, 25920);
  return floorMod(3 * (days + 1), 7) < 3 ? days + 1 : days;
}

// Tishri 1 moves further when the year would otherwise have 356 days, or
// the year before 382.
std::int64_t lengthCorrection(std::int64_t year) {
  const std::int64_t before = elapsedDays(year - 1);
  const std::int64_t self = elapsedDays(year);
  const std::int64_t after = elapsedDays(year + 1);
  if (after - self == 356) return 2;
  if (self - before == 382) return 1;
  return 0;
}

// Day number of the day before Tishri 1 of year 1 (7 October 3761 BCE,
// Julian), counted like daysFromCivil.
constexpr std::int64_t hebrewEpochDays = -1373427 - 719163;

}  // namespace

std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  y -= m <= 2;
  const std::int64_t era = floorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;                                 // [0, 399]
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;  // [0, 365]
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;          // [0, 146096]
  return era * 146097 + doe - 719468;
}

CivilDate civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = floorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;                                 // [0, 146096]
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);           // [0, 365]
  const std::int64_t mp = (5 * doy + 2) / 153;                               // [0, 11]
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

int weekdayOfDays(std::int64_t days) {
  return static_cast<int>(floorMod(days + 4, 7));  // 1 January 1970 was a Thursday
}

std::int64_t newYearDays(std::int64_t year) {
  return hebrewEpochDays + elapsedDays(year) + lengthCorrection(year);
}

ReferenceMolad moladOfYear(std::int64_t year) {
  const std::int64_t parts = partsOfFirstMolad + monthsBefore(year) * partsPerMonth;
  const std::int64_t withinDay = floorMod(parts, partsPerDay);
  const std::int64_t partsOfHour = withinDay % partsPerHour;
  return {static_cast<int>(floorMod(floorDiv(parts, partsPerDay), 7)),
          static_cast<int>(withinDay / partsPerHour), static_cast<int>(partsOfHour / 18),
          static_cast<int>(partsOfHour % 18)};
}
