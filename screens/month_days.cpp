/*
 * Turns a Gregorian month into values ready for drawing, with no output of its own. The month's
 * observances are gathered once; then each day offers its observances, its Sabbath portion and its
 * candle-lighting time for the single mark of its cell. The order of MarkKind decides which offer
 * stays, and the tag is settled last, because it depends on which mark won.
 */
#include "screens/month_days.h"

#include <algorithm>

#include "core/molad_time.h"
#include "core/observances.h"
#include "readings/day_report.h"
#include "readings/local_time.h"
#include "readings/weekly_portion.h"
#include "readings/sabbath_times.h"

namespace {

std::string shortened(std::string_view text) {
  return std::string(text.substr(0, std::min(text.size(), markWidth)));
}

// The switch has no default, so a compiler can point out a new category that has no kind yet.
MarkKind kindOf(core::ObservanceCategory category) {
  using C = core::ObservanceCategory;
  switch (category) {
    case C::Holiday: return MarkKind::festival;
    case C::Fast: return MarkKind::fast;
    case C::RoshChodesh: return MarkKind::newMonth;
    case C::Shabbat: return MarkKind::sabbath;
    case C::Modern: return MarkKind::modern;
    case C::Erev: return MarkKind::eve;
    case C::Minor:
    case C::Omer:
    case C::Parsha: break;
  }
  return MarkKind::minor;
}

// A smaller MarkKind ranks higher. A cell starts at none, the largest, so the first mark that is
// not empty gets in; after that a fast replaces a minor day, but a new month does not replace a
// fast. Equal ranks keep the earlier offer, and an empty mark never takes a rank.
void offerMark(CalendarDay& cell, std::string mark, MarkKind kind) {
  if (mark.empty() || kind >= cell.markKind) return;
  cell.mark = shortened(mark);
  cell.markKind = kind;
}

// "7:12" of "7:12pm"; empty when the time is too wide for a tag.
std::string clockTag(std::string_view time) {
  // The clock ends at the first character that is neither digit nor colon. "7:12pm" gives four
  // characters and fits; "10:05pm" gives five and yields an empty tag.
  const std::string_view clock = time.substr(0, time.find_first_not_of("0123456789:"));
  return clock.size() <= tagWidth ? std::string(clock) : std::string();
}

}  // namespace

std::vector<MonthObservance> monthObservances(core::DayNumber first, core::DayNumber last, bool israel) {
  std::vector<MonthObservance> found;
  for (const core::Observance& observance : core::observancesBetween(first, last, {israel, false}))
    found.push_back({observance.day, std::string(observance.name), std::string(observance.brief),
                     kindOf(observance.category)});
  return found;
}

std::string portionOf(core::DayNumber sabbath, bool israel) {
  constexpr std::string_view prefix = "Parashat ";
  constexpr std::string_view joined = " and ";
  const std::optional<std::string> name = weeklyPortionName(core::jewishDateOf(sabbath), israel);
  if (!name) return {};
  // A view into name, which must outlive it; the results are copied out as strings.
  std::string_view portion = *name;
  if (portion.starts_with(prefix)) portion.remove_prefix(prefix.size());
  const std::size_t and_ = portion.find(joined);
  if (and_ == std::string_view::npos) return std::string(portion);
  return std::string(portion.substr(0, and_)) + "-" + std::string(portion.substr(and_ + joined.size()));
}

std::optional<std::string> candleLightingOf(const core::Place& place, core::DayNumber day,
                                            bool israel) {
  const core::GregorianDate date = core::gregorianDateOf(day);
  const std::optional<SabbathTime> time = sabbathTimeOf(withCustomaryEvenings(place), date, israel);
  if (!time || (time->rule != EveningRule::candleLighting && time->rule != EveningRule::candlesAfterDark))
    return std::nullopt;
  // One moment goes in as a span of length 1, so front() is its local time.
  const std::optional<std::vector<LocalTime>> clock = localTimesOf(placeZoneOf(place), {&time->moment, 1});
  if (!clock) return std::nullopt;
  return twelveHourText(clock->front());
}

MonthDays monthDays(const core::MonthGrid& grid, const CalendarSettings& settings) {
  MonthDays month{grid, {}, {}};
  const core::DayNumber last = grid.first + grid.length - 1;
  month.observances = monthObservances(grid.first, last, settings.israel);
  for (core::DayNumber day = grid.first; day <= last; ++day) {
    CalendarDay cell{day, core::gregorianDateOf(day), core::jewishDateOf(day), core::weekdayOf(day), {},
                     MarkKind::none, {}};
    bool newMonth = false;
    for (const MonthObservance& observance : month.observances)
      if (observance.day == day) {
        offerMark(cell, observance.brief, observance.kind);
        // Remembered apart from the mark, since a higher rank may cover the new month.
        newMonth = newMonth || observance.kind == MarkKind::newMonth;
      }
    // An empty portion is refused, which leaves a festival's mark standing. A long one is cut to
    // markWidth: "Tazria-Mezora" becomes "Tazria-Mez".
    if (cell.weekday == saturday) offerMark(cell, portionOf(day, settings.israel), MarkKind::portion);
    std::optional<std::string> candles;
    if (settings.place) candles = candleLightingOf(*settings.place, day, settings.israel);
    if (candles) offerMark(cell, "C " + *candles, MarkKind::candles);
    // A candle time that is not the mark goes to the tag and comes before "RH". The second branch
    // needs a day without candles: a Sabbath that is also Rosh Hodesh shows its portion as the
    // mark and "RH" as the tag. A candle time too wide for the tag leaves it empty, without
    // falling back to "RH".
    if (candles && cell.markKind != MarkKind::candles)
      cell.tag = clockTag(*candles);
    else if (newMonth && cell.markKind != MarkKind::newMonth)
      cell.tag = "RH";
    month.days.push_back(cell);
  }
  return month;
}
