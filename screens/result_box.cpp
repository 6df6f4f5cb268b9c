#include "screens/result_box.h"

#include <algorithm>
#include <cstddef>

#include "core/observances.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/regular_file.h"
#include "readings/sunset.h"
#include "textui/toolkit.h"

namespace {

// The box at its smallest: the date line, up to six lines of readings
// and the sunset line, with the cursor on the row below the last.
constexpr WindowRect resultFrame{10, 6, 70, 16};
constexpr WindowRect resultWindow{11, 7, 69, 15};
constexpr int smallestLineCount = 8;

WindowRect taller(WindowRect rect, int rows) {
  rect.bottom += rows;
  return rect;
}

BoxText fileText(std::string text, KeepPart keep = KeepPart::start) {
  return BoxText{std::move(text), false, true, keep};
}

// The place's name by its characters, a control character as its glyph.
BoxText placeName(const core::Place& place) {
  BoxText name = fileText(place.name);
  name.utf8 = true;
  return name;
}

int shownWidth(const BoxText& part) {
  return static_cast<int>(part.utf8 ? utf8Length(part.text) : part.text.size());
}

BoxLine unknownZoneLine(const std::string& zone) {
  return BoxLine{{{"Unknown time zone \""}, fileText(zone), {"\" in ozek.sun"}}};
}

// The path keeps its end, where the file's name is; its UTF-8 letters
// are shown as the PC characters they are.
BoxLine unreadableFileLine(const std::string& path, int error) {
  return BoxLine{{{"Can't read "}, fileText(utf8ToCp437(path), KeepPart::end),
                  {std::string(": ") + fileErrorReason(error)}}};
}

// The columns the texts from files share: what the row leaves after the
// other texts, handed out in order, each taking what it needs.
std::vector<int> widthsOf(const BoxLine& line, int columns) {
  int left = columns;
  for (const BoxText& part : line.parts)
    if (!part.fromFile) left -= shownWidth(part);
  std::vector<int> widths;
  for (const BoxText& part : line.parts) {
    const int width = part.fromFile ? std::max(0, std::min(left, shownWidth(part))) : shownWidth(part);
    if (part.fromFile) left -= width;
    widths.push_back(width);
  }
  return widths;
}

// Writes the line on the cursor's row, nothing past the row's last free
// column, then a line end.
void writeBoxLine(const BoxLine& line, int columns) {
  const std::vector<int> widths = widthsOf(line, columns);
  int used = 0;
  for (std::size_t i = 0; i < line.parts.size(); ++i) {
    const BoxText& part = line.parts[i];
    const int room = std::min(widths[i], columns - used);
    if (room <= 0) break;
    if (part.highlight) setHighlightColour(); else setNormalColour();
    if (part.utf8) {
      writeUtf8Marked(cutUtf8ToFit(part.text, room, part.keep));
    } else if (part.fromFile) {
      const std::string shown = part.text.size() > static_cast<std::size_t>(room)
                                    ? cutToFit(part.text, room, part.keep)
                                    : part.text;
      writeGlyphs(shown);
    } else {
      writeText(std::string_view(part.text).substr(0, static_cast<std::size_t>(room)));
    }
    used += room;
  }
  writeLine();
  setNormalColour();
}

}  // namespace

BoxLine labelledLine(std::string_view label, std::string_view value) {
  return BoxLine{{{std::string(label)}, {std::string(value), true}}};
}

std::vector<BoxLine> observanceBoxLines(const core::GregorianDate& date, bool israel) {
  std::string names;
  for (const core::Observance& observance : core::observancesOn(core::dayNumberOf(date), {.israel = israel}))
    names += (names.empty() ? "" : ", ") + std::string(observance.name);
  if (names.empty()) return {};
  return {BoxLine{{BoxText{names, true}}}};
}

std::vector<BoxLine> readingBoxLines(const std::vector<ReadingLine>& lines) {
  std::vector<BoxLine> box;
  for (const ReadingLine& line : lines) box.push_back(labelledLine(line.label, line.text));
  return box;
}

std::vector<BoxLine> sunsetBoxLines(const core::GregorianDate& date, const SunFileRead& read,
                                    const std::string& path) {
  if (read.error != 0) return {unreadableFileLine(path, read.error)};
  if (read.reading.problem) {
    std::vector<BoxLine> rows;
    const int columns = resultWindow.right - resultWindow.left;  // the last one left free
    for (std::string& row : fitRows(utf8ToCp437(*read.reading.problem), columns))
      rows.push_back(BoxLine{{fileText(std::move(row))}});
    return rows;
  }
  const core::Place& place = read.reading.place;
  const Sunset sunset = sunsetOf(place, date);
  switch (sunset.outcome) {
    case Sunset::Outcome::noSunset:
      return {BoxLine{{{"No sunset in "}, placeName(place), {" that day"}}}};
    case Sunset::Outcome::unknownZone:
      return {unknownZoneLine(place.zone)};
    case Sunset::Outcome::time:
      return {BoxLine{{{"Sunset in "}, placeName(place), {" is at: "}, {clockText(sunset.time), true}}}};
  }
  return {};
}

std::vector<BoxLine> eveningBoxLines(const EveningLines& lines) {
  std::vector<BoxLine> box;
  // The time's zone name comes from the file: it is what gives way.
  if (lines.time) box.push_back(BoxLine{{{std::string(lines.time->label)}, {lines.time->time, true, true}}});
  if (lines.message)
    box.push_back(BoxLine{{{lines.message->before}, fileText(lines.message->fileText), {lines.message->after}}});
  return box;
}

int resultBoxRows(std::size_t lineCount) {
  return std::max(static_cast<int>(lineCount), smallestLineCount) + 1;
}

void showResultBox(const std::vector<BoxLine>& lines) {
  const int added = resultBoxRows(lines.size()) - (resultWindow.bottom - resultWindow.top + 1);
  setNormalColour();
  clrScr();
  openFramedWindow(taller(resultFrame, added), taller(resultWindow, added));
  const int columns = resultWindow.right - resultWindow.left;  // the last one left free
  for (const BoxLine& line : lines) writeBoxLine(line, columns);
}
