// The festival and Hanukkah Sabbaths whose maftir or Prophets reading
// is easy to get wrong, each with every line it shows, checked by hand
// against @hebcal/leyning (scripts/compare-readings.mjs compares all of
// them over the years).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "readings/sabbath_readings.h"
#include "readings_fixture.h"
#include "support/test_names.h"

namespace {

struct FestivalSabbath {
  std::int16_t year, month, day;
  bool israel;
  std::vector<std::string> torah;     // the Torah lines' readings, in order
  std::vector<std::string> prophets;  // the Prophets lines' readings, in order
};

void PrintTo(const FestivalSabbath& c, std::ostream* os) {
  *os << c.year << "-" << c.month << "-" << c.day << (c.israel ? " in Israel" : " in the Diaspora");
}

std::string caseName(const ::testing::TestParamInfo<FestivalSabbath>& info) {
  return dateTestName(info.param.year, info.param.month, info.param.day) + (info.param.israel ? "_Israel" : "");
}

class FestivalSabbathTest : public ::testing::TestWithParam<FestivalSabbath> {};

TEST_P(FestivalSabbathTest, ReadsTheDaysMaftirAndProphets) {
  const FestivalSabbath& c = GetParam();
  std::vector<std::string> torah, prophets;
  for (const ReadingLine& line : weekReadings(jewishDateOfDay(c.year, c.month, c.day), c.israel)) {
    const bool isProphets = line.label == "Prophets: " || line.label == "Replaced by : " ||
                            (line.label == "Also: " && !prophets.empty());
    (isProphets ? prophets : torah).emplace_back(line.text);
  }
  EXPECT_EQ(torah, c.torah);
  EXPECT_EQ(prophets, c.prophets);
}

const std::string succothProphets5 = "HH Succoth 5, Ezek 38:18-39:16";
const std::string succothProphets6 = "HH Succoth 6, Ezek 38:18-39:16";
const std::string firstHanukkah = "Sab1 Hanukkah, Zech 2:14-4:7";

INSTANTIATE_TEST_SUITE_P(
    Oracle, FestivalSabbathTest,
    ::testing::Values(
        // Tishri 19 and 20: the Diaspora reads the offerings of two of its
        // days (the fourth and fifth, the fifth and sixth), Israel one day on.
        FestivalSabbath{2025, 10, 11, false, {"HH Succoth 5,Ex 33:12-34:26,Num 29:23-28"}, {succothProphets5}},
        FestivalSabbath{2025, 10, 11, true, {"HH Succoth 5,Ex 33:12-34:26,Num 29:26-31"}, {succothProphets5}},
        FestivalSabbath{2022, 10, 15, false, {"HH Succoth 6,Ex 33:12-34:26,Num 29:26-31"}, {succothProphets6}},
        FestivalSabbath{2022, 10, 15, true, {"HH Succoth 6,Ex 33:12-34:26,Num 29:29-34"}, {succothProphets6}},
        // Pesach I: the maftir begins with the Passover offering, Num 28:16.
        FestivalSabbath{2022, 4, 16, false, {"Pesach 1, Ex 12:21-51, Num 28:16-25"}, {"Pesach 1, Josh 5:2-6:1"}},
        FestivalSabbath{2022, 4, 16, true, {"Pesach 1, Ex 12:21-51, Num 28:16-25"}, {"Pesach 1, Josh 5:2-6:1"}},
        // Shavuot II has the festival's maftir; Israel reads Naso that day.
        FestivalSabbath{2023, 5, 27, false, {"Shevuot 2,Deut 14:22-16:17,Num 28:26-31"}, {"Shevuot 2, Hab 3:1-19"}},
        FestivalSabbath{2023, 5, 27, true, {"Naso, Num 4:21-7:89"}, {"Judge 13:2-25"}},
        // Hanukkah on a Sabbath: the maftir is that day's offering alone.
        FestivalSabbath{2023, 12, 9, false, {"Va-Yeshev, Gen 37:1-40:23", "Hanukkah 2, Num 7:18-23"},
                        {"Amos 2:6-3:8", firstHanukkah}},
        FestivalSabbath{2024, 12, 28, true, {"Mi-Kez, Gen 41:1-44:17", "Hanukkah 3, Num 7:24-29"},
                        {"I Kings 3:15-4:1", firstHanukkah}},
        FestivalSabbath{2028, 12, 16, false, {"Mi-Kez, Gen 41:1-44:17", "Hanukkah 4, Num 7:30-35"},
                        {"I Kings 3:15-4:1", firstHanukkah}},
        FestivalSabbath{2025, 12, 20, false,
                        {"Mi-Kez, Gen 41:1-44:17", "Rosh Hodesh, Num 28:9-15", "Hanukkah 6, Num 7:42-47"},
                        {"I Kings 3:15-4:1", firstHanukkah, "RH, add Isa 66:1 & 24, Sam 20:18 & 42"}},
        // Hahodesh on Rosh Hodesh Nisan: Ezekiel's reading runs into chapter 46.
        FestivalSabbath{2022, 4, 2, true,
                        {"Tazri'a, Lev 12:1-13:59", "Rosh Hodesh, Num 28:9-15", "Hahodesh, Ex 12:1-20"},
                        {"II Kings 4:42-5:19", "Hahodesh, Ezek 45:16-46:18", "Sab RH, add Isa 66:1 & 24"}}),
    caseName);

}  // namespace
