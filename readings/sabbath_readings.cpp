// The weekly readings: nothing is worked out from the rules of the
// liturgical year; the year's kind picks a schedule, the week of the date
// picks its entry, and the entry's code names up to three readings.
#include "readings/sabbath_readings.h"

#include "core/molad_time.h"
#include "readings/israel_cycle.h"
#include "readings/reading_names.h"
#include "readings/reading_tables.h"

namespace {

constexpr std::uint16_t extraDivisor = 10000;
constexpr std::uint16_t pairDivisor = 100;  // a rest of 100 or more holds two references

void addTorahLines(std::vector<ReadingLine>& lines, std::uint16_t code) {
  const ReadingReferences references = splitReadingCode(code);
  lines.push_back({"Sabbath reading: ", TorahNames[references.first]});
  if (references.second != 0) lines.push_back({"            and: ", TorahNames[references.second]});
  if (references.extra != 0) lines.push_back({"Also: ", TorahNames[references.extra + torahExtraBase]});
}

void addProphetsLines(std::vector<ReadingLine>& lines, std::uint16_t code) {
  const ReadingReferences references = splitReadingCode(code);
  lines.push_back({"Prophets: ", ProphetsNames[references.first]});
  if (references.second != 0) lines.push_back({"Replaced by : ", ProphetsNames[references.second]});
  if (references.extra != 0) lines.push_back({"Also: ", ProphetsNames[references.extra + prophetsExtraBase]});
}

}  // namespace

ReadingReferences splitReadingCode(std::uint16_t code) {
  std::uint16_t extra = code / extraDivisor;
  std::uint16_t rest = code % extraDivisor;
  if (rest < pairDivisor) return {extra, rest, 0};
  return {extra, static_cast<std::uint16_t>(rest / pairDivisor),
          static_cast<std::uint16_t>(rest % pairDivisor)};
}

std::uint8_t readingSchedule(std::int16_t newYearWeekday, std::int16_t yearType) {
  bool known = newYearWeekday >= 0 && newYearWeekday <= 6 && yearType >= 1 && yearType <= 6;
  return known ? ScheduleSelector[newYearWeekday][yearType] : fallbackSchedule;
}

std::int16_t readingWeek(std::int16_t dayOffset, std::int16_t newYearWeekday) {
  // Adding the weekday of Tishri 1 counts the offset from the Sunday that
  // begins week 1.
  return static_cast<std::int16_t>((dayOffset + newYearWeekday + daysPerWeek) / daysPerWeek);
}

WeekCodes weekReadingCodes(const core::JewishDate& date, bool israel) {
  const core::YearFacts year = core::yearFacts(date.year);
  const std::uint8_t schedule = readingSchedule(year.newYearWeekday, year.yearType);
  const std::int16_t offset = core::dayOfYear(year.yearType, date.slot, date.day);
  const auto week = static_cast<std::size_t>(readingWeek(offset, year.newYearWeekday) - 1);
  if (israel) {
    const ScheduleTables& tables = israeliSchedules();
    return {tables.torah[schedule][week], tables.prophets[schedule][week]};
  }
  return {TorahSchedule[schedule][week], ProphetsSchedule[schedule][week]};
}

std::vector<ReadingLine> readingLines(WeekCodes codes) {
  std::vector<ReadingLine> lines;
  addTorahLines(lines, codes.torah);
  addProphetsLines(lines, codes.prophets);
  return lines;
}

std::vector<ReadingLine> weekReadings(const core::JewishDate& date, bool israel) {
  return readingLines(weekReadingCodes(date, israel));
}
