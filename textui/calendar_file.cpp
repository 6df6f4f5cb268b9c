// The calendar file formats by name, and their bytes.
#include "textui/calendar_file.h"

#include <cctype>

#include "textui/csv_text.h"
#include "textui/icalendar_text.h"

// Only the tail of the name is compared, so a name shorter than the ending fails first. The name's
// letters are lowered but the ending's are not: a capital in the ending would match nothing.
bool endsWithInAnyCase(std::string_view name, std::string_view ending) {
  if (name.size() < ending.size()) return false;
  name.remove_prefix(name.size() - ending.size());
  for (std::size_t i = 0; i < ending.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != ending[i]) return false;
  return true;
}

FileFormat fileFormatOf(std::string_view name) {
  if (endsWithInAnyCase(name, ".ics")) return FileFormat::ICalendar;
  if (endsWithInAnyCase(name, ".csv")) return FileFormat::Csv;
  return FileFormat::Text;
}

std::string calendarFileBytes(FileFormat format, std::span<const DatedEntry> entries,
                              std::time_t stamp) {
  if (format == FileFormat::ICalendar) return icalendarText(entries, stamp);
  if (format == FileFormat::Csv) return csvText(entries);
  // Text has no bytes of its own here and gives an empty string; stamp matters to iCalendar alone.
  return {};
}
