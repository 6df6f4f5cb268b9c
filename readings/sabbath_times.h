#pragma once
// Candle-lighting and Havdalah: which of them the evening of a day brings,
// and when, at the place and by the settings of ozek.sun. The Sabbath and
// the festival days begin and end at nightfall; candles are lit before
// sunset, unless the day before is itself a Sabbath or festival day, when
// they are lit only after nightfall, the time of Havdalah.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/calendar_core.h"
#include "core/place.h"
#include "core/solar.h"
#include "core/sun_settings.h"

enum class EveningRule {
  none,              // an ordinary evening
  candleLighting,    // a Sabbath or festival day follows
  candlesAfterDark,  // a festival day follows one that is not over until nightfall
  havdalah,          // a Sabbath or festival day ends, and none follows
};

// Returns: what the evening at the end of day brings, by the festival days
// of Israel or of the Diaspora. A Friday that is a festival day lights
// before sunset, since the Sabbath that follows must not be entered late.
EveningRule eveningRuleOf(core::DayNumber day, bool israel);

struct SabbathTime {
  EveningRule rule = EveningRule::none;
  core::UniversalMinutes moment = 0;
};

// Returns: the rule of the evening of date and its time at place by
// place.settings, from the sunset of the solar calculator (solar.h):
// candle-lighting the set minutes before sunset, Havdalah (and candles
// after dark) the set minutes after sunset or when the sun is the set
// degrees below the horizon. Nothing on an ordinary evening, when the
// setting the rule needs is not given, when the sun does not set (or go
// down that far) that day, or when the place lies off the globe.
std::optional<SabbathTime> sabbathTimeOf(const core::Place& place, core::GregorianDate date,
                                         bool israel);

// Returns: the name of the entry saying that an evening that brings
// candles or Havdalah gets no time, the sun not going down far enough
// that day: "Candle lighting: none, the sun does not set"; empty for an
// ordinary evening.
std::string_view eveningWithoutTimeName(EveningRule rule);

// The evening settings a place gets where its file sets none: candles
// 18 minutes before sunset, Havdalah at nightfall (8.5 degrees).
inline constexpr double customaryCandleMinutes = 18;
inline constexpr double customaryHavdalahDepression = 8.5;

// Returns: the minutes before sunset at which a town lights the candles
// by its own custom (Jerusalem 40, Haifa and Zikhron Ya'akov 30), when
// place is such a town: its name, up to a comma, is one of the town's
// (case, apostrophes and hyphens aside), and it lies within about 20 km
// of it. Nothing for any other place.
std::optional<double> townCandleMinutes(const core::Place& place);

// Returns: place with the customary settings where its file sets none:
// candles by the town's custom where it has one, else
// customaryCandleMinutes before sunset; Havdalah at nightfall.
core::Place withCustomaryEvenings(core::Place place);

// A line of item 4 below the sunset: "Candle lighting: " and "4:13pm EST",
// the time to be shown highlighted.
struct SabbathTimeLine {
  std::string_view label;
  std::string time;
};

// Returns: the line of sabbathTimeOf on the same clock as the sunset line;
// nothing when there is no time, or the sixth line of the file names a
// zone the database does not know (the sunset line says so).
std::optional<SabbathTimeLine> sabbathTimeLineOf(const core::Place& place,
                                                 core::GregorianDate date, bool israel);

// What item 4 shows below the sunset line.
struct EveningLines {
  std::optional<SabbathTimeLine> time;   // sabbathTimeLineOf
  std::optional<core::SettingMessage> message; // about the first setting line ignored
  int count() const { return (time ? 1 : 0) + (message ? 1 : 0); }
};

// Returns: the lines below the sunset of date at place; none when place
// has no settings.
EveningLines eveningLinesOf(const core::Place& place, core::GregorianDate date, bool israel);
