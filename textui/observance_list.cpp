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

// Least widths, not limits: listText only pads up to them, so a longer date or time is kept whole
// and shifts the rest of its row.
constexpr std::size_t jewishDateWidth = 16;  // "Heshvan 30, 5787", "Adar II 14, 5787"
constexpr std::size_t timeWidth = 12;        // " 7:24pm AEST", "12:59pm EDT"

// A single timed entry is enough to change the layout for the whole list, so the writers ask this
// once before the first row.
bool anyTimed(std::span<const ListedDay> days) {
  for (const ListedDay& day : days)
    if (day.time) return true;
  return false;
}

// " 7:24pm EDT": the hour right-aligned in two columns.
std::string clockText(const LocalTime& time) {
  // "7:24pm" has 6 characters and gets a leading blank, "12:59pm" has 7 and gets none, so the
  // colons line up.
  const std::string clock = twelveHourText(time);
  return (clock.size() < 7 ? " " : "") + clock + " " + time.abbreviation;
}

// "7:24 PM", as calendar importers read a start time.
std::string importerTime(const LocalTime& time) {
  std::string text = twelveHourText(time);
  // The last two characters are the half of the day and what stands before them is the clock:
  // "7:24pm" is split into "7:24" and "pm".
  const std::string half = text.substr(text.size() - 2);
  return text.substr(0, text.size() - 2) + (half == "am" ? " AM" : " PM");
}

// "20270421T192400": the clock's date and time as an iCalendar local time.
std::string icalendarLocal(const core::GregorianDate& date, std::int64_t secondOfDay) {
  char text[48];
  // Second 69840 of the day gives 69840 / 3600 = 19 hours, 1164 % 60 = 24 minutes and 0 seconds,
  // so "T192400".
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", date.year, date.month, date.day,
                static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                static_cast<int>(secondOfDay % 60));
  return text;
}

// "-0400", "+0530": an offset as an iCalendar UTC-OFFSET.
std::string icalendarOffset(std::int32_t secondsEast) {
  // The sign is taken off first, so that the divisions and remainders below work on a positive
  // number: -14400 gives size 14400 and "-0400".
  const std::int32_t size = secondsEast < 0 ? -secondsEast : secondsEast;
  char text[16];
  std::snprintf(text, sizeof text, "%c%02d%02d", secondsEast < 0 ? '-' : '+', size / 3600, size / 60 % 60);
  std::string made = text;
  // Seconds are written only when there are some, as with old local mean times: -17762 gives
  // "-0456" and then "02".
  if (size % 60 != 0) {
    std::snprintf(text, sizeof text, "%02d", size % 60);
    made += text;
  }
  return made;
}

// The clock's local date and time at a moment, in the clock's offset.
std::string icalendarLocalAt(std::int64_t universalSeconds, std::int32_t secondsEast) {
  const LocalTime time = localTimeAt(universalSeconds, secondsEast, {});
  return icalendarLocal(time.date, time.secondOfDay);
}

// One STANDARD or DAYLIGHT block, its kind taken from the clock that is changed to, not the one
// that is left.
std::string onsetLines(const ZoneClock& from, const ZoneClock& to, std::int64_t moment) {
  const char* kind = to.summerTime ? "DAYLIGHT" : "STANDARD";
  std::string text = icalendarFold(std::string("BEGIN:") + kind);
  // An onset is given in the local time in force before the change. A change from -0500 to -0400
  // at 07:00 UTC therefore starts at 02:00, not 03:00.
  text += icalendarFold("DTSTART:" + icalendarLocalAt(moment, from.secondsEast));
  text += icalendarFold("TZOFFSETFROM:" + icalendarOffset(from.secondsEast));
  text += icalendarFold("TZOFFSETTO:" + icalendarOffset(to.secondsEast));
  if (!to.abbreviation.empty()) text += icalendarFold("TZNAME:" + icalendarEscape(to.abbreviation));
  return text + icalendarFold(std::string("END:") + kind);
}

// The zone's clock over the span: the clock in force at its start, then
// each change, every one an onset of its own.
std::string vtimezone(const ListZone& zone) {
  std::string text = icalendarFold("BEGIN:VTIMEZONE");
  text += icalendarFold("TZID:" + icalendarEscape(zone.name));
  // The starting clock is passed as both sides, so its two offsets are equal. This onset covers
  // the times before the first change, and all of them when the span has no change.
  text += onsetLines(zone.first, zone.first, zone.from);
  for (const ZoneChange& change : zone.changes) text += onsetLines(change.before, change.after, change.universalSeconds);
  return text + icalendarFold("END:VTIMEZONE");
}

// Appends value in decimal, with zeros in front up to width. The digits are found last to first
// and then appended backwards: 5 in width 2 is kept as '5', '0' and comes out as "05". The value
// must not be negative, as it is handled as unsigned.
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

// Goes through the day number, whose weekday is the index into WeekdayNames.
std::string_view weekdayOf(const core::GregorianDate& date) {
  return WeekdayNames[static_cast<std::size_t>(core::weekdayOf(core::dayNumberOf(date)))];
}

std::string usDate(const core::GregorianDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
  return text;
}

// The fields are views, some of them of strings made within the call. Those live until the
// caller's full expression ends, so the row is built at once and no view is kept.
std::string csvRow(std::initializer_list<std::string_view> fields) {
  std::string row;
  for (std::string_view field : fields) {
    if (!row.empty()) row += ',';
    row += csvField(field);
  }
  return row + "\r\n";
}

// The same for the same day and name in every export, whatever the span
// listed, so that a second import updates an event instead of doubling it.
std::string listUid(const ListedDay& day) { return icalendarUid(day.date, day.name); }

// Only the first letter is changed. The cast to unsigned char is needed because toupper is
// undefined for negative values, which a plain char above 127 can have.
std::string sentence(std::string_view text) {
  std::string made(text);
  if (!made.empty()) made[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(made[0])));
  return made + ".";
}

}  // namespace

std::string listCalendarTitle(std::string_view span, bool israel) {
  return "Jewish holidays " + std::string(span) + (israel ? ", Israel" : ", Diaspora");
}

// The empty time is what makes this an all-day entry in every writer. Name and note become strings
// of the entry's own, while the category stays a view.
ListedDay listedDay(const core::Observance& observance) {
  return {core::gregorianDateOf(observance.day), observance.jewish, std::string(observance.name),
          core::categoryName(observance.category), std::string(observance.note), std::nullopt};
}

std::string listedDayDescription(const ListedDay& day) {
  // A timed entry ends here: it gets neither the sentence about sundown nor its note.
  if (day.time)
    return jewishDateWords(day.jewish) + ", at " + twelveHourText(*day.time) + " " + day.time->abbreviation + ".";
  // Stepping back by day number crosses month and year starts correctly: the eve of January 1 is
  // December 31 of the year before.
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
  const bool timed = anyTimed(days);
  std::string text;
  // An estimate of the bytes per line that saves reallocations; longer lines still fit.
  text.reserve(days.size() * 64);
  for (const ListedDay& day : days) {
    appendIsoDate(text, day.date);
    text += "  ";
    text += weekdayOf(day.date);
    text += "  ";
    // The date is written straight into text, so its length is measured from here: "Nisan 15,
    // 5787" is 14 characters and gets 2 blanks. The comparison before the padding keeps the
    // unsigned subtraction from wrapping.
    const std::size_t jewishStart = text.size();
    appendJewishDate(text, day.jewish);
    if (text.size() - jewishStart < jewishDateWidth) text.append(jewishDateWidth - (text.size() - jewishStart), ' ');
    text += "  ";
    if (timed) {
      // An untimed entry in a timed list gets 12 blanks here, so that its name still lines up.
      const std::string clock = day.time ? clockText(*day.time) : "";
      text += clock;
      text.append(clock.size() < timeWidth ? timeWidth - clock.size() : 0, ' ');
      text += "  ";
    }
    text += day.name;
    text += '\n';
  }
  return text;
}

std::string timedCsv(std::span<const ListedDay> days) {
  // The header and the rows below must keep the same nine columns in the same order. An all-day
  // entry leaves Start Time and Time empty.
  std::string text = csvRow({"Subject", "Start Date", "Start Time", "All Day Event", "Description", "Date",
                             "Jewish Date", "Category", "Time"});
  for (const ListedDay& day : days)
    text += csvRow({day.name, usDate(day.date), day.time ? importerTime(*day.time) : "", day.time ? "False" : "True",
                    listedDayDescription(day), isoDate(day.date), jewishDateWords(day.jewish), day.category,
                    day.time ? isoDateTime(*day.time) : ""});
  return text;
}

std::string listCsv(std::span<const ListedDay> days) {
  // Chosen for the whole list, so that every row has as many columns as the header.
  if (anyTimed(days)) return timedCsv(days);
  std::string text =
      csvRow({"Subject", "Start Date", "All Day Event", "Description", "Date", "Jewish Date", "Category"});
  for (const ListedDay& day : days)
    text += csvRow({day.name, usDate(day.date), "True", listedDayDescription(day), isoDate(day.date),
                    jewishDateWords(day.jewish), day.category});
  return text;
}

std::string listICalendar(std::span<const ListedDay> days, std::string_view calendarName, std::time_t stamp,
                          const ListZone& zone) {
  // One stamp is made for all events of the file.
  const std::string moment = icalendarStamp(stamp);
  std::string text = icalendarOpening();
  text += icalendarFold("METHOD:PUBLISH");
  text += icalendarFold("X-WR-CALNAME:" + icalendarEscape(calendarName));
  const bool zoned = !zone.name.empty();
  // The zone is described only when some event will refer to it by TZID.
  if (zoned && anyTimed(days)) text += vtimezone(zone);
  for (const ListedDay& day : days) {
    text += icalendarFold("BEGIN:VEVENT");
    text += icalendarFold("UID:" + listUid(day));
    text += icalendarFold("DTSTAMP:" + moment);
    if (day.time && zoned) {
      // Date and clock both come from the entry's time, not from day.date.
      text += icalendarFold("DTSTART;TZID=" + zone.name + ":" + icalendarLocal(day.time->date, day.time->secondOfDay));
    } else if (day.time) {
      // Without a named zone the local time is turned back into a universal moment: 19:24 at
      // -04:00 is written as 23:24 UTC.
      text += icalendarFold("DTSTART:" + icalendarStamp(static_cast<std::time_t>(universalSecondsOf(*day.time))));
    } else {
      text += icalendarAllDay(day.date);
    }
    text += icalendarFold("SUMMARY:" + icalendarEscape(day.name));
    text += icalendarFold("DESCRIPTION:" + icalendarEscape(listedDayDescription(day)));
    text += icalendarFold("CATEGORIES:" + icalendarEscape(day.category));
    // A transparent event does not mark its time as busy in a calendar program.
    text += icalendarFold("TRANSP:TRANSPARENT");
    text += icalendarFold("END:VEVENT");
  }
  text += icalendarFold("END:VCALENDAR");
  return text;
}

std::string listJson(std::span<const ListedDay> days) {
  // The loop's opening and closing lines would spread an empty array over two lines.
  if (days.empty()) return "[]\n";
  std::string text = "[\n";
  for (std::size_t i = 0; i < days.size(); ++i) {
    const ListedDay& day = days[i];
    text += "  {\"date\": " + jsonString(isoDate(day.date)) + ", \"name\": " + jsonString(day.name) +
            ", \"category\": " + jsonString(day.category) +
            (day.time ? ", \"time\": " + jsonString(isoDateTime(*day.time)) : std::string()) +
            ", \"jewish\": {\"year\": " +
            std::to_string(day.jewish.year) + ", \"month\": " + jsonString(jewishMonthWords(day.jewish)) +
            ", \"day\": " + std::to_string(day.jewish.day) + "}}";
    // JSON allows no comma after the last element, so that one gets only the line end.
    text += i + 1 < days.size() ? ",\n" : "\n";
  }
  return text + "]\n";
}

// Calendar name, stamp and zone matter to the iCalendar form alone; the other three ignore them.
std::string listBytes(ListFormat format, std::span<const ListedDay> days, std::string_view calendarName,
                      std::time_t stamp, const ListZone& zone) {
  switch (format) {
    case ListFormat::Text: return listText(days);
    case ListFormat::Csv: return listCsv(days);
    case ListFormat::ICalendar: return listICalendar(days, calendarName, stamp, zone);
    case ListFormat::Json: return listJson(days);
  }
  // Reached only with a value outside the four formats, which gives an empty string.
  return {};
}
