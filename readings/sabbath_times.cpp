#include "readings/sabbath_times.h"

#include "core/festival_days.h"
#include "core/molad_time.h"
#include "readings/sunset.h"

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

// "4:13pm EST": the hour without the blank that aligns the sunset line.
std::string unalignedClockText(const ZonedTime& time) {
  std::string text = clockText(time);
  return text.substr(text.find_first_not_of(' '));
}

bool isRestDay(core::DayNumber day, bool israel) {
  return core::weekdayOf(day) == saturday || core::isFestivalDay(core::jewishDateOf(day), israel);
}

double afterMinutes(double universalTime, double minutes) {
  return universalTime + minutes / minutesPerHour * radiansPerHour;
}

std::optional<double> havdalahTime(const core::Place& place, const core::HavdalahSetting& setting,
                                   core::GregorianDate date) {
  if (setting.inDegrees) return duskUniversalTime(place, date.year, date.month, date.day, setting.amount);
  std::optional<double> sunset = sunsetUniversalTime(place, date.year, date.month, date.day);
  if (!sunset) return std::nullopt;
  return afterMinutes(*sunset, setting.amount);
}

std::optional<double> candleTime(const core::Place& place, double minutes, core::GregorianDate date) {
  std::optional<double> sunset = sunsetUniversalTime(place, date.year, date.month, date.day);
  if (!sunset) return std::nullopt;
  return afterMinutes(*sunset, -minutes);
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
  const EveningRule rule = eveningRuleOf(core::dayNumberOf(date), israel);
  const core::SunSettings& settings = place.settings;
  std::optional<double> time;
  if (rule == EveningRule::candleLighting && settings.candleMinutes)
    time = candleTime(place, *settings.candleMinutes, date);
  else if ((rule == EveningRule::havdalah || rule == EveningRule::candlesAfterDark) && settings.havdalah)
    time = havdalahTime(place, *settings.havdalah, date);
  if (!time) return std::nullopt;
  return SabbathTime{rule, *time};
}

std::optional<SabbathTimeLine> sabbathTimeLineOf(const core::Place& place,
                                                 core::GregorianDate date, bool israel) {
  std::optional<SabbathTime> time = sabbathTimeOf(place, date, israel);
  if (!time) return std::nullopt;
  std::optional<ZonedTime> clock = placeClock(place, date, time->universalTime);
  if (!clock) return std::nullopt;
  return SabbathTimeLine{labelOf(time->rule), unalignedClockText(*clock)};
}

EveningLines eveningLinesOf(const core::Place& place, core::GregorianDate date, bool israel) {
  EveningLines lines{sabbathTimeLineOf(place, date, israel), std::nullopt};
  if (place.settings.problem) lines.message = core::settingMessageOf(*place.settings.problem);
  return lines;
}
