/*
 * Builds two tables, each once, for tests to compare with the closed-form core. The table of years
 * joins the weekday and molad from chunkByChunkNewYear with a date summed along each anchor's
 * range. The table of days is then stepped out from those rows, so a wrong year also spoils its
 * days.
 */
#include "anchor_walk.h"

#include "core/anchor_table.h"
#include "core/leap_cycle.h"
#include "core/molad_time.h"
#include "core/month_tables.h"

namespace {

// Stops while y is at least 1, as the sum starts from the molad of year 1. For 5748 the chunks
// leave 48, then 29, then 10.
void addWholeChunks(int& y, int chunk, const MoladTime& interval, MoladTime& molad) {
  while (y - chunk > 0) {
    molad = addMoladTime(molad, interval);
    y -= chunk;
  }
}

bool leapByTheSet(int year) {
  // The 19th year of a cycle has remainder 0, so the set must hold it as 0, not 19.
  for (std::int16_t r : leapYearSet)
    if (year % 19 == r) return true;
  return false;
}

bool gregorianLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The year type from the weekday gap to the next Tishri 1; 0 for a gap
// no year has.
std::int16_t yearTypeOfGap(bool leap, int gap) {
  // The gap is the year's length modulo 7: 383, 384 and 385 days give 5, 6 and 0; 353, 354 and 355
  // give 3, 4 and 5. A gap of 5 fits both kinds, hence the leap flag.
  if (leap) return gap == 5 ? 4 : gap == 6 ? 5 : gap == 0 ? 6 : 0;
  return gap == 3 ? 1 : gap == 4 ? 2 : gap == 5 ? 3 : 0;
}

std::int16_t typeOfYear(int year) {
  const int gap = (chunkByChunkNewYear(year + 1).weekday - chunkByChunkNewYear(year).weekday + 7) % 7;
  return yearTypeOfGap(leapByTheSet(year), gap);
}

// By how many days Tishri 1 moves from this Jewish year to the next.
int gregorianShift(int year, std::int16_t type) {
  // The span runs over the February of year - 3760. For 5748 it is 354 - 365 - 1 = -12, from 24
  // September 1987 to 12 September 1988.
  return jewishYearLength(type) - 365 - (gregorianLeap(year - 3760) ? 1 : 0);
}

// One anchor's range: total counts from the start of September over the
// whole walk, each pass adding the shift of the year before.
void walkRange(const AnchorRow& anchor, std::vector<WalkedYear>& years) {
  int total = anchor.dayCount;
  int shift = 0;
  for (int y = anchor.firstYear; y <= anchor.lastYear; ++y) {
    const std::int16_t type = typeOfYear(y);
    total += shift;
    // September has 30 days, so a total of 35 is 5 October.
    const bool october = total > 30;
    const ChunkByChunkNewYear newYear = chunkByChunkNewYear(y);
    years.push_back({static_cast<std::int16_t>(y), static_cast<std::int16_t>(y - 3761),
                     static_cast<std::int16_t>(october ? 10 : 9),
                     static_cast<std::int16_t>(october ? total - 30 : total), newYear.weekday, type,
                     newYear.molad});
    shift = gregorianShift(y, type);
  }
}

std::vector<WalkedYear> walkEveryYear() {
  std::vector<WalkedYear> years;
  for (const AnchorRow& anchor : AnchorTable) walkRange(anchor, years);
  return years;
}

// One year, a Gregorian and a Jewish counter stepped together from its
// Tishri 1 to its last day.
void walkYear(const WalkedYear& y, std::vector<WalkedDay>& days) {
  int gregYear = y.gregYear, month = y.month, day = y.day;
  int slot = 1, jewishDay = 1;
  const int length = jewishYearLength(y.yearType);
  for (int step = 0; step < length; ++step) {
    days.push_back({static_cast<std::int16_t>(gregYear), static_cast<std::int16_t>(month),
                    static_cast<std::int16_t>(day), y.year, static_cast<std::int16_t>(slot),
                    static_cast<std::int16_t>(jewishDay), static_cast<std::int16_t>((y.weekday + step) % 7)});
    if (++day > GregMonthTable[gregorianLeap(gregYear)][month]) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++gregYear;
      }
    }
    if (++jewishDay > MonthLengthTable[y.yearType][slot]) {
      jewishDay = 1;
      ++slot;
      // A common year has no slot 7 and goes from 6 to 8.
      if (slot == 7 && !leapByTheSet(y.year)) slot = 8;
    }
  }
}

std::vector<WalkedDay> walkEveryDay() {
  std::vector<WalkedDay> days;
  for (const WalkedYear& year : walkedYears()) walkYear(year, days);
  return days;
}

}  // namespace

ChunkByChunkNewYear chunkByChunkNewYear(int year) {
  MoladTime molad = moladOfYearOne;
  int y = year;
  addWholeChunks(y, 5700, interval5700Years, molad);
  addWholeChunks(y, 1900, interval1900Years, molad);
  addWholeChunks(y, 190, interval190Years, molad);
  addWholeChunks(y, 19, interval19Years, molad);
  // What is left is the place within the 19-year cycle; the two counts together cover the years
  // before it.
  for (int i = 0; i < commonYearsBefore[year % 19]; ++i) molad = addMoladTime(molad, commonYearInterval);
  for (int i = 0; i < leapYearsBefore[year % 19]; ++i) molad = addMoladTime(molad, leapYearInterval);

  bool postponed = molad.hour >= 12;
  if (!leapByTheSet(year) && molad.weekday == 2 && addMoladTime(molad, tuesdayTestAddend).hour >= 4)
    postponed = true;
  if (leapByTheSet(year - 1) && molad.weekday == 1 && addMoladTime(molad, mondayTestAddend).hour >= 10)
    postponed = true;
  int weekday = molad.weekday;
  if (postponed) weekday = (weekday + 1) % 7;
  // Comes after the postponement, which may itself land on Sunday, Wednesday or Friday: a late
  // molad on Saturday (6) gives 0, then Monday (1). One step is enough, as no two barred days are
  // adjacent.
  if (weekday == 0 || weekday == 3 || weekday == 5) weekday = (weekday + 1) % 7;
  return {molad, static_cast<std::int16_t>(weekday)};
}

const std::vector<WalkedYear>& walkedYears() {
  static const std::vector<WalkedYear> years = walkEveryYear();
  return years;
}

// Relies on the anchors' ranges following each other without a gap from 5343: 5748 is at index
// 405. A year outside the table makes at() throw.
const WalkedYear& walkedYear(int year) { return walkedYears().at(static_cast<std::size_t>(year - 5343)); }

const std::vector<WalkedDay>& walkedDays() {
  static const std::vector<WalkedDay> days = walkEveryDay();
  return days;
}
