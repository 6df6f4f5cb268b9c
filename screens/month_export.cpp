#include "screens/month_export.h"

#include <cctype>

#include "core/month_grid.h"
#include "core/observances.h"
#include "readings/day_report.h"
#include "readings/sabbath_times.h"
#include "platform/console.h"
#include "platform/key_codes.h"
#include "textui/output_sink.h"
#include "textui/toolkit.h"

namespace {

struct Span {
  core::DayNumber first;
  core::DayNumber last;
};

// M or Y (Enter counts as M); every other key sounds the alert.
bool askWholeYear() {
  openPromptBox();
  writeText("Export the month or the whole year (M/Y)? ");
  for (;;) {
    const int key = std::toupper(readPromptKey());
    if (key == ExtendedKeyLead) {
      readKey();
    } else if (key == 'M' || key == EnterCode) {
      return false;
    } else if (key == 'Y') {
      return true;
    }
    alertTone();
  }
}

Span spanOf(core::DayNumber cursor, bool wholeYear) {
  const core::GregorianDate date = core::gregorianDateOf(cursor);
  if (wholeYear)
    return {core::dayNumberOf(core::GregorianDate{date.year, 1, 1}),
            core::dayNumberOf(core::GregorianDate{date.year, 12, 31})};
  const core::MonthGrid grid = core::monthGrid(date.year, date.month);
  return {grid.first, grid.first + grid.length - 1};
}

// "Candle lighting: 4:35pm EST."
std::string eveningWords(const SabbathTimeLine& evening) { return std::string(evening.label) + evening.time + "."; }

// A day that is no observance, but whose evening has candles or Havdalah
// (a Friday, a Sabbath's end): the time is its summary.
DatedEntry eveningEntry(core::DayNumber day, const SabbathTimeLine& evening) {
  const core::GregorianDate date = core::gregorianDateOf(day);
  DatedEntry entry{date, core::jewishDateOf(day), std::string(evening.label) + evening.time, {}};
  return entry;
}

void writeList(const std::vector<DatedEntry>& entries) {
  for (const DatedEntry& entry : entries) {
    sinkWriteLine(gregorianDateWords(entry.gregorian) + "  " + entry.summary);
    sinkAddEntry(entry);
  }
}

}  // namespace

std::vector<DatedEntry> observanceEntries(core::DayNumber first, core::DayNumber last,
                                          const CalendarSettings& settings) {
  std::vector<DatedEntry> entries;
  const std::vector<core::Observance> observances = core::observancesBetween(first, last, {settings.israel, false});
  auto next = observances.begin();
  for (core::DayNumber day = first; day <= last; ++day) {
    const std::optional<SabbathTimeLine> evening =
        settings.place ? sabbathTimeLineOf(withCustomaryEvenings(*settings.place), core::gregorianDateOf(day), settings.israel)
                       : std::nullopt;
    bool observed = false;
    for (; next != observances.end() && next->day == day; ++next) {
      DatedEntry entry = observanceEntry(*next);
      if (evening) entry.description += " " + eveningWords(*evening);
      entries.push_back(std::move(entry));
      observed = true;
    }
    if (evening && !observed) entries.push_back(eveningEntry(day, *evening));
  }
  return entries;
}

void exportObservances(core::DayNumber cursor, const CalendarSettings& settings) {
  try {
    const Span span = spanOf(cursor, askWholeYear());
    chooseOutput();
    OutputSinkGuard dropIfLeftEarly;
    writeList(observanceEntries(span.first, span.last, settings));
    closeOutput();
    fullScreenWindow();
    if (!outputIsScreen()) {
      drawScreenFrame();
      showWhereWritten();
    }
    waitForKey();
  } catch (const BackToMenu&) {
  }
  fullScreenWindow();
}
