#pragma once
// The times of the day, each defined once in a table over the one solar
// function of solar.h: either the moment the sun's centre stands so many
// degrees below the horizon, or so many seasonal hours into a day (a
// twelfth of the time from the day's start to its end), the day reckoned
// from sunrise to sunset (the GRA) or from 72 minutes before sunrise to
// 72 minutes after sunset (the MGA).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/calendar_core.h"
#include "core/observances.h"
#include "core/solar.h"

namespace core {

enum class DayTime : std::uint8_t {
  dawn,
  misheyakir,
  sunrise,
  shemaGra,
  shemaMga,
  tefilaGra,
  tefilaMga,
  midday,
  minchaGedola,
  minchaKetana,
  plag,
  sunset,
  nightfall,
};
inline constexpr std::size_t dayTimeCount = 13;

// From whose sunrise to whose sunset the seasonal hours are counted.
enum class DayReckoning : std::uint8_t {
  gra,  // sunrise to sunset
  mga,  // 72 minutes before sunrise to 72 minutes after sunset
};

inline constexpr double mgaMinutes = 72;

struct DayTimeDefinition {
  DayTime time;
  std::string_view key;    // its name in files for programs: "dawn", "shema_gra"
  std::string_view label;  // its name for people: "Dawn", "Latest Shema (GRA)"
  enum class Kind : std::uint8_t { sun, seasonalHours } kind;
  double depression;       // sun: degrees below the horizon
  SunSide side;            // sun: morning or evening
  double hours;            // seasonal hours: how many into the day
  DayReckoning reckoning;  // seasonal hours: which day
};

// clang-format off
inline constexpr std::array<DayTimeDefinition, dayTimeCount> dayTimeTable{{
    // time                 key              label                  kind                                  depression        side             hours  reckoning
    {DayTime::dawn,         "dawn",          "Dawn",                DayTimeDefinition::Kind::sun,           16.1,              SunSide::morning, 0,     DayReckoning::gra},
    {DayTime::misheyakir,   "misheyakir",    "Misheyakir",          DayTimeDefinition::Kind::sun,           11.5,              SunSide::morning, 0,     DayReckoning::gra},
    {DayTime::sunrise,      "sunrise",       "Sunrise",             DayTimeDefinition::Kind::sun,           sunriseDepression, SunSide::morning, 0,     DayReckoning::gra},
    {DayTime::shemaGra,     "shema_gra",     "Latest Shema (GRA)",  DayTimeDefinition::Kind::seasonalHours, 0,                 SunSide::morning, 3,     DayReckoning::gra},
    {DayTime::shemaMga,     "shema_mga",     "Latest Shema (MGA)",  DayTimeDefinition::Kind::seasonalHours, 0,                 SunSide::morning, 3,     DayReckoning::mga},
    {DayTime::tefilaGra,    "tefila_gra",    "Latest Tefila (GRA)", DayTimeDefinition::Kind::seasonalHours, 0,                 SunSide::morning, 4,     DayReckoning::gra},
    {DayTime::tefilaMga,    "tefila_mga",    "Latest Tefila (MGA)", DayTimeDefinition::Kind::seasonalHours, 0,                 SunSide::morning, 4,     DayReckoning::mga},
    {DayTime::midday,       "midday",        "Midday",              DayTimeDefinition::Kind::seasonalHours, 0,                 SunSide::morning, 6,     DayReckoning::gra},
    {DayTime::minchaGedola, "mincha_gedola", "Mincha gedola",       DayTimeDefinition::Kind::seasonalHours, 0,                 SunSide::morning, 6.5,   DayReckoning::gra},
    {DayTime::minchaKetana, "mincha_ketana", "Mincha ketana",       DayTimeDefinition::Kind::seasonalHours, 0,                 SunSide::morning, 9.5,   DayReckoning::gra},
    {DayTime::plag,         "plag",          "Plag hamincha",       DayTimeDefinition::Kind::seasonalHours, 0,                 SunSide::morning, 10.75, DayReckoning::gra},
    {DayTime::sunset,       "sunset",        "Sunset",              DayTimeDefinition::Kind::sun,           sunriseDepression, SunSide::evening, 0,     DayReckoning::gra},
    {DayTime::nightfall,    "nightfall",     "Nightfall",           DayTimeDefinition::Kind::sun,           8.5,               SunSide::evening, 0,     DayReckoning::gra},
}};
// clang-format on

// Each time stands in the row of its own number, so that definitionOf
// can index the table.
constexpr bool tableInOrder() {
  for (std::size_t i = 0; i < dayTimeTable.size(); ++i)
    if (static_cast<std::size_t>(dayTimeTable[i].time) != i) return false;
  return true;
}
static_assert(tableInOrder());

// Returns: the table's definition of time.
constexpr const DayTimeDefinition& definitionOf(DayTime time) {
  return dayTimeTable[static_cast<std::size_t>(time)];
}

// The times of one day, in the order of the table; nothing where the sun
// does not reach the angle a time needs (and, for seasonal hours, where
// it does not rise or does not set), except midday, which is then the
// sun's transit.
struct DayTimes {
  std::array<std::optional<UniversalMinutes>, dayTimeCount> moments;
  const std::optional<UniversalMinutes>& operator[](DayTime time) const {
    return moments[static_cast<std::size_t>(time)];
  }
};

// Preconditions: as sunAtDepression (solar.h).
// Returns: the times of day at the place.
DayTimes dayTimesOf(double latitude, double longitude, DayNumber day);

// How a fast day is kept.
enum class FastKind : std::uint8_t {
  none,
  dawnToNightfall,    // the minor fasts
  sunsetToNightfall,  // Yom Kippur and Tisha B'Av begin at the sunset before
};

// Returns: how an observance is kept as a fast: Yom Kippur and Tisha B'Av
// from the sunset before, the other fasts from dawn; none for any other.
FastKind fastKindOf(const Observance& observance);

struct FastTimes {
  std::optional<UniversalMinutes> begins;
  std::optional<UniversalMinutes> ends;
};

// Preconditions: as sunAtDepression; day is a fast kept as kind.
// Returns: when it begins (dawn of the day, or the sunset of the day
// before) and ends (nightfall); nothing for a kind of none.
FastTimes fastTimesOf(double latitude, double longitude, DayNumber day, FastKind kind);

}  // namespace core
