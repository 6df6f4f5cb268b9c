// The two forms of a day's report.
#include <cstdio>

#include "core/iso_date.h"
#include "readings/day_report.h"
#include "textui/dated_entry.h"
#include "textui/json_text.h"

namespace {

// The column where values start in the text form. Indented lines take their indent off the
// padding, so 2 + 22 and 4 + 20 both end at 24.
constexpr int labelWidth = 24;

std::string padded(std::string_view text, int width) {
  std::string made(text);
  // The test comes first because the subtraction is unsigned and would wrap for a longer text.
  // Such a text is returned whole, with no space after it.
  if (static_cast<int>(made.size()) < width) made.append(static_cast<std::size_t>(width) - made.size(), ' ');
  return made;
}

std::string jsonList(const std::vector<std::string>& texts) {
  std::string list = "[";
  // The separator goes before each item but the first, so an empty list gives "[]" and no comma
  // trails.
  for (std::size_t i = 0; i < texts.size(); ++i) list += (i ? ", " : "") + jsonString(texts[i]);
  return list + "]";
}

std::string jsonObservances(const std::vector<core::Observance>& observances) {
  if (observances.empty()) return "[]";
  std::string list = "[\n";
  for (std::size_t i = 0; i < observances.size(); ++i)
    list += "    {\"name\": " + jsonString(observances[i].name) + ", \"category\": " +
            jsonString(core::categoryName(observances[i].category)) + "}" + (i + 1 < observances.size() ? ",\n" : "\n");
  return list + "  ]";
}

std::string jsonTimes(const DayReport& report) {
  // A missing place name means that no times were worked out, which scripts see as null, distinct
  // from an object whose single times are null.
  if (!report.placeName) return "null";
  std::string object = "{\n";
  for (std::size_t i = 0; i < report.times.size(); ++i) {
    const DayTimeEntry& entry = report.times[i];
    object += "    " + jsonString(entry.key) + ": " + (entry.time ? jsonString(isoDateTime(*entry.time)) : "null") +
              (i + 1 < report.times.size() ? ",\n" : "\n");
  }
  return object + "  }";
}

std::string readingText(std::string_view label, const std::vector<std::string>& readings) {
  std::string text;
  // Only the first reading carries the label; the others get blanks of the same width, so that
  // they line up under it.
  for (std::size_t i = 0; i < readings.size(); ++i)
    text += "  " + padded(i == 0 ? label : "", labelWidth - 2) + readings[i] + "\n";
  return text;
}

// The Prophets lines, the reading that replaces the portion's own said so.
std::string prophetsText(const DayReport& report) {
  std::string text;
  for (std::size_t i = 0; i < report.prophets.size(); ++i) {
    // Takes the second Prophets line as the replacement whenever one is set. With two readings the
    // lines are "Prophets:" and, two columns further in, "Replaced by:"; a third would get 24
    // blanks. All the texts still start in the same column.
    const bool replacement = i == 1 && report.prophetsReplacedBy;
    text += (i == 0 ? "  " + padded("Prophets:", labelWidth - 2)
                    : replacement ? "    " + padded("Replaced by:", labelWidth - 4) : std::string(labelWidth, ' ')) +
            report.prophets[i] + "\n";
  }
  return text;
}

std::string timeText(const DayTimeEntry& entry) {
  // Compares with the JSON keys given out in day_report.cpp; renaming one there without changing
  // it here would give a missing evening the general message below.
  const bool evening = entry.key == "candle_lighting" || entry.key == "havdalah";
  if (!entry.time && evening) return "none: the sun does not go down far enough that day";
  if (!entry.time) return "none: the sun stays above or below that height all day";
  return twelveHourText(*entry.time) + " " + entry.time->abbreviation;
}

}  // namespace

std::string dayReportText(const DayReport& report) {
  std::string text = padded("Date:", labelWidth) + gregorianDateWords(report.date) + "\n";
  text += padded("Jewish date:", labelWidth) + jewishDateWords(report.jewish) + "\n";
  for (std::size_t i = 0; i < report.observances.size(); ++i)
    text += padded(i == 0 ? "Observances:" : "", labelWidth) + std::string(report.observances[i].name) + "\n";
  text += padded("Sabbath readings of:", labelWidth) + gregorianDateWords(report.sabbath) + "\n";
  text += readingText("Torah:", report.torah);
  text += prophetsText(report);
  // Without a place the text ends after the readings, with no heading for times.
  if (!report.placeName) return text;
  text += "Times at " + *report.placeName + ":\n";
  for (const DayTimeEntry& entry : report.times) {
    // The time is tested again below before its date is read, because an entry without one still
    // gets a line that says why.
    std::string line = "  " + padded(entry.label, labelWidth - 2) + timeText(entry);
    // A fast that begins the evening before says so.
    if (entry.time && entry.time->date != report.date) line += " (" + gregorianDateWords(entry.time->date) + ")";
    text += line + "\n";
  }
  return text;
}

std::string dayReportJson(const DayReport& report) {
  std::string json = "{\n";
  json += "  \"date\": " + jsonString(isoDate(report.date)) + ",\n";
  json += "  \"jewish\": {\"year\": " + std::to_string(report.jewish.year) + ", \"month\": " +
          jsonString(jewishMonthWords(report.jewish)) + ", \"day\": " + std::to_string(report.jewish.day) + "},\n";
  json += "  \"observances\": " + jsonObservances(report.observances) + ",\n";
  json += "  \"readings\": {\"sabbath\": " + jsonString(isoDate(report.sabbath)) + ", \"torah\": " +
          jsonList(report.torah) + ", \"prophets\": " + jsonList(report.prophets) + ", \"prophets_replaced_by\": " +
          (report.prophetsReplacedBy ? jsonString(*report.prophetsReplacedBy) : "null") + "},\n";
  // The last member, hence no comma after it; a member added below would need one here.
  json += "  \"times\": " + jsonTimes(report) + "\n";
  return json + "}\n";
}
