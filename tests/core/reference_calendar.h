#pragma once
// An independent count of days for checking the engine: the civil calendar
// by day number, and the Jewish new year by elapsed days and parts, with
// none of the engine's tables or walks. Plain 64-bit arithmetic.
#include <cstdint>

struct CivilDate {
  std::int64_t year;
  int month;  // 1..12
  int day;
};

// Days since 1 January 1970 of a proleptic Gregorian date, and back.
std::int64_t daysFromCivil(std::int64_t year, int month, int day);
CivilDate civilFromDays(std::int64_t days);

// 0 = Sunday.
int weekdayOfDays(std::int64_t days);

// The day number (as daysFromCivil counts) of Tishri 1 of a Jewish year.
std::int64_t newYearDays(std::int64_t jewishYear);

// The molad of Tishri of a Jewish year, counted as whole lunar months from
// the molad of year 1; as weekday, hour from midnight, minute and part.
struct ReferenceMolad {
  int weekday, hour, minute, part;
};
ReferenceMolad moladOfYear(std::int64_t jewishYear);
