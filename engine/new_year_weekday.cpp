#include "engine/new_year_weekday.h"

#include <algorithm>

#include "engine/calendar_state.h"
#include "engine/leap_cycle.h"
#include "engine/molad_time.h"

namespace {

// Adds interval to molad for every whole chunk of years in y, leaving y in
// 1..chunk: a year equal to the chunk is not reduced by it.
void addWholeChunks(std::int16_t& y, std::int16_t chunk, const MoladTime& interval,
                    MoladTime& molad) {
  while (y - chunk > 0) {
    molad = addMoladTime(molad, interval);
    y -= chunk;
  }
}

void addYearIntervals(std::int16_t count, const MoladTime& interval, MoladTime& molad) {
  for (std::int16_t i = 0; i < count; ++i) molad = addMoladTime(molad, interval);
}

// A molad at noon or later: Tishri 1 moves to the next day.
bool noonRule(const MoladTime& molad) { return molad.hour >= 12; }

// In a common year a molad on Tuesday at 3:11 and 6 parts or later would
// make a year of 356 days: Tishri 1 moves to Wednesday.
bool tuesdayRule(std::int16_t year, const MoladTime& molad) {
  const MoladTime test = addMoladTime(molad, tuesdayTestAddend);
  return !isJewishLeap(year) && molad.weekday == 2 && test.hour >= 4;
}

// After a leap year a molad on Monday at 9:32 and 13 parts or later would
// leave the year before with 382 days: Tishri 1 moves to Tuesday.
bool mondayRule(std::int16_t year, const MoladTime& molad) {
  const MoladTime test = addMoladTime(molad, mondayTestAddend);
  return isJewishLeap(year - 1) && molad.weekday == 1 && test.hour >= 10;
}

bool isBarred(std::int16_t weekday) {
  return std::find(barredNewYearWeekdays.begin(), barredNewYearWeekdays.end(), weekday) !=
         barredNewYearWeekdays.end();
}

}  // namespace

void computeNewYearWeekday(std::int16_t year) {
  CalendarState.cycleYear = year % yearsPerCycle;
  const std::int16_t commonBefore = commonYearsBefore[CalendarState.cycleYear];
  const std::int16_t leapBefore = leapYearsBefore[CalendarState.cycleYear];

  MoladTime molad = moladOfYearOne;
  std::int16_t y = year;
  addWholeChunks(y, 5700, interval5700Years, molad);
  addWholeChunks(y, 1900, interval1900Years, molad);
  addWholeChunks(y, 190, interval190Years, molad);
  addWholeChunks(y, 19, interval19Years, molad);  // y is now 1..19
  addYearIntervals(commonBefore, commonYearInterval, molad);
  addYearIntervals(leapBefore, leapYearInterval, molad);
  CalendarState.moladOfTishri = molad;

  // All three rules are tested, in this order, for their leap tests too.
  bool postponed = false;
  if (noonRule(molad)) postponed = true;
  if (tuesdayRule(year, molad)) postponed = true;
  if (mondayRule(year, molad)) postponed = true;

  std::int16_t weekday = molad.weekday;
  if (postponed) weekday = (weekday + 1) % daysPerWeek;
  if (isBarred(weekday)) weekday = (weekday + 1) % daysPerWeek;
  CalendarState.newYearWeekday = weekday;
}
