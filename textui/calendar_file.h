#pragma once
// Which kind of file a report's file name asks for: a name ending in
// ".ics" or ".csv" (in any case) is a calendar file of the report's dated
// entries; every other name is the report's text.
#include <ctime>
#include <span>
#include <string>
#include <string_view>

#include "textui/dated_entry.h"

enum class FileFormat { Text, ICalendar, Csv };

FileFormat fileFormatOf(std::string_view name);

// Returns: whether name ends in ending (written in small letters), in any
// case: ".SAV", ".Sav" and ".sav" all end in ".sav".
bool endsWithInAnyCase(std::string_view name, std::string_view ending);

// Returns: the bytes of a calendar file of the entries (ICalendar or Csv),
// an iCalendar file stamped with the moment given.
std::string calendarFileBytes(FileFormat format, std::span<const DatedEntry> entries,
                              std::time_t stamp);
