/*
 * Decides whether the evening of a date brings candles or Havdalah, finds the moment, and turns it
 * into a line to show. The rule comes first, from whether the day and the next one are rest days,
 * and it then picks the setting and the solar calculation to use. A missing time travels up as an
 * empty optional that does not say why. Moments stay in universal minutes until the line is built.
 * The customary settings are not filled in on this path, so a caller who wants them applies
 * withCustomaryEvenings beforehand.
 */
#include "readings/sabbath_times.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/molad_time.h"
#include "core/observances.h"
#include "readings/local_time.h"
#include "readings/place_position.h"

namespace {

std::string_view labelOf(EveningRule rule) {
  switch (rule) {
    case EveningRule::candleLighting: return "Candle lighting: ";
    // No colon here, since the time completes the phrase: "Candle lighting after 6:05pm EST".
    case EveningRule::candlesAfterDark: return "Candle lighting after ";
    case EveningRule::havdalah: return "Havdalah: ";
    case EveningRule::none: break;
  }
  return {};
}

bool isRestDay(core::DayNumber day, bool israel) {
  return core::weekdayOf(day) == saturday || core::isFestivalDay(day, israel);
}

std::optional<core::UniversalMinutes> sunsetOf(const PlacePosition& position, core::DayNumber day) {
  return core::sunAtDepression(position.latitude, position.longitude, day, core::sunriseDepression,
                               core::SunSide::evening);
}

std::optional<core::UniversalMinutes> havdalahTime(const PlacePosition& position,
                                                   const core::HavdalahSetting& setting, core::DayNumber day) {
  // The amount is degrees below the horizon or minutes after sunset, depending on this flag; with
  // degrees, sunset itself is not needed.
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

// The towns that light the candles earlier by custom: the names users
// write for them (folded as townNameKey folds), where they lie, and the
// minutes before sunset.
struct CandleCustom {
  std::array<std::string_view, 3> names;
  double latitude, longitude;  // decimal degrees, north and east positive
  double minutes;
};

constexpr std::array<CandleCustom, 3> candleCustoms = {{
    {{"jerusalem", "yerushalayim", ""}, 31.7690, 35.2163, 40},
    {{"haifa", "hefa", ""}, 32.8184, 34.9885, 30},
    {{"zikhron yaakov", "zichron yaakov", "zikhron yaaqov"}, 32.5707, 34.9566, 30},
}};

// How near a place must lie to a town of the table to be it (about 20 km).
constexpr double customReach = 0.2;

// The name up to a comma, in small letters, apostrophes dropped, hyphens
// as blanks, runs of blanks as one.
std::string townNameKey(std::string_view name) {
  // "Zikhron Ya'akov, Israel" becomes "zikhron yaakov": the comma ends the name, the apostrophe
  // goes, and capitals are folded. Only A to Z are folded, so bytes of accented letters stay as
  // they are.
  std::string key;
  for (char c : name.substr(0, name.find(','))) {
    if (c == '\'' || c == '`') continue;
    const char folded = c == '-' || c == '\t' ? ' ' : c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    // Skips leading and repeated blanks, so at most one can be left at the end, which the pop_back
    // below removes.
    if (folded == ' ' && (key.empty() || key.back() == ' ')) continue;
    key += folded;
  }
  if (!key.empty() && key.back() == ' ') key.pop_back();
  return key;
}

}  // namespace

std::optional<double> townCandleMinutes(const core::Place& place) {
  const std::string key = townNameKey(place.name);
  // The name alone is not enough, as a town elsewhere may share it; latitude and longitude must
  // each be within customReach. A "Jerusalem" at latitude 32.1 is 0.331 degrees off and gets
  // nothing.
  for (const CandleCustom& custom : candleCustoms)
    if (std::find(custom.names.begin(), custom.names.end(), key) != custom.names.end() && !key.empty() &&
        std::abs(place.latitude - custom.latitude) <= customReach &&
        std::abs(place.longitude - custom.longitude) <= customReach)
      return custom.minutes;
  return std::nullopt;
}

EveningRule eveningRuleOf(core::DayNumber day, bool israel) {
  const bool restToday = isRestDay(day, israel);
  // Tomorrow is tested first, so Havdalah is left for a rest day with an ordinary day after it. A
  // Saturday before a Sunday festival gives candlesAfterDark; a Friday gives candleLighting even
  // when it is a festival.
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
  // A setting that is not given leaves time empty, so no default is used here. Candles after dark
  // take the Havdalah setting, not the candle minutes.
  if (rule == EveningRule::candleLighting && settings.candleMinutes)
    time = candleTime(*position, *settings.candleMinutes, day);
  else if ((rule == EveningRule::havdalah || rule == EveningRule::candlesAfterDark) && settings.havdalah)
    time = havdalahTime(*position, *settings.havdalah, day);
  if (!time) return std::nullopt;
  return SabbathTime{rule, *time};
}

std::string_view eveningWithoutTimeName(EveningRule rule) {
  switch (rule) {
    case EveningRule::none: return {};
    case EveningRule::candleLighting: return "Candle lighting: none, the sun does not set";
    case EveningRule::candlesAfterDark: return "Candle lighting: none, the sun does not go down far enough";
    case EveningRule::havdalah: return "Havdalah: none, the sun does not go down far enough";
  }
  return {};
}

core::Place withCustomaryEvenings(core::Place place) {
  // Each setting is filled in separately, so one given by the file is kept while the other gets
  // its default. The place is a copy; the caller's own is unchanged.
  if (!place.settings.candleMinutes)
    place.settings.candleMinutes = townCandleMinutes(place).value_or(customaryCandleMinutes);
  if (!place.settings.havdalah) place.settings.havdalah = core::HavdalahSetting{true, customaryHavdalahDepression};
  return place;
}

std::optional<SabbathTimeLine> sabbathTimeLineOf(const core::Place& place,
                                                 core::GregorianDate date, bool israel) {
  std::optional<SabbathTime> time = sabbathTimeOf(place, date, israel);
  if (!time) return std::nullopt;
  // The single moment is passed as a range of length one, so front() below is its local time.
  std::optional<std::vector<LocalTime>> clock = localTimesOf(placeZoneOf(place), {&time->moment, 1});
  if (!clock) return std::nullopt;
  return SabbathTimeLine{labelOf(time->rule), twelveHourText(clock->front()) + " " + clock->front().abbreviation};
}

EveningLines eveningLinesOf(const core::Place& place, core::GregorianDate date, bool israel) {
  EveningLines lines{sabbathTimeLineOf(place, date, israel), std::nullopt};
  // The message does not depend on the time, so it also appears on an ordinary evening.
  if (place.settings.problem) lines.message = core::settingMessageOf(*place.settings.problem);
  return lines;
}
