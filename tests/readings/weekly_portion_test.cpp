// The Sabbath's portion by name, as the observance lists write it: one
// portion, two read together, and none on a Sabbath that reads a
// festival's reading; in either cycle.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/calendar_core.h"
#include "readings/weekly_portion.h"

namespace {

struct PortionCase {
  core::GregorianDate saturday;
  bool israel;
  std::optional<std::string> name;
};

const PortionCase portionCases[] = {
    {{2027, 1, 2}, false, "Parashat Shemot"},
    {{2024, 3, 9}, false, "Parashat Va-Yakhel"},                    // a leap year: alone
    {{2021, 3, 13}, false, "Parashat Va-Yakhel and Pekudei"},       // read together
    {{2019, 4, 27}, false, std::nullopt},                           // Pesach VIII in the Diaspora
    {{2019, 4, 27}, true, "Parashat Aharei Mot"},                   // in Israel the next portion
    {{2019, 8, 3}, false, "Parashat Mattot and Masei"},
    {{2019, 7, 27}, true, "Parashat Mattot"},                       // read apart in Israel, a week ahead
    {{2023, 10, 7}, true, std::nullopt},                            // Simchat Torah in Israel
    {{2024, 10, 19}, false, std::nullopt},                          // Succoth's middle days
};

TEST(WeeklyPortion, NamesThePortionOrNoneOnAFestival) {
  for (const PortionCase& c : portionCases) {
    const core::JewishDate date = core::jewishDateOf(core::dayNumberOf(c.saturday));
    EXPECT_EQ(weeklyPortionName(date, c.israel), c.name)
        << c.saturday.year << "-" << c.saturday.month << "-" << c.saturday.day << (c.israel ? " Israel" : "");
  }
}

}  // namespace
