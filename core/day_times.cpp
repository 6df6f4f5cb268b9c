/*
 * Fills a day's times in two passes over dayTimeTable: first the sun's angles, then the seasonal
 * hours, which read the sunrise and sunset found by the first pass. A time that cannot be found
 * stays empty and does not stop the others. Fasts take a separate path: the kind chosen by
 * fastKindOf tells fastTimesOf which angle and which day begin the fast.
 */
#include "core/day_times.h"

namespace core {

namespace {

constexpr double seasonalHoursPerDay = 12;

struct DaySpan {
  UniversalMinutes start;
  UniversalMinutes end;
};

std::optional<DaySpan> spanOf(DayReckoning reckoning, const std::optional<UniversalMinutes>& sunrise,
                              const std::optional<UniversalMinutes>& sunset) {
  if (!sunrise || !sunset) return std::nullopt;
  // Widening both ends lengthens the day by 144 minutes, and so each seasonal hour by 12.
  const double widening = reckoning == DayReckoning::mga ? mgaMinutes : 0;
  return DaySpan{*sunrise - widening, *sunset + widening};
}

}  // namespace

DayTimes dayTimesOf(double latitude, double longitude, DayNumber day) {
  DayTimes times;
  for (const DayTimeDefinition& definition : dayTimeTable)
    if (definition.kind == DayTimeDefinition::Kind::sun)
      times.moments[static_cast<std::size_t>(definition.time)] =
          sunAtDepression(latitude, longitude, day, definition.depression, definition.side);
  for (const DayTimeDefinition& definition : dayTimeTable) {
    if (definition.kind != DayTimeDefinition::Kind::seasonalHours) continue;
    const std::optional<DaySpan> span = spanOf(definition.reckoning, times[DayTime::sunrise], times[DayTime::sunset]);
    if (!span) continue;
    // With sunrise at minute 360 and sunset at 1080, three hours in is 540 for gra; for mga the
    // span is 288 to 1152, giving 504.
    times.moments[static_cast<std::size_t>(definition.time)] =
        span->start + (span->end - span->start) * definition.hours / seasonalHoursPerDay;
  }
  // Midday is the middle of the day from sunrise to sunset; where the sun
  // does not rise or does not set, it is the sun's transit, which every
  // day has. The seasonal hours stay unknown there.
  std::optional<UniversalMinutes>& midday = times.moments[static_cast<std::size_t>(DayTime::midday)];
  if (!midday) midday = solarTransit(longitude, day);
  return times;
}

FastKind fastKindOf(const Observance& observance) {
  // Yom Kippur is categorised as a Holiday, so it must be recognised before the category test
  // below, which would return none for it.
  const bool yomKippur = observance.category == ObservanceCategory::Holiday &&
                         observance.jewish.slot == tishriSlot && observance.jewish.day == 10;
  if (yomKippur) return FastKind::sunsetToNightfall;
  if (observance.category != ObservanceCategory::Fast) return FastKind::none;
  return observance.jewish.slot == avSlot ? FastKind::sunsetToNightfall : FastKind::dawnToNightfall;
}

FastTimes fastTimesOf(double latitude, double longitude, DayNumber day, FastKind kind) {
  if (kind == FastKind::none) return {};
  const DayTimeDefinition& nightfall = definitionOf(DayTime::nightfall);
  FastTimes times;
  // Both kinds end at nightfall of the day itself. The beginning and the end are found
  // independently, so one can be empty while the other is known.
  times.ends = sunAtDepression(latitude, longitude, day, nightfall.depression, nightfall.side);
  if (kind == FastKind::dawnToNightfall) {
    const DayTimeDefinition& dawn = definitionOf(DayTime::dawn);
    times.begins = sunAtDepression(latitude, longitude, day, dawn.depression, dawn.side);
  } else {
    const DayTimeDefinition& sunset = definitionOf(DayTime::sunset);
    times.begins = sunAtDepression(latitude, longitude, day - 1, sunset.depression, sunset.side);
  }
  return times;
}

}  // namespace core
