// Every observance of every Gregorian year from 1583 to 3239, in the
// Diaspora and in Israel, against an independent calendar tool: Debian's
// hebcal (and hebcal -i), run once for the whole range in each mode.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/calendar_core.h"
#include "core/iso_date.h"
#include "core/observances.h"
#include "support/run_program.h"

namespace {

// Runs the external hebcal program over the whole range of years, rewrites its lines as pairs of
// ISO date and name in the core's naming, and compares them as sets with what
// gregorianYearObservances yields. The test parameter picks the mode, true for Israel, and has to
// reach both sides alike. Because a pair holds date and name together, an observance on the wrong
// day appears once in each direction of the comparison.
constexpr std::int16_t firstYear = core::firstObservanceGregorianYear;
constexpr std::int16_t lastYear = core::lastObservanceGregorianYear;

using Day = std::pair<std::string, std::string>;  // ISO date, our name

// hebcal's names that differ from ours only in spelling, in both modes.
const std::map<std::string, std::string>& spellings() {
  // Keys are matched whole. The plain and the "(observed)" Tish'a B'Av share one name, since ours
  // does not tell a postponed fast apart.
  static const std::map<std::string, std::string> names = {
      {"Asara B'Tevet", "Fast of Tevet 10"},
      {"Erev Rosh Hashana", "Erev Rosh Hashanah"},
      {"Erev Sukkot", "Erev Succoth"},
      {"Erev Tish'a B'Av", "Erev Tisha B'Av"},
      {"Lag BaOmer", "Lag B'Omer"},
      {"Rosh Hashana II", "Rosh Hashanah II"},
      {"Rosh Hashana LaBehemot", "Rosh Hashanah LaBehemot"},
      {"Shabbat Chazon", "Shabbat Hazon"},
      {"Shabbat HaChodesh", "Shabbat HaHodesh"},
      {"Shabbat Nachamu", "Shabbat Nahamu"},
      {"Shabbat Shuva", "Shabbat Shuvah"},
      {"Shmini Atzeret", "Sh'mini Atzeret"},
      {"Sukkot I", "Succoth I"},
      {"Sukkot VII (Hoshana Raba)", "Succoth VII (Hoshana Rabbah)"},
      {"Ta'anit Bechorot", "Fast of the Firstborn"},
      {"Ta'anit Esther", "Fast of Esther"},
      {"Tish'a B'Av", "Tisha B'Av"},
      {"Tish'a B'Av (observed)", "Tisha B'Av"},
      {"Tu BiShvat", "Tu B'Shevat"},
      {"Tzom Gedaliah", "Fast of Gedaliah"},
      {"Tzom Tammuz", "Fast of Tammuz 17"},
      {"Yom HaAtzma'ut", "Yom Haatzmaut"},
      {"Yom HaShoah", "Yom Hashoah"},
      {"Yom HaZikaron", "Yom Hazikaron"},
      {"Chanukah: 8th Day", "Hanukkah VIII"},
  };
  return names;
}

const std::map<std::string, std::string>& monthSpellings() {
  static const std::map<std::string, std::string> names = {
      {"Cheshvan", "Heshvan"}, {"Sh'vat", "Shevat"}, {"Tamuz", "Tammuz"}};
  return names;
}

// Index 0 is a filler, so a count of candles is its own index: 3 gives "III".
constexpr std::array<std::string_view, 9> roman = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII"};

// Goes through the day number so that months and years roll over: 3031-12-31 becomes 3032-01-01.
std::string nextDay(const std::string& iso) {
  const core::GregorianDate date{static_cast<std::int16_t>(std::stoi(iso.substr(0, 4))),
                                 static_cast<std::int16_t>(std::stoi(iso.substr(5, 2))),
                                 static_cast<std::int16_t>(std::stoi(iso.substr(8, 2)))};
  return isoDate(core::gregorianDateOf(core::dayNumberOf(date) + 1));
}

// One line of hebcal's as the days it stands for, under our names.
std::vector<Day> ourDays(const std::string& date, const std::string& name, bool israel) {
  // The patterns are static because compiling a regex for each of the many lines would be slow.
  static const std::regex candles(R"(Chanukah: (\d) Candles?)");
  static const std::regex newYear(R"(Rosh Hashana \d+)");
  static const std::regex roshHodesh(R"(Rosh Chodesh (.+))");
  static const std::regex intermediate(R"((Sukkot|Pesach) ([IV]+) \(CH''M\))");
  std::smatch match;
  if (std::regex_match(name, match, candles))  // lit the evening before the day
    return {{nextDay(date), "Hanukkah " + std::string(roman[static_cast<std::size_t>(std::stoi(match[1]))])}};
  // The number here is the Jewish year; "Rosh Hashana II" has no digits and falls through to the
  // spellings.
  if (std::regex_match(name, newYear)) return {{date, "Rosh Hashanah I"}};
  if (std::regex_match(name, match, roshHodesh)) {
    const auto month = monthSpellings().find(match[1]);
    return {{date, "Rosh Hodesh " + (month == monthSpellings().end() ? std::string(match[1]) : month->second)}};
  }
  // Must come before the plain "Sukkot " prefix below, which would leave the (CH''M) ending in
  // place.
  if (std::regex_match(name, match, intermediate))
    return {{date, (match[1] == "Sukkot" ? "Succoth " : "Pesach ") + std::string(match[2]) + " (Hol Hamoed)"}};
  // One line stands for two of our observances in Israel. The spellings would return only the
  // first, so this has to precede them.
  if (israel && name == "Shmini Atzeret") return {{date, "Sh'mini Atzeret"}, {date, "Simchat Torah"}};
  if (israel && name == "Shavuot I") return {{date, "Shavuot"}};
  const auto spelled = spellings().find(name);
  if (spelled != spellings().end()) return {{date, spelled->second}};
  if (name.starts_with("Sukkot ")) return {{date, "Succoth " + name.substr(7)}};
  // A name no rule knows passes unchanged, so one that we lack shows up as a difference.
  return {{date, name}};
}

std::set<Day> hebcalDays(bool israel) {
  std::vector<std::string> args = {"-g", "--years", std::to_string(lastYear - firstYear + 1), std::to_string(firstYear)};
  if (israel) args.insert(args.begin(), "-i");
  const ProgramRun run = runProgram("hebcal", args);
  // Candles of 31 December in the last year belong to 1 January after it, which our side never
  // produces. ISO dates of equal width compare as text in date order.
  const std::string last = std::to_string(lastYear) + "-12-31";
  std::set<Day> days;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    // Date and space take 11 characters, so a shorter line than 12 has no name.
    if (line.size() < 12) continue;
    // The set absorbs doubles: the line for 8 candles, moved on a day, and "Chanukah: 8th Day"
    // both give Hanukkah VIII.
    for (Day& day : ourDays(line.substr(0, 10), line.substr(11), israel))
      if (day.first <= last) days.insert(std::move(day));
  }
  return days;
}

std::set<Day> ourYears(bool israel) {
  std::set<Day> days;
  for (std::int16_t year = firstYear; year <= lastYear; ++year)
    for (const core::Observance& observance : core::gregorianYearObservances(year, {.israel = israel}))
      days.insert({isoDate(core::gregorianDateOf(observance.day)), std::string(observance.name)});
  return days;
}

bool hebcalInstalled() { return runProgram("hebcal", {"--version"}).status == 0; }

class HebcalObservancesTest : public ::testing::TestWithParam<bool> {
 protected:
  // Skipping in SetUp keeps the test body from running, so a machine without hebcal reports a skip
  // and not a failure.
  void SetUp() override {
    if (!hebcalInstalled())
      GTEST_SKIP() << "hebcal is not installed (Debian package hebcal): the comparison is skipped";
  }
};

TEST_P(HebcalObservancesTest, EveryYearMarksTheDaysHebcalMarks) {
  const bool israel = GetParam();
  const std::set<Day> theirs = hebcalDays(israel);
  const std::set<Day> ours = ourYears(israel);
  // Stops early if hebcal gave little or nothing; the bound is about 60 entries for each of the
  // 1657 years.
  ASSERT_GT(theirs.size(), 100000u);
  int shown = 0;
  // The counter rises only for a missing day, and just the first 15 are printed; the test has
  // failed by then anyway.
  for (const Day& day : ours)
    if (!theirs.contains(day) && ++shown <= 15) ADD_FAILURE() << "only ours: " << day.first << " " << day.second;
  shown = 0;
  for (const Day& day : theirs)
    if (!ours.contains(day) && ++shown <= 15) ADD_FAILURE() << "only hebcal's: " << day.first << " " << day.second;
  EXPECT_EQ(ours.size(), theirs.size());
}

// The days of the Omer: hebcal -o alone (no holidays, no Rosh Hodesh)
// names each "Nth day of the Omer"; ours is "Omer N" on the same day.
TEST_P(HebcalObservancesTest, EveryDayOfTheOmerFallsWhereHebcalCountsIt) {
  std::vector<std::string> args = {"-o", "-h", "-x", "-g", "--years", std::to_string(lastYear - firstYear + 1),
                                   std::to_string(firstYear)};
  if (GetParam()) args.insert(args.begin(), "-i");
  // "2027-05-25 33rd day of the Omer" becomes the pair 2027-05-25 and "Omer 33"; lines of another
  // form are dropped.
  static const std::regex counted(R"((\d\d\d\d-\d\d-\d\d) (\d+)(st|nd|rd|th) day of the Omer)");
  std::set<Day> theirs;
  std::istringstream lines(runProgram("hebcal", args).out);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_match(line, match, counted)) theirs.insert({match[1], "Omer " + std::string(match[2])});
  }
  // Uses brief, not name, because the name can add the weeks, as in "Omer 49 (7 weeks)".
  std::set<Day> ours;
  for (std::int16_t year = firstYear; year <= lastYear; ++year)
    for (const core::Observance& o : core::gregorianYearObservances(year, {.israel = GetParam(), .omer = true}))
      if (o.category == core::ObservanceCategory::Omer)
        ours.insert({isoDate(core::gregorianDateOf(o.day)), std::string(o.brief)});
  // The count falls in spring, so no year's end cuts it: 49 times 1657 is 81193 days. This also
  // keeps two empty sets from passing as equal.
  EXPECT_EQ(ours.size(), 49u * (lastYear - firstYear + 1));
  // Compared as a bool so that a failure reports the two sizes and not the contents of the sets.
  EXPECT_TRUE(ours == theirs) << ours.size() << " days against hebcal's " << theirs.size();
}

// The lambda ends each test's name in Diaspora or Israel instead of a bare index.
INSTANTIATE_TEST_SUITE_P(BothCalendars, HebcalObservancesTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Israel" : "Diaspora"; });

}  // namespace
