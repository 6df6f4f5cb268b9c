#pragma once
// Calendar files read back by real readers: python3-icalendar for .ics
// and Python's csv module for .csv (tests/support/read_calendar.py, run by
// the system's Python).
#include <string>
#include <vector>

using CalendarRecords = std::vector<std::vector<std::string>>;

// Returns: why the readers cannot run (for GTEST_SKIP), or empty.
std::string calendarReaderMissing();

// The records read_calendar.py prints for the file: for "ics" the
// calendar's VERSION and PRODID, then per event DTSTART, DTEND, UID,
// SUMMARY, DESCRIPTION, TRANSP, DTSTAMP; for "csv" the rows. A file the
// reader refuses fails the calling test and gives no records.
CalendarRecords readCalendarFile(const std::string& kind, const std::string& path);
