#include "engine/year_type.h"

#include "engine/calendar_state.h"
#include "engine/date_arithmetic.h"
#include "engine/engine_hooks.h"
#include "engine/leap_cycle.h"
#include "engine/month_tables.h"
#include "engine/new_year_weekday.h"
#include "engine/year_offsets.h"

namespace {

inline constexpr std::int16_t noType = 0;

// Weekday gap 0..6 -> year type, 0 where no year of that kind has the gap.
//                                            gap:  0  1  2  3  4  5  6
inline constexpr std::int16_t commonTypeByGap[7] = {0, 0, 0, 1, 2, 3, 0};
inline constexpr std::int16_t leapTypeByGap[7]   = {6, 0, 0, 0, 0, 4, 5};

}  // namespace

void computeYearType(std::int16_t year) {
  computeNewYearWeekday(year + 1);
  const std::int16_t next = CalendarState.newYearWeekday;
  computeNewYearWeekday(year);
  const std::int16_t current = CalendarState.newYearWeekday;

  std::int16_t gap = next - current;
  if (gap < 0) gap += 7;
  CalendarState.weekdayGap = gap;  // [0, 6]

  const std::int16_t type = isJewishLeap(year) ? leapTypeByGap[gap] : commonTypeByGap[gap];
  if (type != noType) {
    CalendarState.yearType = type;
  } else if (engineHooks.impossibleYearGap != nullptr) {
    engineHooks.impossibleYearGap(year);
  }
}

void gregorianShift(std::int16_t year) {
  const bool feb29 = isGregorianLeap(year - januaryYearOffset);
  CalendarState.newYearShift = jewishYearLength(CalendarState.yearType) - 365 - (feb29 ? 1 : 0);
}
