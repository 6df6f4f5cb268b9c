#include "readings/israel_cycle.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "core/calendar_core.h"
#include "core/molad_time.h"
#include "core/month_tables.h"
#include "readings/sabbath_readings.h"

namespace {

// Torah and Prophets references (sabbath_readings.h numbers them).
constexpr std::uint16_t lastPortion = 54;
constexpr std::uint16_t ahareiMot = 29;
constexpr std::uint16_t kedoshim = 30;
constexpr std::uint16_t beHar = 32;  // the first of the pairs that Israel reads apart
constexpr std::uint16_t pinhas = 41;
constexpr std::uint16_t firstReadingOfRebuke = 42;  // Jer 1:1-2:3, Mattot's own
constexpr std::uint16_t veZotHaBerakhah = 54;
constexpr std::uint16_t simchatTorahReadings = 80;
constexpr std::uint16_t shuva = 52;  // the Prophets reading between Rosh Hashanah and Yom Kippur


constexpr std::uint16_t codeOf(std::uint16_t first, std::uint16_t second, std::uint16_t extra) {
  return static_cast<std::uint16_t>(extra * 10000 + (second != 0 ? first * 100 + second : first));
}

// The kind of year a schedule stands for.
struct YearKind {
  std::int16_t newYearWeekday;
  std::int16_t yearType;
};

// Nothing for the fallback, which stands for no year.
std::optional<YearKind> kindOfSchedule(std::size_t schedule) {
  if (schedule == fallbackSchedule) return std::nullopt;
  for (std::int16_t weekday = 0; weekday < daysPerWeek; ++weekday)
    for (std::int16_t type = 1; type <= 6; ++type)
      if (readingSchedule(weekday, type) == schedule) return YearKind{weekday, type};
  return std::nullopt;
}

// The day offset from Tishri 1 of the Saturday of week (1-based).
std::int16_t sabbathOffset(const YearKind& kind, std::size_t week) {
  return static_cast<std::int16_t>(daysPerWeek * (static_cast<int>(week) - 1) + saturday - kind.newYearWeekday);
}

bool isPortionPair(const ReadingReferences& torah) {
  return torah.first <= lastPortion && torah.second != 0 && torah.second <= lastPortion;
}

// The portion or the two portions read on a Sabbath.
struct Portions {
  std::uint16_t first;
  std::uint16_t second = 0;  // 0: one portion
};

Portions portionsOf(const ReadingReferences& torah) {
  return isPortionPair(torah) ? Portions{torah.first, torah.second} : Portions{torah.first};
}

// The readings a Torah code adds for its day, in the order they are shown.
std::vector<std::uint16_t> torahAdditions(std::uint16_t code) {
  const ReadingReferences torah = splitReadingCode(code);
  std::vector<std::uint16_t> additions;
  if (torah.second > lastPortion) additions.push_back(torah.second);
  if (torah.extra != 0) additions.push_back(static_cast<std::uint16_t>(torah.extra + torahExtraBase));
  return additions;
}

// The portions with the additions of their day. One portion takes the
// first addition as its second reference; two portions leave only the
// extra part, which names the additions 68 to 72.
std::uint16_t torahCode(const Portions& portions, const std::vector<std::uint16_t>& additions) {
  if (portions.second != 0) {
    const std::uint16_t extra = additions.empty() ? 0 : static_cast<std::uint16_t>(additions[0] - torahExtraBase);
    return codeOf(portions.first, portions.second, extra);
  }
  const std::uint16_t second = additions.empty() ? 0 : additions[0];
  const std::uint16_t extra = additions.size() > 1 ? static_cast<std::uint16_t>(additions[1] - torahExtraBase) : 0;
  return codeOf(portions.first, second, extra);
}

// Rebuilds the Prophets code of a week whose portions changed: the own
// reading of the portion (of the later one of two), the day's replacement
// and note kept. Without them the customs of the weeks that can be read
// ahead apply: Pinhas after the 17th of Tammuz reads the first reading of
// rebuke; Aharei Mot alone reads Kedoshim's reading, and Kedoshim after
// such an Aharei Mot reads Aharei Mot's.
struct ProphetsRebuild {
  std::int16_t tammuz17;  // day offset of Tammuz 17
  bool previousTookKedoshim = false;

  std::uint16_t code(const Portions& portions, std::int16_t offset, std::uint16_t diasporaCode) {
    const ReadingReferences diaspora = splitReadingCode(diasporaCode);
    const bool replacedForTheDay = diaspora.second > lastPortion || diaspora.second == shuva;
    const bool special = replacedForTheDay || diaspora.extra != 0;
    const std::uint16_t portion = portions.second != 0 ? portions.second : portions.first;
    const bool alone = portions.second == 0;
    std::uint16_t second = replacedForTheDay ? diaspora.second : 0;
    const bool tookKedoshim = !special && alone && portion == ahareiMot;
    if (!replacedForTheDay && alone && portion == pinhas && offset > tammuz17) second = firstReadingOfRebuke;
    if (tookKedoshim) second = kedoshim;
    if (!special && alone && portion == kedoshim && previousTookKedoshim) second = ahareiMot;
    previousTookKedoshim = tookKedoshim;
    return codeOf(portion, second, diaspora.extra);
  }
};

// The portions Israel reads from the festival week on: those of the
// Diaspora's next week, one week early, up to the first two portions from
// Be-Har on that the Diaspora reads together, which Israel reads on two
// Sabbaths, so that both cycles meet again. Earlier pairs (Tazria and
// Mezora, Aharei Mot and Kedoshim) stay joined, a week early.
std::vector<Portions> portionsAhead(const ScheduleRow& torah, std::size_t festivalIndex) {
  std::vector<Portions> ahead;
  for (std::size_t index = festivalIndex + 1; index < torah.size(); ++index) {
    const Portions portions = portionsOf(splitReadingCode(torah[index]));
    if (portions.second != 0 && portions.first >= beHar) {
      ahead.push_back({portions.first});
      ahead.push_back({portions.second});
      return ahead;
    }
    ahead.push_back(portions);
  }
  return {};
}

void readAhead(ScheduleRow& torah, ScheduleRow& prophets, const ScheduleRow& diasporaTorah,
               const ScheduleRow& diasporaProphets, const YearKind& kind, std::size_t festivalIndex) {
  const std::vector<Portions> ahead = portionsAhead(diasporaTorah, festivalIndex);
  const auto& starts = core::slotStart[static_cast<std::size_t>(kind.yearType)];
  ProphetsRebuild rebuild{static_cast<std::int16_t>(starts[tammuzSlot] + 16)};
  for (std::size_t i = 0; i < ahead.size(); ++i) {
    const std::size_t index = festivalIndex + i;
    torah[index] = torahCode(ahead[i], torahAdditions(diasporaTorah[index]));
    prophets[index] = rebuild.code(ahead[i], sabbathOffset(kind, index + 1), diasporaProphets[index]);
  }
}

void deriveSchedule(ScheduleTables& israel, std::size_t schedule, const YearKind& kind) {
  ScheduleRow& torah = israel.torah[schedule];
  ScheduleRow& prophets = israel.prophets[schedule];
  const auto& starts = core::slotStart[static_cast<std::size_t>(kind.yearType)];
  const std::int16_t tishri22 = 21;
  const auto pesach8 = static_cast<std::int16_t>(starts[nisanSlot] + 21);
  const auto shavuot2 = static_cast<std::int16_t>(starts[sivanSlot] + 6);
  const std::int16_t length = starts[monthSlotCount + 1];
  for (std::size_t index = 0; index < torah.size(); ++index) {
    const std::int16_t offset = sabbathOffset(kind, index + 1);
    if (offset >= length) break;
    if (offset == tishri22) {
      torah[index] = codeOf(veZotHaBerakhah, simchatTorahReadings, 0);
      prophets[index] = veZotHaBerakhah;
    } else if (offset == pesach8 || offset == shavuot2) {
      readAhead(torah, prophets, TorahSchedule[schedule], ProphetsSchedule[schedule], kind, index);
    }
  }
}

ScheduleTables deriveIsraeliSchedules() {
  ScheduleTables israel{TorahSchedule, ProphetsSchedule};
  for (std::size_t schedule = 0; schedule < scheduleCount; ++schedule)
    if (std::optional<YearKind> kind = kindOfSchedule(schedule)) deriveSchedule(israel, schedule, *kind);
  return israel;
}

}  // namespace

const ScheduleTables& israeliSchedules() {
  static const ScheduleTables tables = deriveIsraeliSchedules();
  return tables;
}
