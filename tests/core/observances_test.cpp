// The observances of a year: the rules that move a day at the years and
// weekdays where they begin to act, the days of the Omer, and the spans
// (months, a day) agreeing with the whole years.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calendar_core.h"
#include "core/iso_date.h"
#include "core/observances.h"

namespace {

using core::ObservanceOptions;

std::vector<std::string> datesOf(std::string_view name, std::int16_t gregorianYear, ObservanceOptions options = {}) {
  std::vector<std::string> dates;
  for (const core::Observance& o : core::gregorianYearObservances(gregorianYear, options))
    if (o.name == name) dates.push_back(isoDate(core::gregorianDateOf(o.day)));
  return dates;
}

std::string namesOn(const core::GregorianDate& date, ObservanceOptions options = {}) {
  std::string names;
  for (const core::Observance& o : core::observancesOn(core::dayNumberOf(date), options))
    names += (names.empty() ? "" : ", ") + std::string(o.name);
  return names;
}

struct Kept {
  std::string_view name;
  std::int16_t year;
  std::vector<std::string> dates;  // empty: not kept that year
  bool israel = false;
};

// given the name and a Gregorian year, then the days it is kept
const Kept keptCases[] = {
    {"Yom Haatzmaut", 1948, {}},                      // before the first
    {"Yom Haatzmaut", 1949, {"1949-05-04"}},
    {"Yom Haatzmaut", 2001, {"2001-04-26"}},          // Iyyar 5 a Saturday: Thursday Iyyar 3
    {"Yom Haatzmaut", 2012, {"2012-04-26"}},          // a Friday: Thursday Iyyar 4
    {"Yom Haatzmaut", 2004, {"2004-04-27"}},          // a Monday from 5764: Tuesday Iyyar 6
    {"Yom Hazikaron", 2004, {"2004-04-26"}},
    {"Yom Hashoah", 1950, {}},
    {"Yom Hashoah", 1951, {"1951-05-03"}},            // the first
    {"Yom Hashoah", 1997, {"1997-05-05"}},            // a Sunday: Monday, in the Diaspora too
    {"Yom Yerushalayim", 1967, {}},
    {"Yom Yerushalayim", 1968, {"1968-05-26"}},
    {"Sigd", 2007, {}},
    {"Sigd", 2008, {"2008-11-27"}},
    {"Yom HaAliyah", 2016, {"2016-11-08"}},
    {"Fast of Esther", 2017, {"2017-03-09"}},         // Adar 13 a Sabbath: Thursday
    {"Erev Purim", 2017, {"2017-03-11"}},
    {"Tisha B'Av", 2018, {"2018-07-22"}},             // Av 9 a Sabbath: Sunday Av 10
    {"Erev Tisha B'Av", 2018, {"2018-07-21"}},
    {"Shabbat Hazon", 2018, {"2018-07-21"}},
    {"Fast of the Firstborn", 2021, {"2021-03-25"}},  // Nisan 14 a Sabbath: Thursday
    {"Fast of Gedaliah", 2024, {"2024-10-06"}},       // Tishri 3 a Sabbath: Sunday
    {"Purim Katan", 2027, {"2027-02-21"}},            // leap years only
    {"Purim Katan", 2026, {}},
    {"Rosh Hodesh Adar I", 2027, {"2027-02-07", "2027-02-08"}},
    {"Rosh Hodesh Nisan", 2027, {"2027-04-08"}},      // after Adar II's 29 days, one day
    {"Simchat Torah", 2027, {"2027-10-24"}},
    {"Simchat Torah", 2027, {"2027-10-23"}, true},    // with Sh'mini Atzeret in Israel
    {"Pesach VIII", 2027, {}, true},
    {"Hanukkah I", 3031, {}},                          // Kislev 25, 6792 is 1 January 3032
    {"Hanukkah I", 3032, {"3032-01-01", "3032-12-19"}},
};

TEST(ObservanceRules, EachRuleKeepsItsDay) {
  for (const Kept& c : keptCases)
    EXPECT_EQ(datesOf(c.name, c.year, {.israel = c.israel}), c.dates) << c.name << " " << c.year;
}

TEST(ObservanceRules, ADayListsItsObservancesInOrder) {
  EXPECT_EQ(namesOn({2027, 4, 21}), "Erev Pesach, Fast of the Firstborn");
  EXPECT_EQ(namesOn({2027, 12, 30}), "Rosh Hodesh Tevet, Hanukkah VI");
  EXPECT_EQ(namesOn({2027, 10, 23}, {.israel = true}), "Sh'mini Atzeret, Simchat Torah");
  EXPECT_EQ(namesOn({2027, 4, 29}, {.israel = true}), "");
  EXPECT_EQ(namesOn({2027, 5, 25}, {.omer = true}), "Lag B'Omer, Omer 33 (4 weeks and 5 days)");
}

TEST(ObservanceRules, TheOmerCountsFortyNineDaysFromNisan16) {
  const std::vector<core::Observance> year = core::jewishYearObservances(5787, {.omer = true});
  std::vector<core::Observance> omer;
  for (const core::Observance& o : year)
    if (o.category == core::ObservanceCategory::Omer) omer.push_back(o);
  ASSERT_EQ(omer.size(), 49u);
  EXPECT_EQ(omer.front().jewish, (core::JewishDate{5787, 8, 16}));
  EXPECT_EQ(omer.front().name, "Omer 1");
  EXPECT_EQ(omer[6].name, "Omer 7 (1 week)");
  EXPECT_EQ(omer[7].name, "Omer 8 (1 week and 1 day)");
  EXPECT_EQ(omer[13].name, "Omer 14 (2 weeks)");
  EXPECT_EQ(omer.back().name, "Omer 49 (7 weeks)");
  EXPECT_EQ(omer.back().brief, "Omer 49");
  EXPECT_EQ(omer.back().jewish, (core::JewishDate{5787, 10, 5}));  // the eve of Shavuot
  EXPECT_EQ(core::jewishYearObservances(5787, {}).size() + 49, year.size());
}

// Every observance of a month is the year's, in the same order, and the
// Jewish date of each is the day's.
TEST(ObservanceSpans, TheMonthsOfAYearMakeTheYear) {
  for (std::int16_t year : {1583, 2027, 3031, 3239}) {
    for (bool israel : {false, true}) {
      const ObservanceOptions options{.israel = israel, .omer = true};
      std::vector<core::Observance> months;
      for (std::int16_t month = 1; month <= 12; ++month)
        for (const core::Observance& o : core::gregorianMonthObservances(year, month, options)) {
          EXPECT_EQ(core::gregorianDateOf(o.day).month, month);
          months.push_back(o);
        }
      const std::vector<core::Observance> whole = core::gregorianYearObservances(year, options);
      ASSERT_EQ(months.size(), whole.size()) << year;
      for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(months[i].day, whole[i].day);
        EXPECT_EQ(months[i].name, whole[i].name);
        EXPECT_EQ(whole[i].jewish, core::jewishDateOf(whole[i].day)) << whole[i].name;
      }
    }
  }
}

TEST(ObservanceSpans, AJewishYearRunsFromTishri1ToElul29) {
  const std::vector<core::Observance> year = core::jewishYearObservances(5785, {});
  EXPECT_EQ(year.front().name, "Rosh Hashanah I");
  EXPECT_EQ(year.front().day, core::newYearDay(5785));
  EXPECT_EQ(year.back().name, "Erev Rosh Hashanah");
  EXPECT_EQ(year.back().day, core::newYearDay(5786) - 1);
}

TEST(ObservanceCategories, NamesAreTheFileWords) {
  using C = core::ObservanceCategory;
  EXPECT_EQ(core::categoryName(C::Holiday), "holiday");
  EXPECT_EQ(core::categoryName(C::RoshChodesh), "roshchodesh");
  EXPECT_EQ(core::categoryName(C::Parsha), "parsha");
  const std::vector<core::Observance> year = core::jewishYearObservances(5787, {});
  for (const core::Observance& o : year) {
    if (o.name == "Tisha B'Av" || o.name == "Fast of Esther") {
      EXPECT_EQ(o.category, C::Fast);
    }
    if (o.name == "Erev Pesach") {
      EXPECT_EQ(o.category, C::Erev);
    }
    if (o.name == "Shabbat Zachor") {
      EXPECT_EQ(o.category, C::Shabbat);
    }
    if (o.name == "Yom Haatzmaut") {
      EXPECT_EQ(o.category, C::Modern);
    }
  }
}

}  // namespace
