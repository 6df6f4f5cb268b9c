#pragma once
// Dated entries as an iCalendar file (RFC 5545): one all-day, transparent
// VEVENT per entry, CRLF line ends, content lines folded at 75 octets.
#include <ctime>
#include <span>
#include <string>
#include <string_view>

#include "textui/dated_entry.h"

// Returns: text as an iCalendar TEXT value: backslash, semicolon and comma
// escaped with a backslash, a line end as "\n"; other control characters
// (which TEXT may not hold) are left out, a tab kept.
std::string icalendarEscape(std::string_view text);

// Returns: one content line ended by CRLF, folded so that no line is
// longer than 75 octets: each continuation line starts with one blank,
// and a fold never splits a UTF-8 character.
std::string icalendarFold(std::string_view line);

// Returns: a date as an iCalendar DATE, "20240324".
std::string icalendarDate(const core::GregorianDate& date);

// Returns: a moment as an iCalendar DATE-TIME in UTC, "20250101T093000Z".
std::string icalendarStamp(std::time_t moment);

// Returns: the UID of an event, the same for the same day and summary in
// every export (so importing a later file updates its events instead of
// doubling them): "20240324-<16 hex digits of the summary>@ozek".
std::string icalendarUid(const core::GregorianDate& date, std::string_view summary);
std::string icalendarUid(const DatedEntry& entry);

// Returns: the content lines that open a file: BEGIN:VCALENDAR, the
// version, the program that made it and the Gregorian calendar scale.
std::string icalendarOpening();

// Returns: the start and the end of an all-day event on date: DTSTART
// and DTEND (the day after) as DATEs.
std::string icalendarAllDay(const core::GregorianDate& date);

// Returns: the whole file: a VCALENDAR of the entries, each stamped with
// the moment of the export.
std::string icalendarText(std::span<const DatedEntry> entries, std::time_t stamp);
