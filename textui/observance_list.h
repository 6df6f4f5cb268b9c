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

#include "core/calendar_core.h"
#include "core/observances.h"

struct ListedDay {
  core::GregorianDate date;
  core::JewishDate jewish;    // the Jewish date of that day
  std::string name;           // "Pesach I"
  std::string_view category;  // one of core::categoryName's words
  std::string note;           // a word more for the description, or empty
};

// Returns: the entry of an observance.
ListedDay listedDay(const core::Observance& observance);

enum class ListFormat { Text, Csv, ICalendar, Json };

// Returns: the format named "text", "csv", "ics" or "json"; nothing for
// any other word.
std::optional<ListFormat> listFormatNamed(std::string_view name);

// Returns: a line per entry: the ISO date, the weekday, the Jewish date
// and the name, in aligned columns; "\n" line ends.
std::string listText(std::span<const ListedDay> days);

// Returns: a header and a row per entry (RFC 4180, CRLF): the columns
// calendar importers take (Subject, Start Date as MM/DD/YYYY, All Day
// Event, Description), then Date (ISO), Jewish Date and Category.
std::string listCsv(std::span<const ListedDay> days);

// Returns: an iCalendar file (RFC 5545) named calendarName: one all-day
// event per entry with a UID that is the same in every export of the
// same day and name, its category, and a description saying that the day
// begins at sundown the evening before; stamped with the moment given.
std::string listICalendar(std::span<const ListedDay> days, std::string_view calendarName, std::time_t stamp);

// Returns: a JSON array with an object per entry, one a line:
// {"date": "2027-04-22", "name": "Pesach I", "category": "holiday",
//  "jewish": {"year": 5787, "month": "Nisan", "day": 15}}.
std::string listJson(std::span<const ListedDay> days);

// Returns: the list in the format given.
std::string listBytes(ListFormat format, std::span<const ListedDay> days, std::string_view calendarName,
                      std::time_t stamp);

// Returns: the description of an entry in the calendar files: "Nisan 15,
// 5787. The day begins at sundown on the evening before, Wed, Apr 21,
// 2027." and the note, if any, as a sentence of its own.
std::string listedDayDescription(const ListedDay& day);
