#include "core/calendar_core.h"

#include "core/leap_cycle.h"
#include "core/molad_parts.h"
#include "core/new_year_rules.h"

namespace core {

namespace {

// The Sunday on which the molad of Tishri of year 1 fell, at 23:11 and
// 6 parts (Sunday 6 October 3761 BCE in the proleptic Julian calendar);
// its Tishri 1 was the Monday after.
constexpr DayNumber moladOfYearOneSunday = -1373428;
static_assert(weekdayOf(moladOfYearOneSunday) == 0);

// The molad of year 1 in parts from the midnight that began that Sunday.
constexpr std::uint64_t partsOfFirstMolad = partsOfWeek(moladOfYearOne);

// The year type of a year's length (MonthLengthTable's rows); 0 where no
// year has it.
constexpr std::int16_t yearTypeOfLength(DayNumber length) {
  for (std::int16_t type = 1; type < static_cast<std::int16_t>(yearLengthByType.size()); ++type)
    if (jewishYearLength(type) == length) return type;
  return 0;
}
static_assert(yearTypeOfLength(353) == 1 && yearTypeOfLength(385) == 6 && yearTypeOfLength(356) == 0);

// The molad of a count of lunar months as a day and the parts of that
// day, then the rules: Tishri 1 is the molad's day moved on by its delay.
DayNumber newYearDayAt(const MonthCount& count) {
  using namespace new_year_rules;
  const std::uint64_t parts = partsOfFirstMolad + std::uint64_t{count.monthsBefore} * partsPerLunarMonth;
  const std::uint64_t days = parts / partsPerDay;  // from that first Sunday
  const auto partsOfDay = static_cast<std::uint32_t>(parts - days * partsPerDay);  // [0, 25919]
  const auto weekday = static_cast<std::size_t>(days % daysPerWeek);
  const bool postponed = partsOfDay >= postponementLimits[static_cast<std::size_t>(count.cycleYear)][weekday];
  return moladOfYearOneSunday + static_cast<DayNumber>(days) + newYearDelay[weekday][postponed];
}

// The year whose molad of Tishri is the last one on or before day: the
// lunar months whose molad has come by the end of the day, then the years
// those months make (the largest year y with (235 y - 234) / 19 months
// before it not above that count, or (19 m + 252) / 235).
// Preconditions: day >= the day of the molad of year 1.
std::int16_t yearOfMoladOnOrBefore(DayNumber day) {
  const auto daysUpToTheEnd = static_cast<std::uint64_t>(day - moladOfYearOneSunday + 1);
  const std::uint64_t months = (daysUpToTheEnd * partsPerDay - partsOfFirstMolad - 1) / partsPerLunarMonth;
  return static_cast<std::int16_t>((yearsPerCycle * months + 252) / monthsPerCycle);
}

}  // namespace

bool isLeapYear(std::int32_t year) { return isLeapCycleYear(static_cast<std::int16_t>(year % yearsPerCycle)); }

DayNumber newYearDay(std::int16_t year) { return newYearDayAt(monthCountOf(year)); }

MoladTime moladOf(std::int16_t year) {
  return moladTimeOf(moladAfterMonths(monthCountOf(year).monthsBefore));
}

YearFacts yearFacts(std::int16_t year) {
  const MonthCount count = monthCountOf(year);
  const DayNumber start = newYearDayAt(count);
  const auto length = static_cast<std::int16_t>(newYearDayAt(nextYearCount(count)) - start);
  return {year, start, weekdayOf(start), gregorianDateOf(start), yearTypeOfLength(length), length,
          isLeapCycleYear(count.cycleYear)};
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
  const MonthCount count = monthCountOf(date.year);
  const DayNumber start = newYearDayAt(count);
  const std::int16_t type = yearTypeOfLength(newYearDayAt(nextYearCount(count)) - start);
  return start + dayOfYear(type, date.slot, date.day);
}

JewishDate jewishDateOf(DayNumber day) {
  // Tishri 1 comes at most two days after its molad: a day between the
  // molad and a postponed Tishri 1 is still in the year before. The next
  // year's molad is after the day, and so is its Tishri 1.
  auto year = yearOfMoladOnOrBefore(day);
  DayNumber start = newYearDay(year);
  DayNumber end = 0;
  if (start > day) {
    end = start;
    start = newYearDay(--year);
  } else {
    end = newYearDay(static_cast<std::int16_t>(year + 1));
  }
  JewishDate date = dateInYear(yearTypeOfLength(end - start), static_cast<std::int16_t>(day - start));
  date.year = year;
  return date;
}

}  // namespace core
