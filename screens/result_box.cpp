#include "screens/result_box.h"

#include <string>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/regular_file.h"
#include "readings/sun_parameters.h"
#include "readings/sunset.h"
#include "textui/fit_text.h"
#include "textui/toolkit.h"

namespace {

// A line about the sunset file stays on its row: below the tallest
// readings of the result box there is room for one row only, and a
// second would push the date line out of the box. The window's last
// column is left free, since a character there already moves the cursor
// to the next row.
int columnsLeftOnRow() {
  WindowRect window = currentWindow();
  return window.right - window.left + 1 - whereX();
}

// Writes before, text cut to what the row leaves and after, then a line
// end. The text's bytes are all drawn as glyphs: a control character in
// a name read from the file moves nothing.
void writeOneRow(std::string_view before, std::string_view text, std::string_view after, KeepPart keep) {
  const int width = columnsLeftOnRow() - static_cast<int>(before.size() + after.size());
  writeText(before);
  writeGlyphs(cutToFit(text, width, keep));
  writeLine(after);
}

void writeUnknownZone(const std::string& zone) {
  writeOneRow("Unknown time zone \"", zone, "\" in ozek.sun", KeepPart::start);
}

// The path keeps its end, where the file's name is; its UTF-8 letters
// are shown as the PC characters they are.
void writeUnreadableFile(int error) {
  writeOneRow("Can't read ", utf8ToCp437(sunFilePath), std::string(": ") + fileErrorReason(error), KeepPart::end);
  setNormalColour();
}

}  // namespace

void writeLabelledLine(std::string_view label, std::string_view value) {
  setNormalColour();
  writeText(label);
  setHighlightColour();
  writeLine(value);
  setNormalColour();
}

void writeReadingLines(const std::vector<ReadingLine>& lines) {
  for (const ReadingLine& line : lines) writeLabelledLine(line.label, line.text);
}

void writeSunsetLine(const core::GregorianDate& date) {
  if (int error = readSunParameters(); error != 0) {
    writeUnreadableFile(error);
    return;
  }
  const Sunset sunset = sunsetOf(SunParameters, date);
  switch (sunset.outcome) {
    case Sunset::Outcome::noSunset:
      return;
    case Sunset::Outcome::unknownZone:
      writeUnknownZone(SunParameters.timeZone);
      return;
    case Sunset::Outcome::time:
      writeLabelledLine("Sunset in " + SunParameters.placeName + " is at: ", clockText(sunset.time));
      return;
  }
}
