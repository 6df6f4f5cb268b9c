#pragma once
// Every observance of the Jewish year as values: the festivals and each of
// their days, Rosh Hodesh, the fasts, the eves, the special Sabbaths, the
// minor and the modern days, and on request the days of the Omer; in the
// calendar kept in the Diaspora or in Israel.
//
// The days are one table (observances.cpp): a name, a category, a date
// in the year, one of a few named rules that move a day (a fast off the
// Sabbath, a Sabbath found from a date), whether work is set aside on it,
// where the day is kept, and the first year it is kept. The functions
// here apply the table to a year and return what it gives, in order of
// day and, on one day, in the order of the table.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/calendar_core.h"

namespace core {

enum class ObservanceCategory : std::uint8_t {
  Holiday,      // a festival and each of its days, Hanukkah, Purim
  Fast,         // the fasts of Gedaliah, Tevet 10, Esther, the Firstborn, Tammuz 17, Tisha B'Av
  RoshChodesh,  // the first of a month, and the thirtieth of the month before
  Shabbat,      // a Sabbath with a name of its own (Shuvah, Shekalim, ...)
  Minor,        // Tu B'Shevat, Lag B'Omer, Leil Selichot, ...
  Modern,       // the days kept by law or custom of our times (Yom Haatzmaut, ...)
  Erev,         // the day before a festival or a fast
  Omer,         // a day of the counting of the Omer
  Parsha,       // the Sabbath's weekly portion (named above the core)
};

// Returns: the category's name in the files other programs read:
// "holiday", "fast", "roshchodesh", "shabbat", "minor", "modern", "erev",
// "omer", "parsha".
std::string_view categoryName(ObservanceCategory category);

// One observance on one day.
struct Observance {
  DayNumber day = 0;       // its day number (the daytime of the day kept)
  JewishDate jewish;       // its Jewish date
  std::string_view name;   // "Pesach II", "Rosh Hodesh Adar II", "Omer 10 (1 week and 3 days)"
  std::string_view brief;  // the same in at most briefNameCapacity characters, for a calendar cell
  std::string_view note;   // a word more for a description (Hanukkah's candles), or empty
  ObservanceCategory category = ObservanceCategory::Holiday;
};

inline constexpr std::size_t briefNameCapacity = 10;

struct ObservanceOptions {
  bool israel = false;  // the calendar kept in Israel: one day of each festival
  bool omer = false;    // add the 49 days of the Omer
};

// The Jewish years and Gregorian years the table is written for.
inline constexpr std::int16_t firstObservanceYear = 5343;  // (from 5344; 5343 for January 1583)
inline constexpr std::int16_t lastObservanceYear = 7000;
inline constexpr std::int16_t firstObservanceGregorianYear = 1583;
inline constexpr std::int16_t lastObservanceGregorianYear = 3239;

// Preconditions: firstObservanceYear <= year <= lastObservanceYear.
// Returns: the observances of the Jewish year, Tishri 1 to Elul 29.
std::vector<Observance> jewishYearObservances(std::int16_t year, ObservanceOptions options);

// Preconditions: first <= last, both within the Jewish years above.
// Returns: the observances of the days first to last, both included.
std::vector<Observance> observancesBetween(DayNumber first, DayNumber last, ObservanceOptions options);

// Preconditions: firstObservanceGregorianYear <= year <= lastObservanceGregorianYear.
// Returns: the observances of 1 January to 31 December of the year.
std::vector<Observance> gregorianYearObservances(std::int16_t year, ObservanceOptions options);

// Preconditions: as gregorianYearObservances; 1 <= month <= 12.
// Returns: the observances of that month.
std::vector<Observance> gregorianMonthObservances(std::int16_t year, std::int16_t month,
                                                  ObservanceOptions options);

// Preconditions: day lies within the Jewish years above.
// Returns: the observances of that one day.
std::vector<Observance> observancesOn(DayNumber day, ObservanceOptions options);

// Preconditions: as observancesOn.
// Returns: whether the day is a festival day (yom tov), on which work is
// set aside as on the Sabbath: Rosh Hashanah, Yom Kippur, the first and
// last days of Succoth (Sh'mini Atzeret) and Pesach, and Shavuot; in the
// Diaspora, which keeps each pilgrim festival's first and last days
// twice, its second days too.
bool isFestivalDay(DayNumber day, bool israel);

}  // namespace core
