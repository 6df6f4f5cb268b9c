#pragma once
// What the month calendar shows of each day of a Gregorian month, as
// values: the day's dates, the short mark of its cell, and the month's
// observances for the list below the grid.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/calendar_core.h"
#include "core/month_grid.h"
#include "core/place.h"

// What a cell shows when a day has more than one thing to show. The mark
// line takes the first of these by rank: a Sabbath's weekly portion always
// (a festival that replaces it leaves no portion), and the evening's
// candles only where the day holds nothing else. The tag between the two
// day numbers takes a second: the candle-lighting time when the mark line
// names the day's observance, else "RH" when Rosh Hodesh is not the mark.
// The list below the grid names every observance, those the cell could
// not show among them.
enum class MarkKind : std::uint8_t {
  portion,
  festival,
  fast,
  newMonth,
  sabbath,
  modern,
  minor,
  eve,
  candles,
  none,
};

inline constexpr std::size_t markWidth = 10;
inline constexpr std::size_t tagWidth = 4;

// One observance of the month, for the list below the grid and the day page.
struct MonthObservance {
  core::DayNumber day = 0;
  std::string name;   // "Rosh Hodesh Adar II"
  std::string brief;  // "RH Adar II", at most markWidth characters
  MarkKind kind = MarkKind::minor;
};

struct CalendarDay {
  core::DayNumber day = 0;
  core::GregorianDate gregorian;
  core::JewishDate jewish;
  std::int16_t weekday = 0;  // 0 = Sunday
  std::string mark;          // at most markWidth characters; empty when none
  MarkKind markKind = MarkKind::none;
  std::string tag;           // at most tagWidth characters ("RH", "4:12"); empty when none
};


// What the calendar is shown by: Israel's days or the Diaspora's, and the
// place of ozek.sun when it has a zone line (for the Friday candles).
struct CalendarSettings {
  bool israel = false;
  std::optional<core::Place> place;
  std::string placesFile;  // the list of places p searches; the installed one when empty
};

struct MonthDays {
  core::MonthGrid grid;
  std::vector<CalendarDay> days;             // the 1st to the last
  std::vector<MonthObservance> observances;  // in the order of their days
};

// Returns: the observances of the days first to last, in order, without
// the days of the Omer.
std::vector<MonthObservance> monthObservances(core::DayNumber first, core::DayNumber last, bool israel);

// Returns: the Torah portion read on the Sabbath day (a Saturday), as its
// name alone ("Tazria-Mezora" for two read together); empty when a
// festival reading replaces it.
std::string portionOf(core::DayNumber sabbath, bool israel);

// Returns: the candle-lighting time of the evening of day, "7:12pm", when
// the evening brings candles (a Sabbath or festival day follows; after
// dark when the day is itself one that is not over until nightfall), by
// the place's settings or else the customary ones; nothing otherwise.
std::optional<std::string> candleLightingOf(const core::Place& place, core::DayNumber day,
                                            bool israel);

// Returns: every day of the month with its mark, and the month's observances.
MonthDays monthDays(const core::MonthGrid& grid, const CalendarSettings& settings);
