#include "screens/month_export.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "core/month_grid.h"
#include "core/observances.h"
#include "readings/timed_events.h"
#include "platform/console.h"
#include "platform/key_codes.h"
#include "screens/month_view.h"
#include "textui/listed_days_merge.h"
#include "textui/output_sink.h"
#include "textui/toolkit.h"

namespace {

// The lines of the list on one screen, above the key prompt of row 25.
constexpr int screenPageRows = 24;

struct Span {
  core::DayNumber first;
  core::DayNumber last;
  std::string name;  // "2027", "April 2027"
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
            core::dayNumberOf(core::GregorianDate{date.year, 12, 31}), std::to_string(date.year)};
  const core::MonthGrid grid = core::monthGrid(date.year, date.month);
  return {grid.first, grid.first + grid.length - 1, monthHeading(grid)};
}

// The list as lines of text, on the screen, the printer or a .sav file;
// as the whole calendar file for a name "*.ics" or "*.csv".
void writeList(OutputSinkRecord& sink, const std::vector<ListedDay>& days, const Span& span,
               const CalendarSettings& settings) {
  if (!sinkTakesCalendarFile(sink)) {
    const std::string text = listText(days);
    int row = 0;
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
      end = text.find('\n', start);
      if (outputIsScreen(sink) && row == screenPageRows) {  // a screenful read before the next
        waitForKey();
        clrScr();
        row = 0;
      }
      sinkWriteLine(sink, std::string_view(text).substr(start, end - start));
      ++row;
    }
    return;
  }
  const ListZone zone = settings.place ? listZoneOf(*settings.place, span.first, span.last).value_or(ListZone{})
                                       : ListZone{};
  const ListFormat format = sink.format == FileFormat::Csv ? ListFormat::Csv : ListFormat::ICalendar;
  const std::string title = listCalendarTitle(span.name, settings.israel);
  sinkSetCalendarFile(sink, listBytes(format, days, title, std::time(nullptr), zone));
}

}  // namespace

std::vector<ListedDay> exportedDays(core::DayNumber first, core::DayNumber last, const CalendarSettings& settings) {
  std::vector<ListedDay> days;
  for (const core::Observance& observance : core::observancesBetween(first, last, {settings.israel, false}))
    days.push_back(listedDay(observance));
  if (!settings.place) return days;
  // A day more, for a fast that begins the evening before it; only the
  // entries of the span are kept.
  const core::DayNumber through = std::min(last + 1, core::lastCalendarDay);
  const std::vector<ListedDay> timed =
      timedListedDays(*settings.place, first, through, settings.israel).value_or(std::vector<ListedDay>{});
  return withTimedEntries(std::move(days), timed, first, last);
}

void exportObservances(core::DayNumber cursor, const CalendarSettings& settings) {
  try {
    const Span span = spanOf(cursor, askWholeYear());
    fullScreenWindow();  // the destination's box drawn afresh, as the year reports show it
    clrScr();
    OutputSinkRecord sink;
    chooseOutput(sink);
    OutputSinkGuard dropIfLeftEarly(sink);
    writeList(sink, exportedDays(span.first, span.last, settings), span, settings);
    closeOutput(sink);
    fullScreenWindow();
    if (!outputIsScreen(sink)) {
      drawScreenFrame();
      showWhereWritten(sink);
    }
    waitForKey();
  } catch (const BackToMenu&) {
  }
  fullScreenWindow();
}
