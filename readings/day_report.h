#pragma once
// One day as values, for "ozek --day": its Gregorian and Jewish dates, its
// observances, the readings of its week's Sabbath, and the times of the
// day at a place on that place's clock, and the writers of its two
// forms, text for people and JSON for scripts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calendar_core.h"
#include "core/observances.h"
#include "core/place.h"
#include "readings/local_time.h"

// One time of the day: its key in JSON ("dawn", "candle_lighting"), its
// label for people ("Dawn", "Candle lighting") and when, or nothing
// where the sun does not reach the angle it needs that day.
struct DayTimeEntry {
  std::string_view key;
  std::string_view label;
  std::optional<LocalTime> time;
};

struct DayReport {
  core::GregorianDate date;
  core::JewishDate jewish;
  std::vector<core::Observance> observances;
  core::GregorianDate sabbath;          // the Sabbath that ends the week
  std::vector<std::string> torah;       // its Torah readings
  std::vector<std::string> prophets;    // its Prophets readings
  // The reading that Sabbath reads in place of the portion's own
  // Prophets reading (prophets[0]), when it has one; it is also in prophets.
  std::optional<std::string> prophetsReplacedBy;
  std::optional<std::string> placeName; // set when the times are given
  std::vector<DayTimeEntry> times;      // the table's times, then candles, Havdalah, a fast's
};

// Preconditions: date lies in 1583-3239.
// Returns: the day's report by the calendar of Israel or of the
// Diaspora, with the times at place when one is given: the times of the
// day (day_times.h), candle-lighting or Havdalah on the evenings that
// bring them (by the place's settings, else the customary ones), and a
// fast's beginning and end. Without a place, or for a place whose zone
// the database does not know (see timesProblem), no times.
DayReport dayReportOf(core::GregorianDate date, bool israel, const core::Place* place);

// Returns: why a place gives no times: its zone is not one of the
// database ("ozek.sun line 6: no time zone Mars/Base"); nothing when it
// gives them.
std::optional<std::string> timesProblemOf(const core::Place& place);

// Returns: the report as lines for people, "\n" line ends.
std::string dayReportText(const DayReport& report);

// Returns: the report as one JSON object: {"date": "2027-04-21",
// "jewish": {...}, "observances": [...], "readings": {...}, "times": {...}}
// (readings: "sabbath", "torah", "prophets" and "prophets_replaced_by",
// the replacement's text or null)
// with the times as ISO date-times with their offset, null where there
// is none, and "times": null without a place. Ends in "\n".
std::string dayReportJson(const DayReport& report);
