// The four forms of a list of observed days.
#include "textui/observance_list.h"

#include <cctype>
#include <cstdint>
#include <cstdio>

#include "core/iso_date.h"
#include "core/name_tables.h"
#include "textui/csv_text.h"
#include "textui/dated_entry.h"
#include "textui/icalendar_text.h"
#include "textui/json_text.h"

namespace {

constexpr std::size_t jewishDateWidth = 16;  // "Heshvan 30, 5787", "Adar II 14, 5787"

void appendNumber(std::string& text, int value, int width = 1) {
  char digits[12];
  int count = 0;
  auto rest = static_cast<unsigned>(value);
  do {
    digits[count++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0 && count < 12);
  while (count < width && count < 12) digits[count++] = '0';
  while (count > 0) text += digits[--count];
}

// The same as isoDate and jewishDateWords give, appended in place: the
// text list writes them for every line.
void appendIsoDate(std::string& text, const core::GregorianDate& date) {
  appendNumber(text, date.year, 4);
  text += '-';
  appendNumber(text, date.month, 2);
  text += '-';
  appendNumber(text, date.day, 2);
}

void appendJewishDate(std::string& text, const core::JewishDate& date) {
  text += jewishMonthWords(date);
  text += ' ';
  appendNumber(text, date.day);
  text += ", ";
  appendNumber(text, date.year);
}

std::string_view weekdayOf(const core::GregorianDate& date) {
  return WeekdayNames[static_cast<std::size_t>(core::weekdayOf(core::dayNumberOf(date)))];
}

std::string usDate(const core::GregorianDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
  return text;
}

std::string csvRow(std::initializer_list<std::string_view> fields) {
  std::string row;
  for (std::string_view field : fields) {
    if (!row.empty()) row += ',';
    row += csvField(field);
  }
  return row + "\r\n";
}

// 64-bit FNV-1a: a short fingerprint that never changes between runs.
std::uint64_t fingerprint(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// The same for the same day and name in every export, whatever the span
// listed, so that a second import updates an event instead of doubling it.
std::string listUid(const ListedDay& day) {
  char hex[20];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fingerprint(day.name)));
  return icalendarDate(day.date) + "-" + hex + "@ozek";
}

std::string sentence(std::string_view text) {
  std::string made(text);
  if (!made.empty()) made[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(made[0])));
  return made + ".";
}

}  // namespace

ListedDay listedDay(const core::Observance& observance) {
  return {core::gregorianDateOf(observance.day), observance.jewish, std::string(observance.name),
          core::categoryName(observance.category), std::string(observance.note)};
}

std::optional<ListFormat> listFormatNamed(std::string_view name) {
  if (name == "text") return ListFormat::Text;
  if (name == "csv") return ListFormat::Csv;
  if (name == "ics") return ListFormat::ICalendar;
  if (name == "json") return ListFormat::Json;
  return std::nullopt;
}

std::string listedDayDescription(const ListedDay& day) {
  const core::GregorianDate eve = core::gregorianDateOf(core::dayNumberOf(day.date) - 1);
  std::string text = jewishDateWords(day.jewish) + ". The day begins at sundown the evening before (" +
                     gregorianDateWords(eve) + ").";
  if (!day.note.empty()) {
    text += ' ';
    text += sentence(day.note);
  }
  return text;
}

std::string listText(std::span<const ListedDay> days) {
  std::string text;
  text.reserve(days.size() * 64);
  for (const ListedDay& day : days) {
    appendIsoDate(text, day.date);
    text += "  ";
    text += weekdayOf(day.date);
    text += "  ";
    const std::size_t jewishStart = text.size();
    appendJewishDate(text, day.jewish);
    if (text.size() - jewishStart < jewishDateWidth) text.append(jewishDateWidth - (text.size() - jewishStart), ' ');
    text += "  ";
    text += day.name;
    text += '\n';
  }
  return text;
}

std::string listCsv(std::span<const ListedDay> days) {
  std::string text =
      csvRow({"Subject", "Start Date", "All Day Event", "Description", "Date", "Jewish Date", "Category"});
  for (const ListedDay& day : days)
    text += csvRow({day.name, usDate(day.date), "True", listedDayDescription(day), isoDate(day.date),
                    jewishDateWords(day.jewish), day.category});
  return text;
}

std::string listICalendar(std::span<const ListedDay> days, std::string_view calendarName, std::time_t stamp) {
  const std::string moment = icalendarStamp(stamp);
  std::string text = icalendarFold("BEGIN:VCALENDAR");
  text += icalendarFold("VERSION:2.0");
  text += icalendarFold("PRODID:-//ozek//Hebrew calendar//EN");
  text += icalendarFold("CALSCALE:GREGORIAN");
  text += icalendarFold("METHOD:PUBLISH");
  text += icalendarFold("X-WR-CALNAME:" + icalendarEscape(calendarName));
  for (const ListedDay& day : days) {
    const core::GregorianDate next = core::gregorianDateOf(core::dayNumberOf(day.date) + 1);
    text += icalendarFold("BEGIN:VEVENT");
    text += icalendarFold("UID:" + listUid(day));
    text += icalendarFold("DTSTAMP:" + moment);
    text += icalendarFold("DTSTART;VALUE=DATE:" + icalendarDate(day.date));
    text += icalendarFold("DTEND;VALUE=DATE:" + icalendarDate(next));
    text += icalendarFold("SUMMARY:" + icalendarEscape(day.name));
    text += icalendarFold("DESCRIPTION:" + icalendarEscape(listedDayDescription(day)));
    text += icalendarFold("CATEGORIES:" + icalendarEscape(day.category));
    text += icalendarFold("TRANSP:TRANSPARENT");
    text += icalendarFold("END:VEVENT");
  }
  text += icalendarFold("END:VCALENDAR");
  return text;
}

std::string listJson(std::span<const ListedDay> days) {
  if (days.empty()) return "[]\n";
  std::string text = "[\n";
  for (std::size_t i = 0; i < days.size(); ++i) {
    const ListedDay& day = days[i];
    text += "  {\"date\": " + jsonString(isoDate(day.date)) + ", \"name\": " + jsonString(day.name) +
            ", \"category\": " + jsonString(day.category) + ", \"jewish\": {\"year\": " +
            std::to_string(day.jewish.year) + ", \"month\": " + jsonString(jewishMonthWords(day.jewish)) +
            ", \"day\": " + std::to_string(day.jewish.day) + "}}";
    text += i + 1 < days.size() ? ",\n" : "\n";
  }
  return text + "]\n";
}

std::string listBytes(ListFormat format, std::span<const ListedDay> days, std::string_view calendarName,
                      std::time_t stamp) {
  switch (format) {
    case ListFormat::Text: return listText(days);
    case ListFormat::Csv: return listCsv(days);
    case ListFormat::ICalendar: return listICalendar(days, calendarName, stamp);
    case ListFormat::Json: return listJson(days);
  }
  return {};
}
