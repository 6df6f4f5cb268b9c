// The places file shipped with the program, checked whole: every line a
// town, every zone one of this system's and one of the town's country;
// the towns users name found by those names; and candle-lighting at
// hebcal's cities, found by their names here, against hebcal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/calendar_core.h"
#include "core/sun_file.h"
#include "platform/time_zone.h"
#include "readings/sabbath_times.h"
#include "readings/town_file.h"
#include "support/paths.h"
#include "support/run_program.h"

namespace {

const core::TownList& shippedTowns() {
  static const TownFile file = readTownFile(sourceDir() + "/data/places.txt");
  EXPECT_EQ(file.error, 0) << file.path;
  return file.list;
}

// The countries of each zone, by the system's tables.
std::map<std::string, std::set<std::string>> zoneCountries() {
  std::map<std::string, std::set<std::string>> countries;
  for (const char* table : {"/usr/share/zoneinfo/zone1970.tab", "/usr/share/zoneinfo/zone.tab"}) {
    std::ifstream in(table);
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      std::string codes, position, zone;
      std::getline(fields, codes, '\t');
      std::getline(fields, position, '\t');
      std::getline(fields, zone, '\t');
      std::istringstream each(codes);
      for (std::string code; std::getline(each, code, ',');) countries[zone].insert(code);
    }
  }
  return countries;
}

TEST(PlacesData, EveryTownHasAZoneOfItsCountryAndAPlaceOnTheEarth) {
  if (!std::filesystem::exists("/usr/share/zoneinfo/zone1970.tab"))
    GTEST_SKIP() << "no time zone tables here (Debian package tzdata)";
  const core::TownList& list = shippedTowns();
  const auto countries = zoneCountries();
  EXPECT_EQ(list.badLines, 0u);
  ASSERT_FALSE(list.towns.empty());
  std::int64_t previousPopulation = list.towns.front().population;
  for (const core::Town& town : list.towns) {
    const std::string what = core::townTitle(town) + " (" + town.zone + ")";
    ASSERT_TRUE(std::filesystem::is_regular_file("/usr/share/zoneinfo/" + town.zone)) << what;
    const auto zone = countries.find(town.zone);
    ASSERT_TRUE(zone != countries.end() && zone->second.count(town.country)) << what << " is not a zone of " << town.country;
    ASSERT_LE(std::fabs(town.latitude), 90) << what;
    ASSERT_LE(std::fabs(town.longitude), 180) << what;
    ASSERT_LE(town.population, previousPopulation) << what << ": the most people first";
    previousPopulation = town.population;
  }
}

// Every town written as --set-place writes it reads back as that town,
// with no line taken for one that cannot be meant: no real place is
// farther from its own zone than the file's check allows.
TEST(PlacesData, EveryTownReadsBackFromTheSunFileItWouldWrite) {
  const core::TownList& list = shippedTowns();
  const long long january = universalMidnight(2027, 1, 1);
  std::map<std::string, core::Place> clocks;  // the standard clock of each zone
  for (const core::Town& town : list.towns) {
    auto clock = clocks.find(town.zone);
    if (clock == clocks.end()) clock = clocks.emplace(town.zone, placeOf(town, january)).first;
    core::Place place = clock->second;
    place.name = town.name;
    place.latitude = town.latitude;
    place.longitude = town.longitude;
    std::vector<std::string> lines;
    std::istringstream text(core::sunFileText(place, {}));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    const core::SunFileReading reading = core::sunFileOf(lines);
    ASSERT_FALSE(reading.problem) << core::townTitle(town) << " (" << town.zone << "): " << *reading.problem;
    ASSERT_EQ(reading.place.name, town.name);
    ASSERT_NEAR(reading.place.latitude, town.latitude, 1.0 / 3600) << core::townTitle(town);
    ASSERT_NEAR(reading.place.longitude, town.longitude, 1.0 / 3600) << core::townTitle(town);
    ASSERT_EQ(reading.place.zone, town.zone);
  }
}

// The name a user types finds the town meant, first.
TEST(PlacesData, TheTownsUsersNameAreFoundFirst) {
  const core::TownList& list = shippedTowns();
  struct Case {
    const char* query;
    const char* title;   // of the first found
    double latitude, longitude;
  };
  const Case cases[] = {
      {"Montreal", "Montréal, 10, CA", 45.51, -73.59},
      {"Helsinki", "Helsinki, 01, FI", 60.17, 24.94},  // east of Greenwich: east is positive
      {"Jerusalem", "Jerusalem, 06, IL", 31.77, 35.22},
      {"Bnei Brak", "Bnei Brak, 05, IL", 32.08, 34.83},
      {"Beit Shemesh", "Bet Shemesh, 06, IL", 31.73, 34.99},
      {"Efrat", "Efrata, WE, PS", 31.65, 35.15},
      {"Modiin Illit", "Modiin Ilit, 06, IL", 31.93, 35.04},
      {"Kiryas Joel", "Kiryas Joel, NY, US", 41.34, -74.17},
      {"Monsey", "Monsey, NY, US", 41.11, -74.07},
      {"Lakewood, NJ", "Lakewood, NJ, US", 40.10, -74.22},
      {"Teaneck", "Teaneck, NJ, US", 40.90, -74.02},
      {"zurich", "Zürich, ZH, CH", 47.37, 8.55},
      {"London, GB", "London, ENG, GB", 51.51, -0.13},
      {"Sydney, AU", "Sydney, 02, AU", -33.87, 151.21},
  };
  for (const Case& c : cases) {
    const std::vector<std::size_t> found = core::searchTowns(list, c.query, 20);
    ASSERT_FALSE(found.empty()) << c.query;
    const core::Town& town = list.towns[found.front()];
    std::string title = town.name + ", " + (town.region.empty() ? "" : town.region + ", ") + town.country;
    EXPECT_EQ(title, c.title) << c.query;
    EXPECT_NEAR(town.latitude, c.latitude, 0.01) << c.query;
    EXPECT_NEAR(town.longitude, c.longitude, 0.01) << c.query;
  }
}

// ---- Candle-lighting at hebcal's cities ----

bool hebcalInstalled() { return runProgram("hebcal", {"--version"}).status == 0; }

// "Abuja (9d4' N lat, 7d29' E long, Africa/Lagos)": hebcal's name and
// position (north and east positive).
struct HebcalCity {
  std::string name;
  double latitude = 0, longitude = 0;
};

std::vector<HebcalCity> hebcalCities() {
  std::vector<HebcalCity> cities;
  std::istringstream out(runProgram("hebcal", {"cities"}).out);
  for (std::string line; std::getline(out, line);) {
    const std::size_t open = line.rfind(" (");
    int latDegrees = 0, latMinutes = 0, lonDegrees = 0, lonMinutes = 0;
    char north = 0, east = 0;
    if (open == std::string::npos ||
        std::sscanf(line.c_str() + open, " (%dd%d' %c lat, %dd%d' %c long", &latDegrees, &latMinutes, &north,
                    &lonDegrees, &lonMinutes, &east) != 6)
      continue;
    HebcalCity city{line.substr(0, open), latDegrees + latMinutes / 60.0, lonDegrees + lonMinutes / 60.0};
    if (north == 'S') city.latitude = -city.latitude;
    if (east == 'W') city.longitude = -city.longitude;
    cities.push_back(city);
  }
  return cities;
}

// Kilometres between two positions on the earth.
double kilometresApart(double lat1, double lon1, double lat2, double lon2) {
  constexpr double radian = 3.14159265358979 / 180;
  const double a = std::sin((lat2 - lat1) * radian / 2), b = std::sin((lon2 - lon1) * radian / 2);
  const double h = a * a + std::cos(lat1 * radian) * std::cos(lat2 * radian) * b * b;
  return 2 * 6371 * std::asin(std::sqrt(h));
}

// hebcal's Friday candle-lighting times of a year at the city, by ISO
// date, in minutes after midnight.
std::map<std::string, int> hebcalFridays(const std::string& city, int year) {
  std::map<std::string, int> times;
  std::istringstream out(runProgram("hebcal", {"-C", city, "-c", "-b", "18", "-E", "-g", std::to_string(year)}).out);
  for (std::string line; std::getline(out, line);) {
    int y = 0, m = 0, d = 0, hour = 0, minute = 0;
    if (std::sscanf(line.c_str(), "%d-%d-%d Candle lighting: %d:%d", &y, &m, &d, &hour, &minute) != 5) continue;
    const core::GregorianDate date{static_cast<std::int16_t>(y), static_cast<std::int16_t>(m), static_cast<std::int16_t>(d)};
    if (core::weekdayOf(core::dayNumberOf(date)) != 5) continue;
    char iso[16];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", y, m, d);
    times[iso] = hour * 60 + minute;
  }
  return times;
}

// "4:13pm EST" as minutes after midnight.
int minutesOf(const std::string& time) {
  int hour = 0, minute = 0;
  char half = 0;
  if (std::sscanf(time.c_str(), "%d:%d%c", &hour, &minute, &half) != 3) return -1;
  return (hour % 12 + (half == 'p' ? 12 : 0)) * 60 + minute;
}

// Each hebcal city found here by its name (and lying where hebcal has
// it: its Helsinki, for one, is west of Greenwich) is written as ozek.sun
// writes a place chosen by name, read back, and lights candles on every
// Friday of 2026 within two minutes of hebcal.
TEST(PlacesData, CandleLightingByNameAgreesWithHebcal) {
  if (!hebcalInstalled()) GTEST_SKIP() << "hebcal is not installed (Debian package hebcal)";
  const core::TownList& list = shippedTowns();
  constexpr int year = 2026;
  const long long january = universalMidnight(year, 1, 1);
  int compared = 0;
  const std::vector<HebcalCity> cities = hebcalCities();
  // hebcal's -C takes "London" for "London ON" too: such names are left out.
  auto sharedByHebcal = [&](const std::string& name) {
    return std::any_of(cities.begin(), cities.end(),
                       [&](const HebcalCity& other) { return other.name.rfind(name + " ", 0) == 0; });
  };
  for (const HebcalCity& city : cities) {
    if (sharedByHebcal(city.name)) continue;
    const std::vector<std::size_t> found = core::searchTowns(list, city.name, 1);
    if (found.empty() || !core::namesExactly(list, found.front(), city.name)) continue;
    const core::Town& town = list.towns[found.front()];
    if (kilometresApart(town.latitude, town.longitude, city.latitude, city.longitude) > 30) continue;
    std::vector<std::string> lines;
    // hebcal lights 40 minutes before sunset in Jerusalem, whatever -b says.
    const std::string candles = city.name == "Jerusalem" ? "40" : "18";
    std::istringstream text(
        core::sunFileText(placeOf(town, january), {"candle-lighting " + candles + " minutes"}));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    const core::SunFileReading reading = core::sunFileOf(lines);
    ASSERT_FALSE(reading.problem) << city.name << ": " << *reading.problem;
    const std::map<std::string, int> reference = hebcalFridays(city.name, year);
    if (reference.empty()) continue;  // a name hebcal's -C does not take back (Be'er Sheva)
    // hebcal keeps zone rules of its own, older than the system's (Egypt's
    // summer time since 2023, Kazakhstan's one clock since 2024): whole
    // hours between the two clocks are set aside; what is compared is
    // the sun at the town's position.
    for (const auto& [iso, minutes] : reference) {
      const core::GregorianDate date{static_cast<std::int16_t>(std::stoi(iso.substr(0, 4))),
                                     static_cast<std::int16_t>(std::stoi(iso.substr(5, 2))),
                                     static_cast<std::int16_t>(std::stoi(iso.substr(8, 2)))};
      const std::optional<SabbathTimeLine> line = sabbathTimeLineOf(reading.place, date, false);
      if (!line) continue;  // a festival day before the Sabbath lights later
      const int difference = minutesOf(line->time) - minutes;
      const int apartFromHours = difference - static_cast<int>(std::lround(difference / 60.0)) * 60;
      EXPECT_LE(std::abs(apartFromHours), 2)
          << city.name << " (" << core::townTitle(town) << ") " << iso << ": " << line->time;
    }
    ++compared;
  }
  EXPECT_GT(compared, 50) << "hebcal's cities found here by name";
}

}  // namespace
