// The observances of the year: the table, the rules that move a day, and
// the functions that apply them to a year, a span of days or a month.
#include "core/observances.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/molad_time.h"
#include "core/month_tables.h"

namespace core {

namespace {

// How the day of a row is found from its date in the year (slot, day).
enum class Rule : std::uint8_t {
  OnDate,                 // the date itself
  SabbathToSunday,        // a fast that falls on the Sabbath is kept the day after
  SabbathToThursday,      // a fast that falls on the Sabbath is kept the Thursday before
  EveOfSabbathToSunday,   // the day before the day such a fast is kept
  SabbathOnOrBefore,      // the Sabbath on or before the date
  SabbathOnOrAfter,       // the Sabbath on or after the date
  YomHashoah,             // off Friday to Thursday, off Sunday to Monday
  YomHaatzmaut,           // off Friday and the Sabbath to Thursday; since 5764 off Monday to Tuesday
  YomHazikaron,           // the day before Yom Haatzmaut
  DiasporaDayAfter,       // the date in Israel, the day after it in the Diaspora
  RoshHodesh,             // the first of the month, and the thirtieth before it when there is one
  Omer,                   // the 49 days from the date
};

enum class Years : std::uint8_t { Every, Common, Leap };
// A festival day (yom tov) sets work aside as the Sabbath does.
enum class Work : std::uint8_t { Allowed, SetAside };
enum class Where : std::uint8_t { Everywhere, Diaspora, Israel };

struct ObservanceRow {
  std::string_view name;
  std::string_view brief;  // at most briefNameCapacity characters
  ObservanceCategory category;
  Rule rule;
  std::int16_t slot;  // month slot 1..13 (Adar II of a common year counts as Adar)
  std::int16_t day;   // a day past the month's end runs on into the next month
  Work work;
  Years years = Years::Every;
  Where where = Where::Everywhere;
  std::int16_t firstYear = 0;  // the first Jewish year it is kept
  std::string_view note = {};
};

using C = ObservanceCategory;
using R = Rule;
constexpr std::int16_t Tis = 1, Hes = 2, Kis = 3, Tev = 4, She = 5, Ada = 6, AII = 7, Nis = 8, Iyy = 9,
                       Siv = 10, Tam = 11, Av = 12, Elu = 13;
constexpr Years Common = Years::Common, Leap = Years::Leap, Every = Years::Every;
constexpr Work Allowed = Work::Allowed, SetAside = Work::SetAside;
constexpr Where Diaspora = Where::Diaspora, Israel = Where::Israel, Everywhere = Where::Everywhere;

// The year from Tishri to Elul; on one day the observances are listed in
// this order.
constexpr std::array observanceTable = std::to_array<ObservanceRow>({
    // name                              brief          category        rule                   slot day  work      years   where       from  note
    {"Rosh Hashanah I",                  "R.Hash. I",   C::Holiday,     R::OnDate,             Tis,  1, SetAside},
    {"Rosh Hashanah II",                 "R.Hash. II",  C::Holiday,     R::OnDate,             Tis,  2, SetAside},
    {"Fast of Gedaliah",                 "Gedaliah",    C::Fast,        R::SabbathToSunday,    Tis,  3, Allowed},
    {"Shabbat Shuvah",                   "Sh. Shuvah",  C::Shabbat,     R::SabbathOnOrAfter,   Tis,  3, Allowed},
    {"Erev Yom Kippur",                  "Erev Y.K.",   C::Erev,        R::OnDate,             Tis,  9, Allowed},
    {"Yom Kippur",                       "Yom Kippur",  C::Holiday,     R::OnDate,             Tis, 10, SetAside},
    {"Erev Succoth",                     "Erev Succ.",  C::Erev,        R::OnDate,             Tis, 14, Allowed},
    {"Succoth I",                        "Succoth I",   C::Holiday,     R::OnDate,             Tis, 15, SetAside},
    {"Succoth II",                       "Succoth II",  C::Holiday,     R::OnDate,             Tis, 16, SetAside, Every, Diaspora},
    {"Succoth II (Hol Hamoed)",          "Succoth II",  C::Holiday,     R::OnDate,             Tis, 16, Allowed,  Every, Israel},
    {"Succoth III (Hol Hamoed)",         "Succ. III",   C::Holiday,     R::OnDate,             Tis, 17, Allowed},
    {"Succoth IV (Hol Hamoed)",          "Succoth IV",  C::Holiday,     R::OnDate,             Tis, 18, Allowed},
    {"Succoth V (Hol Hamoed)",           "Succoth V",   C::Holiday,     R::OnDate,             Tis, 19, Allowed},
    {"Succoth VI (Hol Hamoed)",          "Succoth VI",  C::Holiday,     R::OnDate,             Tis, 20, Allowed},
    {"Succoth VII (Hoshana Rabbah)",     "Hosh. Rab.",  C::Holiday,     R::OnDate,             Tis, 21, Allowed},
    {"Sh'mini Atzeret",                  "Sh'mini A.",  C::Holiday,     R::OnDate,             Tis, 22, SetAside},
    {"Simchat Torah",                    "Simch. T.",   C::Holiday,     R::DiasporaDayAfter,   Tis, 22, SetAside},
    {"Rosh Hodesh Heshvan",              "RH Heshvan",  C::RoshChodesh, R::RoshHodesh,         Hes,  1, Allowed},
    {"Yom HaAliyah",                     "Y. Aliyah",   C::Modern,      R::OnDate,             Hes,  7, Allowed,  Every, Everywhere, 5777},
    {"Sigd",                             "Sigd",        C::Modern,      R::OnDate,             Hes, 29, Allowed,  Every, Everywhere, 5769},
    {"Rosh Hodesh Kislev",               "RH Kislev",   C::RoshChodesh, R::RoshHodesh,         Kis,  1, Allowed},
    {"Rosh Hodesh Tevet",                "RH Tevet",    C::RoshChodesh, R::RoshHodesh,         Tev,  1, Allowed},
    {"Hanukkah I",                       "Hanukkah 1",  C::Holiday,     R::OnDate,             Kis, 25, Allowed,  Every, Everywhere, 0, "1 candle lit the evening before"},
    {"Hanukkah II",                      "Hanukkah 2",  C::Holiday,     R::OnDate,             Kis, 26, Allowed,  Every, Everywhere, 0, "2 candles lit the evening before"},
    {"Hanukkah III",                     "Hanukkah 3",  C::Holiday,     R::OnDate,             Kis, 27, Allowed,  Every, Everywhere, 0, "3 candles lit the evening before"},
    {"Hanukkah IV",                      "Hanukkah 4",  C::Holiday,     R::OnDate,             Kis, 28, Allowed,  Every, Everywhere, 0, "4 candles lit the evening before"},
    {"Hanukkah V",                       "Hanukkah 5",  C::Holiday,     R::OnDate,             Kis, 29, Allowed,  Every, Everywhere, 0, "5 candles lit the evening before"},
    {"Hanukkah VI",                      "Hanukkah 6",  C::Holiday,     R::OnDate,             Kis, 30, Allowed,  Every, Everywhere, 0, "6 candles lit the evening before"},
    {"Hanukkah VII",                     "Hanukkah 7",  C::Holiday,     R::OnDate,             Kis, 31, Allowed,  Every, Everywhere, 0, "7 candles lit the evening before"},
    {"Hanukkah VIII",                    "Hanukkah 8",  C::Holiday,     R::OnDate,             Kis, 32, Allowed,  Every, Everywhere, 0, "8 candles lit the evening before"},
    {"Fast of Tevet 10",                 "Tevet 10",    C::Fast,        R::OnDate,             Tev, 10, Allowed},
    {"Rosh Hodesh Shevat",               "RH Shevat",   C::RoshChodesh, R::RoshHodesh,         She,  1, Allowed},
    {"Tu B'Shevat",                      "Tu B'Shev.",  C::Minor,       R::OnDate,             She, 15, Allowed},
    {"Rosh Hodesh Adar",                 "RH Adar",     C::RoshChodesh, R::RoshHodesh,         Ada,  1, Allowed,  Common},
    {"Rosh Hodesh Adar I",               "RH Adar I",   C::RoshChodesh, R::RoshHodesh,         Ada,  1, Allowed,  Leap},
    {"Purim Katan",                      "Purim Kat.",  C::Minor,       R::OnDate,             Ada, 14, Allowed,  Leap},
    {"Rosh Hodesh Adar II",              "RH Adar II",  C::RoshChodesh, R::RoshHodesh,         AII,  1, Allowed,  Leap},
    {"Shabbat Shekalim",                 "Shekalim",    C::Shabbat,     R::SabbathOnOrBefore,  AII,  1, Allowed},
    {"Shabbat Zachor",                   "Zachor",      C::Shabbat,     R::SabbathOnOrBefore,  AII, 13, Allowed},
    {"Fast of Esther",                   "Esther",      C::Fast,        R::SabbathToThursday,  AII, 13, Allowed},
    {"Erev Purim",                       "Erev Purim",  C::Erev,        R::OnDate,             AII, 13, Allowed},
    {"Purim",                            "Purim",       C::Holiday,     R::OnDate,             AII, 14, Allowed},
    {"Shushan Purim",                    "Shushan P.",  C::Holiday,     R::SabbathToSunday,    AII, 15, Allowed},
    {"Shabbat Parah",                    "Parah",       C::Shabbat,     R::SabbathOnOrBefore,  AII, 23, Allowed},
    {"Shabbat HaHodesh",                 "HaHodesh",    C::Shabbat,     R::SabbathOnOrBefore,  Nis,  1, Allowed},
    {"Rosh Hodesh Nisan",                "RH Nisan",    C::RoshChodesh, R::RoshHodesh,         Nis,  1, Allowed},
    {"Shabbat HaGadol",                  "HaGadol",     C::Shabbat,     R::SabbathOnOrBefore,  Nis, 14, Allowed},
    {"Erev Pesach",                      "Erev Pes.",   C::Erev,        R::OnDate,             Nis, 14, Allowed},
    {"Fast of the Firstborn",            "Firstborn",   C::Fast,        R::SabbathToThursday,  Nis, 14, Allowed},
    {"Pesach I",                         "Pesach I",    C::Holiday,     R::OnDate,             Nis, 15, SetAside},
    {"Pesach II",                        "Pesach II",   C::Holiday,     R::OnDate,             Nis, 16, SetAside, Every, Diaspora},
    {"Pesach II (Hol Hamoed)",           "Pesach II",   C::Holiday,     R::OnDate,             Nis, 16, Allowed,  Every, Israel},
    {"Pesach III (Hol Hamoed)",          "Pesach III",  C::Holiday,     R::OnDate,             Nis, 17, Allowed},
    {"Pesach IV (Hol Hamoed)",           "Pesach IV",   C::Holiday,     R::OnDate,             Nis, 18, Allowed},
    {"Pesach V (Hol Hamoed)",            "Pesach V",    C::Holiday,     R::OnDate,             Nis, 19, Allowed},
    {"Pesach VI (Hol Hamoed)",           "Pesach VI",   C::Holiday,     R::OnDate,             Nis, 20, Allowed},
    {"Pesach VII",                       "Pesach VII",  C::Holiday,     R::OnDate,             Nis, 21, SetAside},
    {"Pesach VIII",                      "Pesach 8",    C::Holiday,     R::OnDate,             Nis, 22, SetAside, Every, Diaspora},
    {"Yom Hashoah",                      "Y. Hashoah",  C::Modern,      R::YomHashoah,         Nis, 27, Allowed,  Every, Everywhere, 5711},
    {"Rosh Hodesh Iyyar",                "RH Iyyar",    C::RoshChodesh, R::RoshHodesh,         Iyy,  1, Allowed},
    {"Yom Hazikaron",                    "Hazikaron",   C::Modern,      R::YomHazikaron,       Iyy,  5, Allowed,  Every, Everywhere, 5709},
    {"Yom Haatzmaut",                    "Haatzmaut",   C::Modern,      R::YomHaatzmaut,       Iyy,  5, Allowed,  Every, Everywhere, 5709},
    {"Pesach Sheni",                     "Pes. Sheni",  C::Minor,       R::OnDate,             Iyy, 14, Allowed},
    {"Lag B'Omer",                       "Lag B'Omer",  C::Minor,       R::OnDate,             Iyy, 18, Allowed},
    {"Yom Yerushalayim",                 "Y. Yerush.",  C::Modern,      R::OnDate,             Iyy, 28, Allowed,  Every, Everywhere, 5728},
    {"Rosh Hodesh Sivan",                "RH Sivan",    C::RoshChodesh, R::RoshHodesh,         Siv,  1, Allowed},
    {"Erev Shavuot",                     "Erev Shav.",  C::Erev,        R::OnDate,             Siv,  5, Allowed},
    {"Shavuot I",                        "Shavuot I",   C::Holiday,     R::OnDate,             Siv,  6, SetAside, Every, Diaspora},
    {"Shavuot II",                       "Shavuot II",  C::Holiday,     R::OnDate,             Siv,  7, SetAside, Every, Diaspora},
    {"Shavuot",                          "Shavuot",     C::Holiday,     R::OnDate,             Siv,  6, SetAside, Every, Israel},
    {"Rosh Hodesh Tammuz",               "RH Tammuz",   C::RoshChodesh, R::RoshHodesh,         Tam,  1, Allowed},
    {"Fast of Tammuz 17",                "Tammuz 17",   C::Fast,        R::SabbathToSunday,    Tam, 17, Allowed},
    {"Rosh Hodesh Av",                   "RH Av",       C::RoshChodesh, R::RoshHodesh,         Av,   1, Allowed},
    {"Shabbat Hazon",                    "Sh. Hazon",   C::Shabbat,     R::SabbathOnOrBefore,  Av,   9, Allowed},
    {"Erev Tisha B'Av",                  "Erev T.B.",   C::Erev,        R::EveOfSabbathToSunday, Av, 9, Allowed},
    {"Tisha B'Av",                       "Tisha B'Av",  C::Fast,        R::SabbathToSunday,    Av,   9, Allowed},
    {"Shabbat Nahamu",                   "Sh. Nahamu",  C::Shabbat,     R::SabbathOnOrAfter,   Av,  10, Allowed},
    {"Tu B'Av",                          "Tu B'Av",     C::Minor,       R::OnDate,             Av,  15, Allowed},
    {"Rosh Hodesh Elul",                 "RH Elul",     C::RoshChodesh, R::RoshHodesh,         Elu,  1, Allowed},
    {"Rosh Hashanah LaBehemot",          "R.H. Beh.",   C::Minor,       R::OnDate,             Elu,  1, Allowed},
    {"Leil Selichot",                    "Selichot",    C::Minor,       R::SabbathOnOrBefore,  Elu, 26, Allowed},
    {"Erev Rosh Hashanah",               "Erev R.H.",   C::Erev,        R::OnDate,             Elu, 29, Allowed},
    {"Omer",                             "Omer",        C::Omer,        R::Omer,               Nis, 16, Allowed},
});

constexpr bool briefNamesFit() {
  for (const ObservanceRow& row : observanceTable)
    if (row.brief.size() > briefNameCapacity) return false;
  return true;
}
static_assert(briefNamesFit());

constexpr std::int16_t omerDays = 49;
constexpr std::int16_t firstTuesdayYomHaatzmautYear = 5764;  // by the law of 2004

// The names of the days of the Omer: "Omer 1" to "Omer 6", then the count
// in weeks and days, "Omer 10 (1 week and 3 days)".
struct OmerNames {
  std::array<std::string, omerDays> names;
  std::array<std::string, omerDays> briefs;
};

std::string plural(int count, std::string_view word) {
  return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

const OmerNames& omerNames() {
  static const OmerNames table = [] {
    OmerNames made;
    for (int n = 1; n <= omerDays; ++n) {
      std::string name = "Omer " + std::to_string(n);
      if (n >= daysPerWeek) {
        name += " (" + plural(n / daysPerWeek, "week");
        if (n % daysPerWeek != 0) name += " and " + plural(n % daysPerWeek, "day");
        name += ")";
      }
      made.names[static_cast<std::size_t>(n - 1)] = name;
      made.briefs[static_cast<std::size_t>(n - 1)] = "Omer " + std::to_string(n);
    }
    return made;
  }();
  return table;
}

DayNumber sabbathOnOrBefore(DayNumber day) { return day - (weekdayOf(day) + 1) % daysPerWeek; }
DayNumber sabbathOnOrAfter(DayNumber day) { return day + (saturday - weekdayOf(day)); }

DayNumber offSabbathToSunday(DayNumber day) { return weekdayOf(day) == saturday ? day + 1 : day; }
DayNumber offSabbathToThursday(DayNumber day) { return weekdayOf(day) == saturday ? day - 2 : day; }

// Nisan 27, unless it is a Friday (then Thursday, Nisan 26) or a Sunday
// (then Monday, Nisan 28), so that the day neither touches the Sabbath
// nor begins as it ends.
DayNumber yomHashoah(DayNumber day) {
  if (weekdayOf(day) == friday) return day - 1;
  if (weekdayOf(day) == sunday) return day + 1;
  return day;
}

// Iyyar 5, brought forward to the Thursday from Friday and the Sabbath;
// since 5764 moved on to the Tuesday from a Monday, so that the day of
// remembrance before it does not begin as the Sabbath ends.
DayNumber yomHaatzmaut(DayNumber day, std::int16_t year) {
  if (weekdayOf(day) == friday) return day - 1;
  if (weekdayOf(day) == saturday) return day - 2;
  if (weekdayOf(day) == monday && year >= firstTuesdayYomHaatzmautYear) return day + 1;
  return day;
}

bool keptIn(const ObservanceRow& row, const YearFacts& year, ObservanceOptions options) {
  if (row.years == Years::Common && year.leap) return false;
  if (row.years == Years::Leap && !year.leap) return false;
  if (row.where == Where::Diaspora && options.israel) return false;
  if (row.where == Where::Israel && !options.israel) return false;
  if (row.rule == Rule::Omer && !options.omer) return false;
  return year.year >= row.firstYear;
}

// The day a row falls on in the year: for Rosh Hodesh the first of the
// month, for the Omer its first day.
DayNumber keptDay(const ObservanceRow& row, const YearFacts& year, bool israel) {
  const DayNumber date = year.newYear + dayOfYear(year.yearType, row.slot, row.day);
  switch (row.rule) {
    case Rule::OnDate: case Rule::RoshHodesh: case Rule::Omer: return date;
    case Rule::SabbathToSunday: return offSabbathToSunday(date);
    case Rule::SabbathToThursday: return offSabbathToThursday(date);
    case Rule::EveOfSabbathToSunday: return offSabbathToSunday(date) - 1;
    case Rule::SabbathOnOrBefore: return sabbathOnOrBefore(date);
    case Rule::SabbathOnOrAfter: return sabbathOnOrAfter(date);
    case Rule::YomHashoah: return yomHashoah(date);
    case Rule::YomHaatzmaut: return yomHaatzmaut(date, year.year);
    case Rule::YomHazikaron: return yomHaatzmaut(date, year.year) - 1;
    case Rule::DiasporaDayAfter: return israel ? date : date + 1;
  }
  return date;
}

// A festival day is one day: its row is found by keptDay alone.
constexpr bool festivalRowsAreSingleDays() {
  for (const ObservanceRow& row : observanceTable)
    if (row.work == Work::SetAside && (row.rule == Rule::RoshHodesh || row.rule == Rule::Omer)) return false;
  return true;
}
static_assert(festivalRowsAreSingleDays());

class YearList {
 public:
  YearList(const YearFacts& year, bool israel, std::vector<Observance>& out)
      : year_(year), israel_(israel), out_(out) {}

  void add(const ObservanceRow& row, DayNumber day) { add(row, day, row.name, row.brief); }

  void add(const ObservanceRow& row, DayNumber day, std::string_view name, std::string_view brief) {
    JewishDate date = dateInYear(year_.yearType, static_cast<std::int16_t>(day - year_.newYear));
    date.year = year_.year;
    out_.push_back({day, date, name, brief, row.note, row.category});
  }

  void addRow(const ObservanceRow& row) {
    const DayNumber day = keptDay(row, year_, israel_);
    if (row.rule == Rule::RoshHodesh) {
      // The thirtieth of the month before, when it has one, is Rosh Hodesh too.
      if (dateInYear(year_.yearType, static_cast<std::int16_t>(day - 1 - year_.newYear)).day == 30)
        add(row, day - 1);
      add(row, day);
    } else if (row.rule == Rule::Omer) {
      const OmerNames& names = omerNames();
      for (std::size_t n = 0; n < static_cast<std::size_t>(omerDays); ++n)
        add(row, day + static_cast<DayNumber>(n), names.names[n], names.briefs[n]);
    } else {
      add(row, day);
    }
  }

 private:
  const YearFacts& year_;
  bool israel_;
  std::vector<Observance>& out_;
};

// Sorts list[start..] by day, keeping the order of the table on one day.
// The table runs in order of date but for a few rows (the Sabbaths found
// from a date, Rosh Hodesh Tevet inside Hanukkah, the Omer), so an
// insertion sort moves only those.
void sortByDay(std::vector<Observance>& list, std::size_t start) {
  for (std::size_t i = start + 1; i < list.size(); ++i) {
    if (list[i - 1].day <= list[i].day) continue;
    Observance moved = list[i];
    std::size_t j = i;
    for (; j > start && list[j - 1].day > moved.day; --j) list[j] = list[j - 1];
    list[j] = moved;
  }
}

// The observances of the year, appended to out in order of day.
void appendYear(std::int16_t year, ObservanceOptions options, std::vector<Observance>& out) {
  const YearFacts facts = yearFacts(year);
  const std::size_t start = out.size();
  YearList list(facts, options.israel, out);
  for (const ObservanceRow& row : observanceTable)
    if (keptIn(row, facts, options)) list.addRow(row);
  sortByDay(out, start);
}

}  // namespace

std::string_view categoryName(ObservanceCategory category) {
  switch (category) {
    case ObservanceCategory::Holiday: return "holiday";
    case ObservanceCategory::Fast: return "fast";
    case ObservanceCategory::RoshChodesh: return "roshchodesh";
    case ObservanceCategory::Shabbat: return "shabbat";
    case ObservanceCategory::Minor: return "minor";
    case ObservanceCategory::Modern: return "modern";
    case ObservanceCategory::Erev: return "erev";
    case ObservanceCategory::Omer: return "omer";
    case ObservanceCategory::Parsha: return "parsha";
  }
  return "";
}

std::vector<Observance> jewishYearObservances(std::int16_t year, ObservanceOptions options) {
  std::vector<Observance> list;
  list.reserve(options.omer ? 160 : 110);
  appendYear(year, options, list);
  return list;
}

std::vector<Observance> observancesBetween(DayNumber first, DayNumber last, ObservanceOptions options) {
  std::vector<Observance> list;
  const std::int16_t firstYear = jewishDateOf(first).year;
  const std::int16_t lastYear = jewishDateOf(last).year;
  for (std::int16_t year = firstYear; year <= lastYear; ++year) appendYear(year, options, list);
  std::erase_if(list, [&](const Observance& o) { return o.day < first || o.day > last; });
  return list;
}

std::vector<Observance> gregorianYearObservances(std::int16_t year, ObservanceOptions options) {
  return observancesBetween(dayNumberOf(GregorianDate{year, 1, 1}), dayNumberOf(GregorianDate{year, 12, 31}),
                            options);
}

std::vector<Observance> gregorianMonthObservances(std::int16_t year, std::int16_t month,
                                                  ObservanceOptions options) {
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const std::int16_t length = GregMonthTable[leap ? 1 : 0][static_cast<std::size_t>(month)];
  return observancesBetween(dayNumberOf(GregorianDate{year, month, 1}),
                            dayNumberOf(GregorianDate{year, month, length}), options);
}

std::vector<Observance> observancesOn(DayNumber day, ObservanceOptions options) {
  return observancesBetween(day, day, options);
}

bool isFestivalDay(DayNumber day, bool israel) {
  const YearFacts year = yearFacts(jewishDateOf(day).year);
  const ObservanceOptions options{.israel = israel, .omer = false};
  return std::any_of(observanceTable.begin(), observanceTable.end(), [&](const ObservanceRow& row) {
    return row.work == Work::SetAside && keptIn(row, year, options) && keptDay(row, year, israel) == day;
  });
}

}  // namespace core
