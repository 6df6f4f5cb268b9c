#include "readings/israel_cycle.h"

#include <cstddef>
#include <cstdint>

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
constexpr std::uint16_t veZotHaBerakhah = 54;
constexpr std::uint16_t simchatTorahReadings = 80;

// The Sabbath of Succoth's intermediate days (Tishri 17, 19 or 20): the
// Diaspora's reading and Israel's, whose maftir is the offerings of its
// own days of the festival, one day further on than the Diaspora's.
struct IntermediateSabbath {
  std::uint16_t diaspora, israel;
};
constexpr IntermediateSabbath intermediateSabbaths[] = {
    {67, 81},  // Tishri 17: Num 29:17-22, in Israel 29:20-25
    {66, 82},  // Tishri 19: Num 29:23-28, in Israel 29:26-31
    {55, 83},  // Tishri 20: Num 29:26-31, in Israel 29:29-34
};

// Returns: Israel's Torah code for a Diaspora week's code.
std::uint16_t israelIntermediateReading(std::uint16_t code) {
  for (const IntermediateSabbath& sabbath : intermediateSabbaths)
    if (code == sabbath.diaspora) return sabbath.israel;
  return code;
}

constexpr std::uint16_t codeOf(std::uint16_t first, std::uint16_t second) {
  return static_cast<std::uint16_t>(second != 0 ? first * 100 + second : first);
}

// The kind of year a schedule stands for.
struct YearKind {
  std::int16_t newYearWeekday;
  std::int16_t yearType;
};

// The day offset from Tishri 1 of the Saturday of week (1-based).
std::int16_t sabbathOffset(const YearKind& kind, std::size_t week) {
  return static_cast<std::int16_t>(daysPerWeek * (static_cast<int>(week) - 1) + saturday - kind.newYearWeekday);
}

// The Prophets code of a week whose portions changed: the own reading of
// the portion (of the later one of two), with the day's own reading in
// its place where the Diaspora week has one (the eve of Rosh Hodesh; the
// readings of days are numbered after the portions'). Without it, Aharei
// Mot (never the later one of two) gives its reading up for Kedoshim's.
std::uint16_t prophetsCode(std::uint16_t first, std::uint16_t second, std::uint16_t diasporaCode) {
  const std::uint16_t portion = second != 0 ? second : first;
  const std::uint16_t replacement = splitReadingCode(diasporaCode).second;
  if (replacement > lastPortion) return codeOf(portion, replacement);
  if (portion == ahareiMot) return codeOf(ahareiMot, kedoshim);
  return portion;
}

// From the festival week on, Israel reads the portions of the Diaspora's
// next week, one week early, up to the first two portions from Be-Har on
// that the Diaspora reads together, which Israel reads on two Sabbaths,
// so that both cycles meet again. Earlier pairs (Tazria and Mezora,
// Aharei Mot and Kedoshim) stay joined, a week early. None of these
// Sabbaths is one of Rosh Hodesh, so no Torah reading is added to them.
void readAhead(ScheduleRow& torah, ScheduleRow& prophets, std::size_t schedule, std::size_t festivalIndex) {
  const ScheduleRow& diasporaTorah = TorahSchedule[schedule];
  const ScheduleRow& diasporaProphets = ProphetsSchedule[schedule];
  auto readOn = [&](std::size_t index, std::uint16_t first, std::uint16_t second) {
    torah[index] = codeOf(first, second);
    prophets[index] = prophetsCode(first, second, diasporaProphets[index]);
  };
  for (std::size_t index = festivalIndex; index + 1 < torah.size(); ++index) {
    const ReadingReferences next = splitReadingCode(diasporaTorah[index + 1]);
    if (next.second != 0 && next.first >= beHar) {
      readOn(index, next.first, 0);
      readOn(index + 1, next.second, 0);
      return;
    }
    readOn(index, next.first, next.second);
  }
}

void deriveSchedule(ScheduleTables& israel, std::size_t schedule, const YearKind& kind) {
  ScheduleRow& torah = israel.torah[schedule];
  ScheduleRow& prophets = israel.prophets[schedule];
  const auto& starts = core::slotStart[static_cast<std::size_t>(kind.yearType)];
  const std::int16_t tishri22 = 21;
  const auto pesach8 = static_cast<std::int16_t>(starts[nisanSlot] + 21);
  const auto shavuot2 = static_cast<std::int16_t>(starts[sivanSlot] + 6);
  for (std::size_t index = 0; index < torah.size(); ++index) {
    const std::int16_t offset = sabbathOffset(kind, index + 1);
    torah[index] = israelIntermediateReading(torah[index]);
    if (offset == tishri22) {
      torah[index] = codeOf(veZotHaBerakhah, simchatTorahReadings);
      prophets[index] = veZotHaBerakhah;
    } else if (offset == pesach8 || offset == shavuot2) {
      readAhead(torah, prophets, schedule, index);
    }
  }
}

// Each kind of year the calendar gives derives its schedule; the
// fallback stays as the Diaspora's.
ScheduleTables deriveIsraeliSchedules() {
  ScheduleTables israel{TorahSchedule, ProphetsSchedule};
  for (std::int16_t weekday = 0; weekday < daysPerWeek; ++weekday) {
    for (std::int16_t type = 1; type <= 6; ++type) {
      const std::size_t schedule = readingSchedule(weekday, type);
      if (schedule != fallbackSchedule) deriveSchedule(israel, schedule, YearKind{weekday, type});
    }
  }
  return israel;
}

}  // namespace

const ScheduleTables& israeliSchedules() {
  static const ScheduleTables tables = deriveIsraeliSchedules();
  return tables;
}
