#include "screens/day_page.h"

#include "core/molad_time.h"
#include "core/name_tables.h"
#include "platform/console.h"
#include "platform/key_codes.h"
#include "readings/sabbath_readings.h"
#include "readings/sabbath_times.h"
#include "readings/day_report.h"
#include "readings/local_time.h"
#include "screens/date_text.h"
#include "textui/dated_entry.h"
#include "textui/fit_text.h"
#include "textui/toolkit.h"

namespace {

constexpr int firstLineRow = 2;
constexpr int lastLineRow = 23;
constexpr int textColumn = 3;
constexpr int textWidth = 76;
constexpr std::size_t timeLabelWidth = 20;
constexpr std::size_t timeCellWidth = 38;

void addObservances(std::vector<std::string>& lines, const DayReport& report) {
  if (report.observances.empty()) return;
  lines.push_back("");
  for (const core::Observance& observance : report.observances) lines.emplace_back(observance.name);
}

void addReadings(std::vector<std::string>& lines, core::DayNumber day, bool israel) {
  const core::DayNumber sabbath = day + (saturday - core::weekdayOf(day));
  lines.push_back("");
  lines.push_back("Readings of the Sabbath, " + gregorianDateWords(core::gregorianDateOf(sabbath)) +
                  (israel ? " (Israel):" : " (Diaspora):"));
  for (const ReadingLine& line : weekReadings(core::jewishDateOf(day), israel))
    lines.push_back(std::string(line.label) + std::string(line.text));
}

// "Sunrise          6:30am", a time of the day in half a row.
std::string timeCell(std::string_view label, const std::string& time) {
  std::string cell(label);
  cell.resize(timeLabelWidth, ' ');
  cell += time;
  cell.resize(timeCellWidth, ' ');
  return cell;
}

// The times of the day in two columns, down the left one first, under a
// line naming the place and its clock; a time the sun does not reach that
// day is left out, but an evening of candles or Havdalah without a time
// says so below them. Candle-lighting or Havdalah and a fast's beginning and
// end come after the times of the sun.
void addTimes(std::vector<std::string>& lines, const DayReport& report) {
  if (!report.placeName) return;
  std::vector<std::pair<std::string_view, const LocalTime*>> known;
  for (const DayTimeEntry& entry : report.times)
    if (entry.time) known.emplace_back(entry.label, &*entry.time);
  lines.push_back("");
  lines.push_back("Times in " + *report.placeName +
                  (known.empty() ? "" : " (" + known.front().second->abbreviation + ")") + ":");
  const std::size_t rows = (known.size() + 1) / 2;
  for (std::size_t row = 0; row < rows; ++row) {
    std::string line = timeCell(known[row].first, twelveHourText(*known[row].second));
    if (row + rows < known.size())
      line += timeCell(known[row + rows].first, twelveHourText(*known[row + rows].second));
    lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  }
  for (const DayTimeEntry& entry : report.times)
    if (!entry.time && (entry.key == "candle_lighting" || entry.key == "havdalah"))
      lines.push_back(std::string(entry.label) + ": none, the sun does not go down far enough");
}

// The lines for the rows of the page: without their blank lines when
// all of them would not fit.
std::vector<std::string> fitted(std::vector<std::string> lines) {
  if (lines.size() > static_cast<std::size_t>(lastLineRow - firstLineRow + 1))
    std::erase(lines, std::string());
  return lines;
}

void drawPage(const std::vector<std::string>& allLines) {
  const std::vector<std::string> lines = fitted(allLines);
  fullScreenWindow();
  hideCursor();
  setNormalColour();
  clrScr();
  drawScreenFrame();
  int row = firstLineRow;
  for (std::size_t index = 0; index < lines.size() && row <= lastLineRow; ++index, ++row) {
    if (index < 2) setHighlightColour();
    gotoXY(textColumn, row);
    writeUtf8Marked(firstCharacters(lines[index], textWidth));  // the place's name is UTF-8
    setNormalColour();
  }
  static constexpr KeyHelp help[] = {{"Esc", " Back to the month"}};
  drawKeyHelp(1, 25, help);
}

}  // namespace

std::vector<std::string> dayPageLines(core::DayNumber day, const CalendarSettings& settings) {
  std::vector<std::string> lines;
  lines.push_back(monthDayYearText(core::gregorianDateOf(day)) + " corresponds to: " + jewishDateLine(day));
  lines.push_back("At sunset begins: " + jewishDateLine(day + 1));
  const DayReport report =
      dayReportOf(core::gregorianDateOf(day), settings.israel, settings.place ? &*settings.place : nullptr);
  addObservances(lines, report);
  addReadings(lines, day, settings.israel);
  addTimes(lines, report);
  return lines;
}

void showDayPage(core::DayNumber day, const CalendarSettings& settings) {
  drawPage(dayPageLines(day, settings));
  for (;;) {
    std::int16_t code = 0;
    const bool extended = readKeyCode(code);
    if (!extended && (code == EscapeCode || code == 'q' || code == 'Q' || code == EnterCode)) return;
    writeBell();
  }
}
