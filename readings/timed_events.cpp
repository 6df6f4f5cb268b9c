/*
 * Gathers moments in universal time and turns them into the place's clock in one call, so that a
 * timed entry carries the date that clock shows. Evenings are walked day by day and fasts taken
 * from the span's observances; both fill one list of moments, while evenings without a moment go
 * to a second list that is appended last. A failed clock lookup makes the whole result nothing.
 * The zone's changes for the same days are looked up separately, over a slightly wider span.
 */
#include "readings/timed_events.h"

#include <string_view>

#include "core/day_times.h"
#include "core/observances.h"
#include "platform/time_zone.h"
#include "readings/day_report.h"
#include "readings/local_time.h"
#include "readings/place_position.h"
#include "readings/sabbath_times.h"

namespace {

// The two views are only given string literals here, so nothing has to keep their text alive.
struct TimedMoment {
  core::UniversalMinutes moment;
  std::string_view name;
  std::string_view category;
};

// An evening that brings candles or Havdalah but gets no time, the sun
// not going down far enough that day, is an entry without a time that
// says so.
void addEvening(std::vector<TimedMoment>& moments, std::vector<ListedDay>& untimed, const core::Place& place,
                core::DayNumber day, bool israel) {
  const std::optional<SabbathTime> evening = sabbathTimeOf(place, core::gregorianDateOf(day), israel);
  const EveningRule rule = eveningRuleOf(day, israel);
  // The rule is asked apart from the time, since a missing time alone does not tell an ordinary
  // day from an evening that should have had one.
  if (!evening && rule != EveningRule::none) {
    const std::string_view category = rule == EveningRule::havdalah ? "havdalah" : "candles";
    untimed.push_back({core::gregorianDateOf(day), core::jewishDateOf(day), std::string(eveningWithoutTimeName(rule)),
                       category, {}, std::nullopt});
  }
  if (!evening) return;
  if (evening->rule == EveningRule::havdalah)
    moments.push_back({evening->moment, "Havdalah", "havdalah"});
  else
    moments.push_back({evening->moment, "Candle lighting", "candles"});
}

void addFasts(std::vector<TimedMoment>& moments, const PlacePosition& position, core::DayNumber first,
              core::DayNumber last, bool israel) {
  // A fast is picked by its own day: one on last + 1 adds nothing, even if it begins on the
  // evening of last.
  for (const core::Observance& observance : core::observancesBetween(first, last, {.israel = israel, .omer = false})) {
    const core::FastKind kind = core::fastKindOf(observance);
    if (kind == core::FastKind::none) continue;
    const core::FastTimes fast = core::fastTimesOf(position.latitude, position.longitude, observance.day, kind);
    // Each end is tested alone, so a fast adds two entries, one or none.
    if (fast.begins) moments.push_back({*fast.begins, "Fast begins", "fast"});
    if (fast.ends) moments.push_back({*fast.ends, "Fast ends", "fast"});
  }
}

}  // namespace

std::optional<std::vector<ListedDay>> timedListedDays(const core::Place& place, core::DayNumber first,
                                                      core::DayNumber last, bool israel) {
  const std::optional<PlacePosition> position = positionOf(place);
  // Without a position the list is empty rather than absent, as an absent one stands for a zone
  // that failed.
  if (!position) return std::vector<ListedDay>{};
  const core::Place evenings = withCustomaryEvenings(place);
  std::vector<TimedMoment> moments;
  std::vector<ListedDay> untimed;
  for (core::DayNumber day = first; day <= last; ++day) addEvening(moments, untimed, evenings, day, israel);
  addFasts(moments, *position, first, last, israel);
  std::vector<core::UniversalMinutes> instants;
  for (const TimedMoment& moment : moments) instants.push_back(moment.moment);
  const std::optional<std::vector<LocalTime>> clock = localTimesOf(placeZoneOf(place), instants);
  if (!clock) return std::nullopt;
  std::vector<ListedDay> days;
  for (std::size_t i = 0; i < moments.size(); ++i) {
    // Relies on localTimesOf keeping the order of instants: index i joins a time to its name.
    const LocalTime& time = (*clock)[i];
    days.push_back({time.date, core::jewishDateOf(core::dayNumberOf(time.date)), std::string(moments[i].name),
                    moments[i].category, {}, time});
  }
  days.insert(days.end(), untimed.begin(), untimed.end());
  return days;
}

std::optional<ListZone> listZoneOf(const core::Place& place, core::DayNumber first, core::DayNumber last) {
  if (place.zone.empty()) return ListZone{};
  const core::GregorianDate start = core::gregorianDateOf(first - 1);
  // The end is a midnight, so last + 2 takes in the whole of last + 1: for 10 June alone the span
  // runs from 9 June 0:00 to 12 June 0:00, universal time.
  const core::GregorianDate end = core::gregorianDateOf(last + 2);
  const std::int64_t from = universalMidnight(start.year, start.month, start.day);
  const auto clocks = zoneChangesBetween(place.zone, from, universalMidnight(end.year, end.month, end.day));
  if (!clocks) return std::nullopt;
  return ListZone{place.zone, from, clocks->first, clocks->second};
}
