#pragma once
// One dated line of a report as values, for the calendar files (.ics,
// .csv): the day, its Jewish date and the words that name it. Texts are
// UTF-8.
#include <string>
#include <string_view>

#include "core/calendar_core.h"
#include "core/observances.h"

struct DatedEntry {
  core::GregorianDate gregorian;
  core::JewishDate jewish;  // the Jewish date of that day
  std::string summary;      // "Purim (Adar II 14, 5784)"
  std::string description;  // may be empty
};

// Returns: the English name of the month of a Jewish date: "Adar" in a
// common year, "Adar I" and "Adar II" in a leap year.
std::string_view jewishMonthWords(const core::JewishDate& date);

// Returns: the Jewish date in words, "Nisan 15, 5785".
std::string jewishDateWords(const core::JewishDate& date);

// Returns: a Gregorian date in words, "Mon, Apr 21, 2025" (the day
// without padding).
std::string gregorianDateWords(const core::GregorianDate& date);

// Returns: the entry of a day named by what happens on it, such as a
// holiday: "Purim (Adar II 14, 5784)".
DatedEntry namedDayEntry(const core::GregorianDate& date, std::string_view name);

// Returns: the entry of an observance: "Pesach I (Nisan 15, 5787)", with a
// description saying that the day begins at sunset of the evening before
// and the observance's note, if any: "Kislev 25, 5788 begins at sunset on
// Fri, Dec 24, 2027. 1 candle lit the evening before."
DatedEntry observanceEntry(const core::Observance& observance);

// Returns: the entry of a day that recurs on a Jewish date (an anniversary):
// "<heading>: Nisan 15, 5785", or the date alone when the heading is
// blank, with a description saying that the Jewish day begins at sunset
// of the evening before.
DatedEntry anniversaryEntry(const core::GregorianDate& date, std::string_view heading);
