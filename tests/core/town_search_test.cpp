// Searching the towns by name: case and accents aside, other names,
// exact matches before prefixes, namesakes chosen by region or country.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/town_search.h"

namespace {

// A small list in the places file's form, most people first.
const std::string fixture =
    "# towns\n"
    "~\t\xC3\xA9\te\n"           // é
    "~\t\xC3\x89\te\n"           // É
    "~\t\xCC\x81\t\n"            // a combining acute accent
    "~\t\xE2\x80\x98\t\n"        // ‘
    "~\t\xE1\xBA\x94\tz\n"       // Ẕ
    "Lakewood\t\tCO\tUS\t39.7047\t-105.0814\tAmerica/Denver\t152597\n"
    "Montr\xC3\xA9" "al\t\t10\tCA\t45.5088\t-73.5878\tAmerica/Toronto\t1600000\n"
    "Bet Shemesh\tBeit Shemesh\t06\tIL\t31.7307\t34.9929\tAsia/Jerusalem\t67100\n"
    "Lakewood\t\tNJ\tUS\t40.0979\t-74.2176\tAmerica/New_York\t53805\n"
    "Lakewood Ranch\t\tFL\tUS\t27.4200\t-82.4065\tAmerica/New_York\t30000\n"
    "Modi\xE2\x80\x98in Makkabbim Re\xE2\x80\x98ut\tModiin\t02\tIL\t31.8938\t35.0150\tAsia/Jerusalem\t88749\n"
    "Mevasseret \xE1\xBA\x94iyyon\t\t06\tIL\t31.8050\t35.1500\tAsia/Jerusalem\t24000\n"
    "Lakewood\t\t02\tAU\t-31.6321\t152.7582\tAustralia/Sydney\t1129\n"
    "not a town line\n"
    "Nowhere\t\tXX\tXX\tnorth\t0\tEtc/UTC\t5\n";

// Gives titles in the order searchTowns returns them, so a comparison checks the ranking as well
// as the matches. The limit of 20 is above the fixture's eight towns and cuts nothing off.
std::vector<std::string> titlesFound(const core::TownList& list, const std::string& query) {
  std::vector<std::string> titles;
  for (std::size_t position : core::searchTowns(list, query, 20)) titles.push_back(core::townTitle(list.towns[position]));
  return titles;
}

TEST(TownSearch, FindsByNameCaseAndAccentsAsideBestFirst) {
  const core::TownList list = core::townListOf(fixture);
  // The # line and the five ~ lines count neither as towns nor as bad lines. The two bad ones are
  // the line without tabs and Nowhere, which has a word for its latitude.
  ASSERT_EQ(list.towns.size(), 8u);
  EXPECT_EQ(list.badLines, 2u);
  struct Case {
    const char* query;
    // Whole titles, in the expected order. Only the US towns show their region here: the
    // Australian Lakewood is "Lakewood, AU" although its region field holds 02.
    std::vector<std::string> found;
  };
  const Case cases[] = {
      {"Montreal", {"Montréal, CA"}},
      {"MONTRÉAL", {"Montréal, CA"}},
      {"Montre\xCC\x81" "al", {"Montréal, CA"}},  // the accent as a mark of its own
      {"  montreal ", {"Montréal, CA"}},
      {"Beit Shemesh", {"Bet Shemesh, IL"}},
      {"Modiin", {"Modi‘in Makkabbim Re‘ut, IL"}},
      {"Modi'in Makkabbim", {"Modi‘in Makkabbim Re‘ut, IL"}},
      {"Mevasseret Ziyyon", {"Mevasseret Ẕiyyon, IL"}},
      // Exact names first, each group by the list's order; then prefixes.
      {"lakewood", {"Lakewood, CO, US", "Lakewood, NJ, US", "Lakewood, AU", "Lakewood Ranch, FL, US"}},
      {"Lakewood, NJ", {"Lakewood, NJ, US"}},
      {"Lakewood, nj", {"Lakewood, NJ, US"}},
      {"Lakewood, AU", {"Lakewood, AU"}},
      {"Lakewood, US", {"Lakewood, CO, US", "Lakewood, NJ, US", "Lakewood Ranch, FL, US"}},
      {"Lakewood R", {"Lakewood Ranch, FL, US"}},
      {"Lakewood, TX", {}},
      {"Atlantis", {}},
      {"", {}},
      {",", {}},
  };
  // Vectors compare by length and order, so an extra or misplaced town fails too. An empty list
  // means that nothing may be found: "Lakewood, TX" must not fall back to the name alone, nor a
  // bare comma match every town.
  for (const Case& c : cases) EXPECT_EQ(titlesFound(list, c.query), c.found) << c.query;
}

TEST(TownSearch, KeepsToTheMostAsked) {
  const core::TownList list = core::townListOf(fixture);
  // Lakewood is the exact name at positions 0, 3 and 7 and a prefix at 4; a limit of 2 keeps the
  // first two exact ones. Results are indexes into list.towns.
  EXPECT_EQ(core::searchTowns(list, "Lakewood", 2), (std::vector<std::size_t>{0, 3}));
  EXPECT_TRUE(core::namesExactly(list, 0, "LAKEWOOD"));
  // Position 4 is Lakewood Ranch: beginning with the query is enough for searchTowns but not for
  // namesExactly.
  EXPECT_FALSE(core::namesExactly(list, 4, "Lakewood"));
}

TEST(TownSearch, ReadsEveryFieldOfATown) {
  const core::TownList list = core::townListOf(fixture);
  // Positions count accepted towns only, so the third town line is at 2.
  const core::Town& town = list.towns[2];
  EXPECT_EQ(town.name, "Bet Shemesh");
  EXPECT_EQ(town.otherNames, std::vector<std::string>{"Beit Shemesh"});
  // The region stays text; as a number it would lose its leading zero.
  EXPECT_EQ(town.region, "06");
  EXPECT_EQ(town.country, "IL");
  EXPECT_DOUBLE_EQ(town.latitude, 31.7307);
  EXPECT_DOUBLE_EQ(town.longitude, 34.9929);
  EXPECT_EQ(town.zone, "Asia/Jerusalem");
  EXPECT_EQ(town.population, 67100);
}

}  // namespace
