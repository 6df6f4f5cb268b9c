// Writing iCalendar: escaping, folding, dates, UIDs and the file itself.
#include "textui/icalendar_text.h"

#include <cstdint>
#include <cstdio>

#include "core/iso_date.h"

namespace {

constexpr std::size_t foldOctets = 75;  // the longest line, CRLF not counted
constexpr std::string_view crlf = "\r\n";

// Bytes of the form 10xxxxxx continue a UTF-8 character; a cut must not fall just before one.
bool continuesCharacter(char octet) { return (static_cast<unsigned char>(octet) & 0xC0) == 0x80; }

// 64-bit FNV-1a: a short fingerprint that never changes between runs.
std::uint64_t fingerprint(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : text) {
    // Taken as unsigned, so that bytes from 0x80 up hash alike whether char is signed or not.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// The content lines of one event.
std::string eventText(const DatedEntry& entry, const std::string& stamp) {
  std::string text = icalendarFold("BEGIN:VEVENT");
  text += icalendarFold("UID:" + icalendarUid(entry));
  text += icalendarFold("DTSTAMP:" + stamp);
  // Added as it is: these lines are already folded and ended, and a second fold would count their
  // CRLFs as content.
  text += icalendarAllDay(entry.gregorian);
  // Escaping comes before folding; the other way round, the fold's own line ends would be escaped
  // too.
  text += icalendarFold("SUMMARY:" + icalendarEscape(entry.summary));
  if (!entry.description.empty())
    text += icalendarFold("DESCRIPTION:" + icalendarEscape(entry.description));
  text += icalendarFold("TRANSP:TRANSPARENT");
  text += icalendarFold("END:VEVENT");
  return text;
}

}  // namespace

std::string icalendarEscape(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '\\': escaped += "\\\\"; break;
      case ';': escaped += "\\;"; break;
      case ',': escaped += "\\,"; break;
      case '\n': escaped += "\\n"; break;
      case '\t': escaped += c; break;
      default:
        // The cast keeps UTF-8 bytes, which a signed char would make negative and so drop. A
        // carriage return is dropped here, so CRLF in a text becomes just "\n".
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) escaped += c;
    }
  }
  return escaped;
}

std::string icalendarFold(std::string_view line) {
  std::string folded;
  std::size_t room = foldOctets;
  while (line.size() > room) {
    // line[cut] is the first octet of the next line, and it exists because the line is longer than
    // room. If a two-byte character occupies octets 74 and 75, cut steps back from 75 to 74 and
    // the whole character moves down.
    std::size_t cut = room;
    while (cut > 0 && continuesCharacter(line[cut])) --cut;
    folded.append(line.substr(0, cut));
    folded += crlf;
    folded += ' ';
    line.remove_prefix(cut);
    // 200 ASCII octets fold into pieces of 75, 74 and 51; with its blank, the second line is again
    // 75 long.
    room = foldOctets - 1;  // the blank that starts a continuation line
  }
  folded.append(line);
  folded += crlf;
  return folded;
}

std::string icalendarDate(const core::GregorianDate& date) { return isoBasicDate(date); }

std::string icalendarStamp(std::time_t moment) {
  std::tm utc{};
  gmtime_r(&moment, &utc);
  char text[64];
  // tm_year counts from 1900 and tm_mon from 0, hence the additions.
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

std::string icalendarUid(const core::GregorianDate& date, std::string_view summary) {
  char hex[20];
  // Padded with zeros to 16 digits, so every UID has the same form; with the closing null that
  // takes 17 of the 20 chars.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fingerprint(summary)));
  return icalendarDate(date) + "-" + hex + "@ozek";
}

std::string icalendarUid(const DatedEntry& entry) { return icalendarUid(entry.gregorian, entry.summary); }

std::string icalendarOpening() {
  return icalendarFold("BEGIN:VCALENDAR") + icalendarFold("VERSION:2.0") +
         icalendarFold("PRODID:-//ozek//Hebrew calendar//EN") + icalendarFold("CALSCALE:GREGORIAN");
}

std::string icalendarAllDay(const core::GregorianDate& date) {
  // DTEND is the first day after the event. Going through the day number carries over month and
  // year ends: 31 December 2024 ends at 20250101.
  const core::GregorianDate next = core::gregorianDateOf(core::dayNumberOf(date) + 1);
  return icalendarFold("DTSTART;VALUE=DATE:" + icalendarDate(date)) +
         icalendarFold("DTEND;VALUE=DATE:" + icalendarDate(next));
}

std::string icalendarText(std::span<const DatedEntry> entries, std::time_t stamp) {
  // Made once, so that all events of one export carry the same DTSTAMP.
  const std::string moment = icalendarStamp(stamp);
  std::string text = icalendarOpening();
  for (const DatedEntry& entry : entries) text += eventText(entry, moment);
  text += icalendarFold("END:VCALENDAR");
  return text;
}
