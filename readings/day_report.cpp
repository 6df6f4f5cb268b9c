/*
 * Builds the report of one day in steps that lean on each other. The dates and observances go into
 * the report first, because the readings are looked up by its Jewish date and a fast's times by
 * its observances. Times are gathered as universal moments, some of them empty, then put on the
 * place's clock in one call and matched up again by order. When the place has no usable position
 * or zone, the report simply stays without times.
 */
#include "readings/day_report.h"

#include "core/day_times.h"
#include "core/molad_time.h"
#include "core/sun_file.h"
#include "platform/time_zone.h"
#include "readings/place_position.h"
#include "readings/sabbath_readings.h"
#include "readings/sabbath_times.h"

namespace {

// A time found before it is put on the place's clock.
struct Moment {
  std::string_view key;
  std::string_view label;
  std::optional<core::UniversalMinutes> moment;
};

void addReadings(DayReport& report, core::DayNumber day, bool israel) {
  // Moves forward to the Saturday of the same week: a day three weekdays short of it adds 3, and a
  // Saturday adds 0 and is its own Sabbath.
  report.sabbath = core::gregorianDateOf(day + (saturday - core::weekdayOf(day)));
  bool prophets = false;
  for (const ReadingLine& line : readingLines(weekReadingCodes(report.jewish, israel))) {
    // The flag is never cleared, so this line and each one after it go to prophets. That includes
    // the replacing reading, which therefore stands both in the list and in prophetsReplacedBy.
    // The labels must match those of readingLines to the last space.
    if (line.label == "Prophets: ") prophets = true;
    if (line.label == "Replaced by : ") report.prophetsReplacedBy = std::string(line.text);
    (prophets ? report.prophets : report.torah).emplace_back(line.text);
  }
}

// An evening that brings candles or Havdalah is given even when the sun
// does not go down far enough for its time: then with no time.
void addEvening(std::vector<Moment>& moments, const core::Place& place, core::GregorianDate date, bool israel) {
  const EveningRule rule = eveningRuleOf(core::dayNumberOf(date), israel);
  if (rule == EveningRule::none) return;
  // The rule has already said that the evening counts, so an empty result here means only that no
  // time was found; the entry is still added.
  const std::optional<SabbathTime> evening = sabbathTimeOf(withCustomaryEvenings(place), date, israel);
  const std::optional<core::UniversalMinutes> moment =
      evening ? std::optional<core::UniversalMinutes>(evening->moment) : std::nullopt;
  if (rule == EveningRule::havdalah)
    moments.push_back({"havdalah", "Havdalah", moment});
  else
    moments.push_back({"candle_lighting", "Candle lighting", moment});
}

void addFast(std::vector<Moment>& moments, const DayReport& report, const PlacePosition& position,
             core::DayNumber day) {
  for (const core::Observance& observance : report.observances) {
    const core::FastKind kind = core::fastKindOf(observance);
    if (kind == core::FastKind::none) continue;
    const core::FastTimes fast = core::fastTimesOf(position.latitude, position.longitude, day, kind);
    moments.push_back({"fast_begins", "Fast begins", fast.begins});
    moments.push_back({"fast_ends", "Fast ends", fast.ends});
    // Stops at the first fast, so the keys fast_begins and fast_ends come at most once in a
    // report.
    return;
  }
}

// The moments of the day at the place, in the order they are shown.
std::vector<Moment> momentsOf(const DayReport& report, const core::Place& place, const PlacePosition& position,
                              bool israel) {
  const core::DayNumber day = core::dayNumberOf(report.date);
  const core::DayTimes times = core::dayTimesOf(position.latitude, position.longitude, day);
  std::vector<Moment> moments;
  for (const core::DayTimeDefinition& definition : core::dayTimeTable)
    moments.push_back({definition.key, definition.label, times[definition.time]});
  addEvening(moments, place, report.date, israel);
  addFast(moments, report, position, day);
  return moments;
}

void addTimes(DayReport& report, const core::Place& place, bool israel) {
  const std::optional<PlacePosition> position = positionOf(place);
  if (!position) return;
  const std::vector<Moment> moments = momentsOf(report, place, *position, israel);
  std::vector<core::UniversalMinutes> known;
  // Only moments that exist are converted. With dawn known, a second time missing and a third
  // known, known holds two values; below, next hands out clock 0, leaves the gap empty and hands
  // out clock 1. Both loops must therefore walk moments in the same order and skip the same ones.
  for (const Moment& moment : moments)
    if (moment.moment) known.push_back(*moment.moment);
  const std::optional<std::vector<LocalTime>> clock = localTimesOf(placeZoneOf(place), known);
  // Leaves before anything is added, so an unknown zone gives no entries rather than empty ones.
  if (!clock) return;
  std::size_t next = 0;
  for (const Moment& moment : moments)
    report.times.push_back({moment.key, moment.label,
                            moment.moment ? std::optional<LocalTime>((*clock)[next++]) : std::nullopt});
  // The writers take a set name as the sign that times were worked out, so it is set only once
  // they are in.
  report.placeName = place.name;
}

}  // namespace

DayReport dayReportOf(core::GregorianDate date, bool israel, const core::Place* place) {
  const core::DayNumber day = core::dayNumberOf(date);
  DayReport report;
  report.date = date;
  report.jewish = core::jewishDateOf(day);
  report.observances = core::observancesOn(day, {.israel = israel, .omer = false});
  addReadings(report, day, israel);
  if (place) addTimes(report, *place, israel);
  return report;
}

std::optional<std::string> timesProblemOf(const core::Place& place) {
  if (!positionOf(place)) return std::string(core::sunFileName) + ": the place lies off the globe";
  // An empty zone name stands for the fixed offset and needs no database. Otherwise any moment
  // would do for the question, since only the presence of an answer counts.
  if (place.zone.empty() || zoneClockAt(place.zone, 0)) return std::nullopt;
  return std::string(core::sunFileName) + " line 6: no time zone " + place.zone + " in the time zone database";
}
