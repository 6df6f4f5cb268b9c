#pragma once
// Times of the week counted in whole parts (1080 parts an hour). A count
// of lunar months times the mean month, reduced to the week, gives a molad
// in a few operations. These counts are never negative, and with the count
// of months (leap_cycle.h) the only numbers of the engine's arithmetic
// wider than 16 bits.
#include <cstdint>

#include "core/molad_time.h"

inline constexpr std::uint32_t partsPerHour = 1080;                            // 18 a minute
inline constexpr std::uint32_t partsPerDay = hoursPerDay * partsPerHour;       // 25920
inline constexpr std::uint32_t partsPerWeek = daysPerWeek * partsPerDay;       // 181440
inline constexpr std::uint32_t partsPerLunarMonth =
    29 * partsPerDay + 12 * partsPerHour + 793;                               // 29 d 12 h 793 p
static_assert(partsPerHour == minutesPerHour * partsPerMinute);

// Preconditions: every field of m within its range.
// Returns: the parts from Sunday midnight to the time of the week m.
constexpr std::uint32_t partsOfWeek(const MoladTime& m) {
  return static_cast<std::uint32_t>(
      ((m.weekday * hoursPerDay + m.hour) * minutesPerHour + m.minute) * partsPerMinute + m.part);
}

// A time of the week as its day and the parts of that day from midnight.
struct MoladDay {
  std::int16_t weekday;      // [0, 6]
  std::uint32_t partsOfDay;  // [0, 25919]
};

// Returns: the time of the week that many parts after a Sunday midnight.
constexpr MoladDay moladDayOf(std::uint32_t parts) {
  const std::uint32_t days = parts / partsPerDay;
  return {static_cast<std::int16_t>(days % daysPerWeek), parts - days * partsPerDay};
}

constexpr MoladTime moladTimeOf(const MoladDay& molad) {
  const std::uint32_t ofHour = molad.partsOfDay % partsPerHour;  // [0, 1079]
  return {molad.weekday,
          static_cast<std::int16_t>(molad.partsOfDay / partsPerHour),  // [0, 23]
          static_cast<std::int16_t>(ofHour / partsPerMinute),          // [0, 59]
          static_cast<std::int16_t>(ofHour % partsPerMinute)};         // [0, 17]
}

// Returns: the molad that many lunar months after the molad of year 1.
constexpr MoladDay moladAfterMonths(std::uint32_t months) {
  const std::uint64_t parts = partsOfWeek(moladOfYearOne) + std::uint64_t{months} * partsPerLunarMonth;
  const auto ofWeek = static_cast<std::uint32_t>(parts % partsPerWeek);  // [0, 181439]
  return {static_cast<std::int16_t>(ofWeek / partsPerDay), ofWeek % partsPerDay};
}

// Returns: the interval of that many lunar months reduced to the week, in
// parts.
constexpr std::uint32_t partsOfMonths(std::uint32_t months) {
  return static_cast<std::uint32_t>(std::uint64_t{months} * partsPerLunarMonth % partsPerWeek);
}

// The two counts agree: the molad of year 1 is 23 hours and 204 parts, and
// every interval of molad_time.h is its number of lunar months.
static_assert(partsOfWeek(moladOfYearOne) == 23 * partsPerHour + 204);
static_assert(moladTimeOf(moladDayOf(partsOfMonths(12))) == commonYearInterval);
static_assert(moladTimeOf(moladDayOf(partsOfMonths(13))) == leapYearInterval);
static_assert(moladTimeOf(moladDayOf(partsOfMonths(235))) == interval19Years);
static_assert(moladTimeOf(moladDayOf(partsOfMonths(2350))) == interval190Years);
static_assert(moladTimeOf(moladDayOf(partsOfMonths(23500))) == interval1900Years);
static_assert(moladTimeOf(moladDayOf(partsOfMonths(70500))) == interval5700Years);
static_assert(moladTimeOf(moladAfterMonths(0)) == moladOfYearOne);
static_assert(moladTimeOf(moladAfterMonths(12)) == addMoladTime(moladOfYearOne, commonYearInterval));
