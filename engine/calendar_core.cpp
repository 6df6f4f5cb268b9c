#include "engine/calendar_core.h"

#include "engine/leap_cycle.h"
#include "engine/molad_parts.h"
#include "engine/new_year_weekday.h"

namespace core {

namespace {

// The Sunday on which the molad of Tishri of year 1 fell, at 23:11 and
// 6 parts (Sunday 6 October 3761 BCE in the proleptic Julian calendar);
// its Tishri 1 was the Monday after.
constexpr DayNumber moladOfYearOneSunday = -1373428;
static_assert(weekdayOf(moladOfYearOneSunday) == 0);

// The year types by the length of the year; 0 where no year has it.
constexpr std::int16_t yearTypeOfLength(std::int16_t length) {
  switch (length) {
    case 353: return 1;
    case 354: return 2;
    case 355: return 3;
    case 383: return 4;
    case 384: return 5;
    case 385: return 6;
    default: return 0;
  }
}

// The mean length of a Jewish year in days, 35975351 / 98496 (235 lunar
// months of 29 d 12 h 793 p over 19 years): dividing the days since the
// first new year by it gives the year, or one of its neighbours.
constexpr std::int64_t meanYearNumerator = 35975351;
constexpr std::int64_t meanYearDenominator = 98496;

}  // namespace

DayNumber newYearDay(std::int16_t year) {
  using namespace new_year_rules;
  const MonthCount count = monthCountOf(year);
  const std::uint64_t parts =
      partsOfWeek(moladOfYearOne) + std::uint64_t{count.monthsBefore} * partsPerLunarMonth;
  const auto moladDay = static_cast<DayNumber>(moladOfYearOneSunday + parts / partsPerDay);
  const auto partsOfDay = static_cast<std::uint32_t>(parts % partsPerDay);
  const std::int16_t weekday = weekdayOf(moladDay);
  const auto byWeekday = static_cast<std::size_t>(weekday);
  const bool postponed =
      partsOfDay >= postponementLimits[static_cast<std::size_t>(count.cycleYear)][byWeekday];
  const std::int16_t newYearWeekday = weekdayAfterRules[byWeekday][postponed];
  return moladDay + (newYearWeekday - weekday + daysPerWeek) % daysPerWeek;
}

YearFacts yearFacts(std::int16_t year) {
  const DayNumber start = newYearDay(year);
  const auto length = static_cast<std::int16_t>(newYearDay(static_cast<std::int16_t>(year + 1)) - start);
  return {year, start, weekdayOf(start), gregorianDateOf(start), yearTypeOfLength(length), length,
          isLeapYear(year)};
}

JewishDate dateInYear(std::int16_t yearType, std::int16_t offset) {
  const auto& starts = slotStart[static_cast<std::size_t>(yearType)];
  std::int16_t slot = monthSlotCount;
  while (slot > 1 && starts[static_cast<std::size_t>(slot)] > offset) --slot;
  // A common year's empty Adar II starts where Nisan does: the loop has
  // passed it by then, since Nisan's start is not above the offset.
  return {0, slot, static_cast<std::int16_t>(offset - starts[static_cast<std::size_t>(slot)] + 1)};
}

DayNumber dayNumberOf(const JewishDate& date) {
  const YearFacts facts = yearFacts(date.year);
  return facts.newYear + dayOfYear(facts.yearType, date.slot, date.day);
}

JewishDate jewishDateOf(DayNumber day) {
  const std::int64_t sinceFirst = std::int64_t{day} - (moladOfYearOneSunday + 1);
  auto year = static_cast<std::int16_t>(sinceFirst * meanYearDenominator / meanYearNumerator + 1);
  YearFacts facts = yearFacts(year);
  if (facts.newYear > day) facts = yearFacts(--year);
  else if (facts.newYear + facts.length <= day) facts = yearFacts(++year);
  JewishDate date = dateInYear(facts.yearType, static_cast<std::int16_t>(day - facts.newYear));
  date.year = year;
  return date;
}

}  // namespace core
