#include "readings/sabbath_times.h"

#include "core/festival_days.h"
#include "core/molad_time.h"
#include "readings/local_time.h"
#include "readings/place_position.h"

namespace {

std::string_view labelOf(EveningRule rule) {
  switch (rule) {
    case EveningRule::candleLighting: return "Candle lighting: ";
    case EveningRule::candlesAfterDark: return "Candle lighting after ";
    case EveningRule::havdalah: return "Havdalah: ";
    case EveningRule::none: break;
  }
  return {};
}

bool isRestDay(core::DayNumber day, bool israel) {
  return core::weekdayOf(day) == saturday || core::isFestivalDay(core::jewishDateOf(day), israel);
}

std::optional<core::UniversalMinutes> sunsetOf(const PlacePosition& position, core::DayNumber day) {
  return core::sunAtDepression(position.latitude, position.longitude, day, core::sunriseDepression,
                               core::SunSide::evening);
}

std::optional<core::UniversalMinutes> havdalahTime(const PlacePosition& position,
                                                   const core::HavdalahSetting& setting, core::DayNumber day) {
  if (setting.inDegrees)
    return core::sunAtDepression(position.latitude, position.longitude, day, setting.amount, core::SunSide::evening);
  std::optional<core::UniversalMinutes> sunset = sunsetOf(position, day);
  if (!sunset) return std::nullopt;
  return *sunset + setting.amount;
}

std::optional<core::UniversalMinutes> candleTime(const PlacePosition& position, double minutes, core::DayNumber day) {
  std::optional<core::UniversalMinutes> sunset = sunsetOf(position, day);
  if (!sunset) return std::nullopt;
  return *sunset - minutes;
}

}  // namespace

EveningRule eveningRuleOf(core::DayNumber day, bool israel) {
  const bool restToday = isRestDay(day, israel);
  if (isRestDay(day + 1, israel))
    return restToday && core::weekdayOf(day) != friday ? EveningRule::candlesAfterDark
                                                        : EveningRule::candleLighting;
  return restToday ? EveningRule::havdalah : EveningRule::none;
}

std::optional<SabbathTime> sabbathTimeOf(const core::Place& place, core::GregorianDate date,
                                         bool israel) {
  const core::DayNumber day = core::dayNumberOf(date);
  const EveningRule rule = eveningRuleOf(day, israel);
  const std::optional<PlacePosition> position = positionOf(place);
  if (rule == EveningRule::none || !position) return std::nullopt;
  const core::SunSettings& settings = place.settings;
  std::optional<core::UniversalMinutes> time;
  if (rule == EveningRule::candleLighting && settings.candleMinutes)
    time = candleTime(*position, *settings.candleMinutes, day);
  else if ((rule == EveningRule::havdalah || rule == EveningRule::candlesAfterDark) && settings.havdalah)
    time = havdalahTime(*position, *settings.havdalah, day);
  if (!time) return std::nullopt;
  return SabbathTime{rule, *time};
}

core::Place withCustomaryEvenings(core::Place place) {
  if (!place.settings.candleMinutes) place.settings.candleMinutes = customaryCandleMinutes;
  if (!place.settings.havdalah) place.settings.havdalah = core::HavdalahSetting{true, customaryHavdalahDepression};
  return place;
}

std::optional<SabbathTimeLine> sabbathTimeLineOf(const core::Place& place,
                                                 core::GregorianDate date, bool israel) {
  std::optional<SabbathTime> time = sabbathTimeOf(place, date, israel);
  if (!time) return std::nullopt;
  std::optional<std::vector<LocalTime>> clock = localTimesOf(placeZoneOf(place), {&time->moment, 1});
  if (!clock) return std::nullopt;
  return SabbathTimeLine{labelOf(time->rule), twelveHourText(clock->front()) + " " + clock->front().abbreviation};
}

EveningLines eveningLinesOf(const core::Place& place, core::GregorianDate date, bool israel) {
  EveningLines lines{sabbathTimeLineOf(place, date, israel), std::nullopt};
  if (place.settings.problem) lines.message = core::settingMessageOf(*place.settings.problem);
  return lines;
}
