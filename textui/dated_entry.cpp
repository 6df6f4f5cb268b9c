// The words of a dated entry: month names, dates in words, summaries.
#include "textui/dated_entry.h"


#include "core/name_tables.h"

namespace {

// The months as JewishMonthNames names them, but for the two of a leap
// year, written in words: slot 6 of a leap year is "Adar I", slot 7
// "Adar II" (the screens' "AdarII" fits a narrow column).
constexpr std::string_view adarIWords = "Adar I";
constexpr std::string_view adarIIWords = "Adar II";

// Strips spaces only, not tabs. The result is a view into the caller's text, so that text must
// outlive it; a blank text returns early, before npos could reach substr.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

core::JewishDate jewishDateOfDay(const core::GregorianDate& date) {
  return core::jewishDateOf(core::dayNumberOf(date));
}

}  // namespace

std::string_view jewishMonthWords(const core::JewishDate& date) {
  // Slot 6 serves both kinds of year, so the leap test decides: in a common year it falls through
  // to the table's own name.
  if (date.slot == adarSlot && core::isLeapYear(date.year)) return adarIWords;
  if (date.slot == adarIISlot) return adarIIWords;
  return JewishMonthNames[static_cast<std::size_t>(date.slot)];
}

std::string jewishDateWords(const core::JewishDate& date) {
  return std::string(jewishMonthWords(date)) + ' ' + std::to_string(date.day) + ", " +
         std::to_string(date.year);
}

std::string gregorianDateWords(const core::GregorianDate& date) {
  const auto weekday = static_cast<std::size_t>(core::weekdayOf(core::dayNumberOf(date)));
  return std::string(WeekdayNames[weekday]) + ", " +
         std::string(GregMonthNames[static_cast<std::size_t>(date.month)]) + ' ' +
         std::to_string(date.day) + ", " + std::to_string(date.year);
}

DatedEntry namedDayEntry(const core::GregorianDate& date, std::string_view name) {
  // The Jewish date is filled in first because the summary is built from it.
  DatedEntry entry{date, jewishDateOfDay(date), {}, {}};
  entry.summary = std::string(trimmed(name)) + " (" + jewishDateWords(entry.jewish) + ")";
  return entry;
}

DatedEntry observanceEntry(const core::Observance& observance) {
  const core::GregorianDate date = core::gregorianDateOf(observance.day);
  DatedEntry entry = namedDayEntry(date, observance.name);
  // Stepping back on the day number, not on the date's fields, carries over month and year ends:
  // for January 1 the eve is December 31 of the year before.
  const core::GregorianDate eve = core::gregorianDateOf(observance.day - 1);
  entry.description = jewishDateWords(entry.jewish) + " begins at sunset on " + gregorianDateWords(eve) + ".";
  // The note is joined as a sentence, with the space and full stop added here, so it should come
  // without its own full stop.
  if (!observance.note.empty()) {
    entry.description += ' ';
    entry.description += observance.note;
    entry.description += '.';
  }
  return entry;
}

DatedEntry anniversaryEntry(const core::GregorianDate& date, std::string_view heading) {
  DatedEntry entry{date, jewishDateOfDay(date), {}, {}};
  const std::string words = jewishDateWords(entry.jewish);
  const std::string_view title = trimmed(heading);
  // The title is tested after trimming, so a heading of spaces gives the date alone, without a
  // stray ": " before it.
  entry.summary = title.empty() ? words : std::string(title) + ": " + words;
  const core::GregorianDate eve = core::gregorianDateOf(core::dayNumberOf(date) - 1);
  entry.description = words + " begins at sunset on " + gregorianDateWords(eve) + ".";
  return entry;
}
