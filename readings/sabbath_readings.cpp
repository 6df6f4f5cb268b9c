// The weekly readings: nothing is worked out from the rules of the
// liturgical year; the year's kind picks a schedule, the week of the date
// picks its entry, and the entry's code names up to three readings.
#include "readings/sabbath_readings.h"

#include <string_view>

#include "engine/calendar_state.h"
#include "platform/console.h"
#include "readings/reading_names.h"
#include "readings/reading_tables.h"
#include "textui/toolkit.h"

namespace {

constexpr std::uint16_t extraDivisor = 10000;
constexpr std::uint16_t pairDivisor = 100;  // a rest of 100 or more holds two references

constexpr std::int16_t daysPerWeek = 7;

// The label in the normal colours, the reading in the highlight colours,
// the line end, and the normal colours again.
void writeReadingLine(std::string_view label, std::string_view reading) {
  setNormalColour();
  writeText(label);
  setHighlightColour();
  writeLine(reading);
  setNormalColour();
}

void showTorahReadings(std::uint16_t code) {
  ReadingReferences references = splitReadingCode(code);
  writeReadingLine("Sabbath reading: ", TorahNames[references.first]);
  if (references.second != 0)
    writeReadingLine("            and: ", TorahNames[references.second]);
  if (references.extra != 0)
    writeReadingLine("Also: ", TorahNames[references.extra + torahExtraBase]);
}

void showProphetsReadings(std::uint16_t code) {
  ReadingReferences references = splitReadingCode(code);
  writeReadingLine("Prophets: ", ProphetsNames[references.first]);
  if (references.second != 0)
    writeReadingLine("Replaced by : ", ProphetsNames[references.second]);
  if (references.extra != 0)
    writeReadingLine("Also: ", ProphetsNames[references.extra + prophetsExtraBase]);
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

void showSabbathReadings() {
  std::uint8_t schedule = readingSchedule(CalendarState.newYearWeekday, CalendarState.yearType);
  std::int16_t week = readingWeek(CalendarState.dayOffset, CalendarState.newYearWeekday);
  showTorahReadings(TorahSchedule[schedule][week - 1]);
  showProphetsReadings(ProphetsSchedule[schedule][week - 1]);
}
