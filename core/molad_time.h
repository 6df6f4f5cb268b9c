#pragma once
// Times of the week and the fixed lunar intervals between molads.
//
// Hours count from midnight, not from 6 p.m. as in the traditional
// reckoning, so every time here is a civil time: the molad of year 1,
// traditionally Monday 5 hours 204 parts counted from Sunday 6 p.m., is
// Sunday 23:11 and 6 parts.
#include <cstdint>

#include "core/molad_record.h"

constexpr bool operator==(const MoladTime& a, const MoladTime& b) {
  return a.weekday == b.weekday && a.hour == b.hour && a.minute == b.minute &&
         a.part == b.part;
}

inline constexpr std::int16_t partsPerMinute = 18;  // 1080 parts make an hour
inline constexpr std::int16_t minutesPerHour = 60;
inline constexpr std::int16_t hoursPerDay = 24;
inline constexpr std::int16_t daysPerWeek = 7;

// Weekdays as the whole engine numbers them, 0 = Sunday.
inline constexpr std::int16_t sunday = 0;
inline constexpr std::int16_t monday = 1;
inline constexpr std::int16_t tuesday = 2;
inline constexpr std::int16_t friday = 5;
inline constexpr std::int16_t saturday = 6;

//                                          weekday hour minute part
inline constexpr MoladTime moladOfYearOne     = {0, 23, 11,  6};  // Tishri of year 1
inline constexpr MoladTime interval5700Years  = {1, 21, 16, 12};  // 300 cycles of 19 years
inline constexpr MoladTime interval1900Years  = {2, 23,  5, 10};  // 100 cycles
inline constexpr MoladTime interval190Years   = {5, 21, 30, 10};  // 10 cycles
inline constexpr MoladTime interval19Years    = {2, 16, 33,  1};  // one cycle, 235 lunar months
inline constexpr MoladTime commonYearInterval = {4,  8, 48, 12};  // 12 months: 354 d 8 h 876 p
inline constexpr MoladTime leapYearInterval   = {5, 21, 32, 13};  // 13 months: 383 d 21 h 589 p
inline constexpr MoladTime tuesdayTestAddend  = {0,  0, 48, 12};  // for the Tuesday rule
inline constexpr MoladTime mondayTestAddend   = {0,  0, 27,  5};  // for the Monday rule

namespace molad_detail {
// One field of a sum: the carry of the field before is added in, and the
// field is brought back under its limit. Both operands are below the
// limit, so the sum with the carry is below twice the limit and at most
// one limit comes off: the same as a division and remainder, without one.
constexpr std::int16_t carryInto(int sum, std::int16_t limit, std::int16_t& carry) {
  carry = static_cast<std::int16_t>(sum >= limit);        // 0 or 1
  return static_cast<std::int16_t>(sum - limit * carry);  // no branch to mispredict
}
}  // namespace molad_detail

// The sum of two times of the week, each field carried into the next and
// the days reduced to the week. constexpr, so that the molads found in
// parts (molad_parts.h) are checked against these sums as the engine is
// compiled.
// Preconditions: every field of a and b within its range (weekday 0..6,
// hour 0..23, minute 0..59, part 0..17).
// Returns: the normalised sum; both operands are read before the result
// is built, so it may be stored into either.
constexpr MoladTime addMoladTime(const MoladTime& a, const MoladTime& b) {
  using molad_detail::carryInto;
  std::int16_t carry = 0;
  MoladTime sum{};
  sum.part = carryInto(a.part + b.part, partsPerMinute, carry);                 // p mod 18
  sum.minute = carryInto(a.minute + b.minute + carry, minutesPerHour, carry);   // m mod 60
  sum.hour = carryInto(a.hour + b.hour + carry, hoursPerDay, carry);            // h mod 24
  sum.weekday = carryInto(a.weekday + b.weekday + carry, daysPerWeek, carry);   // d mod 7
  return sum;
}

static_assert(addMoladTime(moladOfYearOne, commonYearInterval) == MoladTime{5, 8, 0, 0});
