#include <gtest/gtest.h>

#include <string>

#include "core/gregorian_months.h"
#include "core/month_tables.h"
#include "tools/civheb.h"
#include "tools/hebciv.h"

namespace {

std::string dateText(int month, int day, int year) {
  std::string text = std::to_string(month);
  text += '/';
  text += std::to_string(day);
  text += '/';
  text += std::to_string(year);
  return text;
}

// civheb's answer, given to hebciv, names the same Gregorian day: the two
// converters agree on every sampled day of the range (every 97th day, which
// meets every weekday and every position in the months).
TEST(ConvertersAgree, HebcivUndoesCivhebOverTheRange) {
  int day = 0, checked = 0;
  for (std::int16_t year = 1583; year <= 3239; ++year) {
    for (std::int16_t month = 1; month <= 12; ++month) {
      const std::int16_t length = GregMonthTable[isGregorianLeap(year)][month];
      for (std::int16_t d = 1; d <= length; ++d) {
        if (day++ % 97 != 0) continue;
        const std::string date = dateText(month, d, year);
        std::string jewish = runCivheb({date}).lines;
        ASSERT_FALSE(jewish.empty()) << date;
        jewish.pop_back();  // the line end
        if (jewish.ends_with("/5343")) continue;  // hebciv begins at 5344
        ASSERT_EQ(runHebciv({jewish}).lines, date + "\n") << jewish;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 6000);
}

// Month 13 over a run of years follows Adar II in leap years and Adar in
// common ones; month 6 is Adar I: civheb names the same month back.
TEST(ConvertersAgree, AdarMonthsOverARunOfYears) {
  const ConverterAnswer run = runHebciv({"13/14/5780", "30"});
  ASSERT_FALSE(run.failed());
  const std::string& out = run.lines;
  std::size_t start = 0;
  int year = 5780;
  for (std::size_t end = out.find('\n'); end != std::string::npos; end = out.find('\n', start)) {
    const std::string gregorian = out.substr(start, end - start);
    const bool leap = (7 * year + 1) % 19 < 7;
    EXPECT_EQ(runCivheb({gregorian}).lines, dateText(leap ? 13 : 6, 14, year) + "\n") << gregorian;
    start = end + 1;
    ++year;
  }
  EXPECT_EQ(year, 5810);
}

}  // namespace
