#include "screens/day_page.h"

#include "core/molad_time.h"
#include "core/name_tables.h"
#include "platform/console.h"
#include "platform/key_codes.h"
#include "readings/sabbath_readings.h"
#include "readings/sabbath_times.h"
#include "readings/sunset.h"
#include "textui/dated_entry.h"
#include "textui/toolkit.h"

namespace {

constexpr int firstLineRow = 2;
constexpr int lastLineRow = 23;
constexpr int textColumn = 3;
constexpr int textWidth = 76;

// "Apr 21, 2027", as the Gregorian-to-Jewish screen writes the day.
std::string gregorianLine(core::DayNumber day) {
  const core::GregorianDate date = core::gregorianDateOf(day);
  return std::string(GregMonthNames[static_cast<std::size_t>(date.month)]) + " " + std::to_string(date.day) +
         ", " + std::to_string(date.year);
}

void addObservances(std::vector<std::string>& lines, core::DayNumber day, bool israel) {
  const std::vector<MonthObservance> observances = monthObservances(day, day, israel);
  if (observances.empty()) return;
  lines.push_back("");
  for (const MonthObservance& observance : observances) lines.push_back(observance.name);
}

void addReadings(std::vector<std::string>& lines, core::DayNumber day, bool israel) {
  const core::DayNumber sabbath = day + (saturday - core::weekdayOf(day));
  lines.push_back("");
  lines.push_back("Readings of the Sabbath, " + gregorianDateWords(core::gregorianDateOf(sabbath)) +
                  (israel ? " (Israel):" : " (Diaspora):"));
  for (const ReadingLine& line : weekReadings(core::jewishDateOf(day), israel))
    lines.push_back(std::string(line.label) + std::string(line.text));
}

void addTimes(std::vector<std::string>& lines, core::DayNumber day, const CalendarSettings& settings) {
  if (!settings.place) return;
  const core::Place& place = *settings.place;
  const core::GregorianDate date = core::gregorianDateOf(day);
  const Sunset sunset = sunsetOf(place, date);
  lines.push_back("");
  if (sunset.outcome == Sunset::Outcome::time)
    lines.push_back("Sunset in " + place.name + " is at: " + clockText(sunset.time));
  if (std::optional<SabbathTimeLine> evening = sabbathTimeLineOf(place, date, settings.israel))
    lines.push_back(std::string(evening->label) + evening->time);
}

void drawPage(const std::vector<std::string>& lines) {
  fullScreenWindow();
  hideCursor();
  setNormalColour();
  clrScr();
  drawScreenFrame();
  int row = firstLineRow;
  for (std::size_t index = 0; index < lines.size() && row <= lastLineRow; ++index, ++row) {
    if (index < 2) setHighlightColour();
    gotoXY(textColumn, row);
    writeText(lines[index].substr(0, textWidth));
    setNormalColour();
  }
  static constexpr KeyHelp help[] = {{"Esc", " Back to the month"}};
  drawKeyHelp(1, 25, help);
}

}  // namespace

std::string jewishDateLine(core::DayNumber day) {
  const core::JewishDate date = core::jewishDateOf(day);
  return std::string(WeekdayNames[static_cast<std::size_t>(core::weekdayOf(day))]) + ", " +
         std::string(JewishMonthNames[static_cast<std::size_t>(date.slot)]) + " " + std::to_string(date.day) +
         ", " + std::to_string(date.year);
}

std::vector<std::string> dayPageLines(core::DayNumber day, const CalendarSettings& settings) {
  std::vector<std::string> lines;
  lines.push_back(gregorianLine(day) + " corresponds to: " + jewishDateLine(day));
  lines.push_back("At sunset begins: " + jewishDateLine(day + 1));
  addObservances(lines, day, settings.israel);
  addReadings(lines, day, settings.israel);
  addTimes(lines, day, settings);
  return lines;
}

void showDayPage(core::DayNumber day, const CalendarSettings& settings) {
  drawPage(dayPageLines(day, settings));
  for (;;) {
    std::int16_t code = 0;
    readKeyCode(code);
    if (!extendedKey && (code == EscapeCode || code == 'q' || code == 'Q' || code == EnterCode)) return;
    writeBell();
  }
}
