#pragma once
// A list of observed days as values, and the writers of its four forms:
// aligned text for people, and CSV, iCalendar and JSON for other programs
// (spreadsheets, calendar programs, scripts). Each writer takes the same
// list; an entry that carries more (a time of day) is written by the same
// writers once they know the field.
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <vector>

#include "core/calendar_core.h"
#include "core/clock_time.h"
#include "core/observances.h"
#include "platform/time_zone.h"

struct ListedDay {
  core::GregorianDate date;
  core::JewishDate jewish;    // the Jewish date of that day
  std::string name;           // "Pesach I"
  std::string_view category;  // one of core::categoryName's words
  std::string note;           // a word more for the description, or empty
  std::optional<LocalTime> time;  // a timed entry ("Candle lighting"): when, on the place's clock
};

// The clock of a list's timed entries, for a calendar file's VTIMEZONE:
// the zone's name in the database and its clock over the list's span.
// An empty name is a fixed clock, whose times calendar files give in UTC.
struct ListZone {
  std::string name;             // "America/New_York"
  std::int64_t from = 0;        // the span's start, seconds from 1970
  ZoneClock first{};            // the clock at its start
  std::vector<ZoneChange> changes;  // each change of the clock in the span
};

// Returns: the name a list's calendar file carries, "Jewish holidays
// 5788, Israel" or "Jewish holidays March 2024, Diaspora": the span it
// covers, then whose days they are.
std::string listCalendarTitle(std::string_view span, bool israel);

// Returns: the entry of an observance.
ListedDay listedDay(const core::Observance& observance);

enum class ListFormat { Text, Csv, ICalendar, Json };

// The formats' names, in the order of ListFormat.
inline constexpr std::string_view listFormatNames[] = {"text", "csv", "ics", "json"};

// Returns: a line per entry: the ISO date, the weekday, the Jewish date
// and the name, in aligned columns; "\n" line ends. When any entry is
// timed, a column of times (" 7:24pm EDT") comes before the name.
std::string listText(std::span<const ListedDay> days);

// Returns: a header and a row per entry (RFC 4180, CRLF): the columns
// calendar importers take (Subject, Start Date as MM/DD/YYYY, All Day
// Event, Description), then Date (ISO), Jewish Date and Category. When
// any entry is timed, Start Time ("7:24 PM") follows Start Date, and Time
// (ISO date-time with offset) ends the row; a timed entry is no All Day
// Event.
std::string listCsv(std::span<const ListedDay> days);

// Returns: an iCalendar file (RFC 5545) named calendarName: one all-day
// event per entry with a UID that is the same in every export of the
// same day and name, its category, and a description saying that the day
// begins at sundown the evening before; stamped with the moment given.
// A timed entry is an event of that moment (no end), on the clock of
// zone: its DTSTART carries the zone's TZID and a VTIMEZONE describes the
// zone's clock over the span; on a fixed clock, in UTC.
std::string listICalendar(std::span<const ListedDay> days, std::string_view calendarName, std::time_t stamp,
                          const ListZone& zone = {});

// Returns: a JSON array with an object per entry, one a line:
// {"date": "2027-04-22", "name": "Pesach I", "category": "holiday",
//  "jewish": {"year": 5787, "month": "Nisan", "day": 15}}, and a timed
// entry's "time": "2027-04-21T19:24:00-04:00" after its category.
std::string listJson(std::span<const ListedDay> days);

// Returns: the list in the format given.
std::string listBytes(ListFormat format, std::span<const ListedDay> days, std::string_view calendarName,
                      std::time_t stamp, const ListZone& zone = {});

// Returns: the description of an entry in the calendar files: "Nisan 15,
// 5787. The day begins at sundown on the evening before, Wed, Apr 21,
// 2027." and the note, if any, as a sentence of its own; of a timed
// entry, its Jewish date and time: "Nisan 14, 5787, at 7:24pm EDT."
std::string listedDayDescription(const ListedDay& day);
