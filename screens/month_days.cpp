#include "screens/month_days.h"

#include <algorithm>

#include "core/molad_time.h"
#include "readings/reading_names.h"
#include "readings/sabbath_readings.h"
#include "readings/sabbath_times.h"
#include "readings/sunset.h"
#include "textui/dated_entry.h"

namespace {

constexpr std::uint16_t lastPortion = 54;  // TorahNames 1..54 are the weekly portions

// "Pekudei, Ex 38:21-40:38" -> "Pekudei"
std::string_view portionName(std::uint16_t reference) {
  const std::string_view text = TorahNames[reference];
  return text.substr(0, text.find(','));
}

std::string shortened(std::string_view text) {
  return std::string(text.substr(0, std::min(text.size(), markWidth)));
}

// The Rosh Hodesh of a date: the 30th of a month and the 1st of every
// month but Tishri, named by the month that begins.
std::optional<MonthObservance> newMonthOf(core::DayNumber day) {
  const core::JewishDate date = core::jewishDateOf(day);
  if (date.day != 30 && (date.day != 1 || date.slot == tishriSlot)) return std::nullopt;
  const core::JewishDate month = date.day == 1 ? date : core::jewishDateOf(day + 1);
  return MonthObservance{day, "Rosh Hodesh " + std::string(jewishMonthWords(month)), MarkKind::newMonth};
}

// The cell's mark of an observance: Rosh Hodesh as "RH" and the month.
std::string markOf(const MonthObservance& observance) {
  constexpr std::string_view newMonthWords = "Rosh Hodesh ";
  if (observance.kind == MarkKind::newMonth && observance.name.starts_with(newMonthWords))
    return shortened("RH " + observance.name.substr(newMonthWords.size()));
  return shortened(observance.name);
}

void offerMark(CalendarDay& cell, std::string mark, MarkKind kind) {
  if (mark.empty() || kind >= cell.markKind) return;
  cell.mark = shortened(mark);
  cell.markKind = kind;
}

}  // namespace

std::vector<MonthObservance> observancesBetween(core::DayNumber first, core::DayNumber last, bool) {
  std::vector<MonthObservance> found;
  for (core::DayNumber day = first; day <= last; ++day)
    if (std::optional<MonthObservance> newMonth = newMonthOf(day)) found.push_back(*newMonth);
  return found;
}

std::string portionOf(core::DayNumber sabbath, bool israel) {
  const ReadingReferences torah = splitReadingCode(weekReadingCodes(core::jewishDateOf(sabbath), israel).torah);
  if (torah.first == 0 || torah.first > lastPortion) return {};
  std::string name(portionName(torah.first));
  if (torah.second != 0 && torah.second <= lastPortion) name += "-" + std::string(portionName(torah.second));
  return name;
}

std::optional<std::string> candleLightingOf(const SunParametersRecord& place, core::DayNumber day,
                                            bool israel) {
  const core::GregorianDate date = core::gregorianDateOf(day);
  const std::optional<SabbathTime> time = sabbathTimeOf(place, date, israel);
  if (!time || time->rule != EveningRule::candleLighting) return std::nullopt;
  const std::optional<ZonedTime> clock = placeClock(place, date, time->universalTime);
  if (!clock) return std::nullopt;
  return std::to_string(clock->clock.hour) + ":" + (clock->clock.minutes < 10 ? "0" : "") +
         std::to_string(clock->clock.minutes) + clock->clock.suffix;
}

MonthDays monthDays(const core::MonthGrid& grid, const CalendarSettings& settings) {
  MonthDays month{grid, {}, {}};
  const core::DayNumber last = grid.first + grid.length - 1;
  month.observances = observancesBetween(grid.first, last, settings.israel);
  for (core::DayNumber day = grid.first; day <= last; ++day) {
    CalendarDay cell{day, core::gregorianDateOf(day), core::jewishDateOf(day), core::weekdayOf(day), {},
                     MarkKind::none};
    for (const MonthObservance& observance : month.observances)
      if (observance.day == day) offerMark(cell, markOf(observance), observance.kind);
    if (cell.weekday == saturday) offerMark(cell, portionOf(day, settings.israel), MarkKind::portion);
    if (cell.weekday == friday && settings.place)
      if (std::optional<std::string> candles = candleLightingOf(*settings.place, day, settings.israel))
        offerMark(cell, "C " + *candles, MarkKind::candles);
    month.days.push_back(cell);
  }
  return month;
}
