// The weekly portion of every Saturday from 1583 to 3239, in the Diaspora
// and in Israel, against an independent calendar tool: Debian's hebcal
// (hebcal -s, and -i for Israel), run once for the whole range.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/calendar_core.h"
#include "core/iso_date.h"
#include "readings/sabbath_readings.h"
#include "support/run_program.h"

namespace {

constexpr std::int16_t firstYear = 1583;
constexpr std::int16_t lastYear = 3239;
constexpr std::uint16_t lastPortionReadAsSedra = 53;  // hebcal names no Sabbath after Ve-Zot ha-Berakhah

// hebcal's names of portions 1 to 53, in the order of TorahNames.
constexpr std::array<std::string_view, 54> hebcalNames = {
    "",           "Bereshit",   "Noach",      "Lech-Lecha",  "Vayera",      "Chayei Sara",
    "Toldot",     "Vayetzei",   "Vayishlach", "Vayeshev",    "Miketz",      "Vayigash",
    "Vayechi",    "Shemot",     "Vaera",      "Bo",          "Beshalach",   "Yitro",
    "Mishpatim",  "Terumah",    "Tetzaveh",   "Ki Tisa",     "Vayakhel",    "Pekudei",
    "Vayikra",    "Tzav",       "Shmini",     "Tazria",      "Metzora",     "Achrei Mot",
    "Kedoshim",   "Emor",       "Behar",      "Bechukotai",  "Bamidbar",    "Nasso",
    "Beha'alotcha", "Sh'lach",  "Korach",     "Chukat",      "Balak",       "Pinchas",
    "Matot",      "Masei",      "Devarim",    "Vaetchanan",  "Eikev",       "Re'eh",
    "Shoftim",    "Ki Teitzei", "Ki Tavo",    "Nitzavim",    "Vayeilech",   "Ha'Azinu",
};

using Portions = std::vector<std::uint16_t>;

std::optional<std::uint16_t> portionNamed(std::string_view name) {
  for (std::uint16_t portion = 1; portion < hebcalNames.size(); ++portion)
    if (hebcalNames[portion] == name) return portion;
  return std::nullopt;
}

// "Vayakhel-Pekudei" -> {22, 23}; "Lech-Lecha" -> {3}; nothing when the
// name is not a portion's or a pair's.
std::optional<Portions> portionsNamed(std::string_view name) {
  if (std::optional<std::uint16_t> one = portionNamed(name)) return Portions{*one};
  for (std::size_t dash = name.find('-'); dash != std::string_view::npos; dash = name.find('-', dash + 1)) {
    std::optional<std::uint16_t> first = portionNamed(name.substr(0, dash));
    std::optional<std::uint16_t> second = portionNamed(name.substr(dash + 1));
    if (first && second) return Portions{*first, *second};
  }
  return std::nullopt;
}

// hebcal's portions by ISO date, from lines such as
// "2019-07-27 Parashat Matot"; a Saturday it gives none reads a festival.
std::map<std::string, Portions> hebcalSedrot(bool israel) {
  std::vector<std::string> args = {"-s", "-h", "-x", "-g", "--years", std::to_string(lastYear - firstYear + 1),
                                   std::to_string(firstYear)};
  if (israel) args.insert(args.begin(), "-i");
  const ProgramRun run = runProgram("hebcal", args);
  std::map<std::string, Portions> sedrot;
  std::istringstream lines(run.out);
  const std::string marker = " Parashat ";
  for (std::string line; std::getline(lines, line);) {
    if (line.size() < 10 + marker.size() || line.compare(10, marker.size(), marker) != 0) continue;
    std::optional<Portions> portions = portionsNamed(std::string_view(line).substr(10 + marker.size()));
    if (portions) sedrot[line.substr(0, 10)] = *portions;
    else ADD_FAILURE() << "a name of hebcal's not known here: " << line;
  }
  return sedrot;
}

// Both runs, made once for all the cases of the test program.
const std::map<std::string, Portions>& sedrotOf(bool israel) {
  static const std::map<std::string, Portions> diaspora = hebcalSedrot(false);
  static const std::map<std::string, Portions> inIsrael = hebcalSedrot(true);
  return israel ? inIsrael : diaspora;
}

// The portions of a Torah code that hebcal names: festivals, additional
// readings and Ve-Zot ha-Berakhah left out.
Portions sedraPortions(std::uint16_t torahCode) {
  const ReadingReferences references = splitReadingCode(torahCode);
  Portions portions;
  for (std::uint16_t reference : {references.first, references.second})
    if (reference != 0 && reference <= lastPortionReadAsSedra) portions.push_back(reference);
  return portions;
}

std::string describe(const Portions& portions) {
  std::string text;
  for (std::uint16_t portion : portions) text += (text.empty() ? "" : "-") + std::string(hebcalNames[portion]);
  return text.empty() ? "(a festival)" : text;
}

bool hebcalInstalled() { return runProgram("hebcal", {"--version"}).status == 0; }

class HebcalSedrotTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!hebcalInstalled())
      GTEST_SKIP() << "hebcal is not installed (Debian package hebcal): the comparison is skipped";
  }
};

TEST_P(HebcalSedrotTest, EverySaturdayReadsThePortionHebcalGives) {
  const bool israel = GetParam();
  const std::map<std::string, Portions>& sedrot = sedrotOf(israel);
  ASSERT_GT(sedrot.size(), 80000u);
  core::DayNumber day = core::dayNumberOf(core::GregorianDate{firstYear, 1, 1});
  day += (6 - core::weekdayOf(day)) % 7;  // the first Saturday
  const core::DayNumber end = core::dayNumberOf(core::GregorianDate{lastYear, 12, 31});
  int saturdays = 0, mismatches = 0;
  for (; day <= end; day += 7, ++saturdays) {
    const std::string date = isoDate(core::gregorianDateOf(day));
    const Portions ours = sedraPortions(weekReadingCodes(core::jewishDateOf(day), israel).torah);
    const auto theirs = sedrot.find(date);
    const Portions reference = theirs == sedrot.end() ? Portions{} : theirs->second;
    if (ours != reference && ++mismatches <= 10)
      ADD_FAILURE() << date << ": " << describe(ours) << ", hebcal " << describe(reference);
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(saturdays, 86459);
}

INSTANTIATE_TEST_SUITE_P(BothCycles, HebcalSedrotTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Israel" : "Diaspora"; });

}  // namespace
