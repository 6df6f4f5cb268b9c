// The sunset parameter file ozek.sun: finding or creating it at start-up,
// and reading its lines whenever a sunset is shown.
#include "readings/sun_parameters.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/bounded_lines.h"
#include "platform/console.h"
#include "platform/file_error.h"
#include "platform/file_search.h"
#include "platform/regular_file.h"
#include "platform/write_all.h"
#include "textui/toolkit.h"

SunParametersRecord SunParameters;
std::string sunFilePath;

namespace {

constexpr std::string_view sunFileName = "ozek.sun";

// The place used when there is no file: New York, 40 degrees 45 minutes
// north, 73 degrees 59 minutes west, five hours behind Greenwich.
constexpr std::string_view defaultSunLines[] = {"New York", "40.45", "73.59", "5", "EST"};

// A line of the file longer than this stops the reading (the file is not
// one of ours): its rest, perhaps gigabytes without a line end, is never
// read.
constexpr std::size_t sunLineLimit = 4096;

// Writes the default file as a new file only: whatever holds the name
// already (a file made meanwhile, a link, even one to a missing file, a
// FIFO, a folder) is left alone and gives EEXIST. Returns 0 or the error
// number of the failure.
int createDefaultSunFile(const std::string& name) {
  std::string text;
  for (std::string_view line : defaultSunLines) (text += line) += '\n';
  int descriptor = -1;
  if (int error = openRegularFile(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, descriptor, 0666))
    return error;
  int error = writeAll(descriptor, text);
  if (::close(descriptor) != 0 && error == 0) error = lastSystemError();
  if (error != 0) std::remove(name.c_str());  // leave no half-written file to be found next time
  return error;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Moves past the digits from position; returns how many there were.
std::size_t skipDigits(std::string_view text, std::size_t& position) {
  std::size_t start = position;
  while (position < text.size() && isDigit(text[position])) ++position;
  return position - start;
}

void skipSign(std::string_view text, std::size_t& position) {
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) ++position;
}

// Whether text, from position to its end, is exactly one decimal number.
bool isWholeNumber(std::string_view text, std::size_t position) {
  skipSign(text, position);
  std::size_t digits = skipDigits(text, position);
  if (position < text.size() && text[position] == '.') {
    ++position;
    digits += skipDigits(text, position);
  }
  if (digits == 0) return false;
  if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
    ++position;
    skipSign(text, position);
    if (skipDigits(text, position) == 0) return false;
  }
  return position == text.size();
}

}  // namespace

double readParameterNumber(std::string_view line) {
  std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos || !isWholeNumber(line, start)) return 0;
  std::string number(line.substr(start));
  double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

double dmsToDegrees(double v) {
  double sign = 1;
  if (v < 0) {
    sign = -1;
    v = -v;
  }
  // The small addition keeps 40.45 from coming out as 40.4499999...; it
  // stays in the seconds (half a second of arc).
  double x = v + 0.00005;
  double degrees = std::trunc(x);
  double f = (x - degrees) * 100;
  double minutes = std::trunc(f);
  double seconds = (f - minutes) * 100;
  return sign * (minutes / 60 + degrees + seconds / 3600);
}

void loadSunParameters() {
  sunFilePath = findDataFile(sunFileName, searchPath);
  if (!sunFilePath.empty()) return;
  // In the current directory, or in the user's folder when that cannot
  // be written; the message then says where.
  const NewFilePlace place = placeForNewFile(sunFileName);
  clrScr();
  writeMessage(std::string("Can't find the Sunset Parameter file OZEK.SUN. Creating default file") +
               (place.userFolderNamed.empty() ? "." : " in " + place.userFolderNamed + "."));
  strikeAnyKey();
  const std::string created = place.path.empty() ? std::string(sunFileName) : place.path;
  int error = prepareNewFile(place);
  if (error == 0) error = createDefaultSunFile(created);
  sunFilePath = findDataFile(sunFileName, searchPath);  // also one made meanwhile elsewhere
  if (!sunFilePath.empty()) return;
  if (error != 0) stopOnFileError(created, error);
  sunFilePath = created;
}

int readSunParameters() {
  BoundedLineReader file;  // the place and zone names keep up to 255 characters
  file.lineLimit = sunLineLimit;
  if (int error = openBoundedLines(file, sunFilePath)) return error;
  std::string lines[6];
  for (std::string& line : lines)
    if (!readBoundedLine(file, line)) break;  // missing lines read as empty
  SunSettings settings;
  std::string line;
  for (int count = 0; count < settingLineLimit && readBoundedLine(file, line); ++count)
    settings = withSettingLine(std::move(settings), line);
  if (file.error != 0) return file.error;
  SunParameters.placeName = lines[0];
  SunParameters.latitude = dmsToDegrees(readParameterNumber(lines[1])) * radiansPerDegree;
  SunParameters.longitude = dmsToDegrees(readParameterNumber(lines[2])) * radiansPerDegree;
  SunParameters.zoneOffset = readParameterNumber(lines[3]) * radiansPerHour;
  SunParameters.zoneName = lines[4];
  SunParameters.timeZone = withoutSurroundingBlanks(lines[5]);
  SunParameters.settings = std::move(settings);
  return 0;
}
