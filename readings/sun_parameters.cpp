// The sunset parameter file ozek.sun: finding or creating it at start-up,
// and reading its five lines whenever a sunset is shown.
#include "readings/sun_parameters.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/console.h"
#include "platform/file_error.h"
#include "platform/file_search.h"
#include "platform/write_all.h"
#include "textui/toolkit.h"

SunParametersRecord SunParameters;
std::string sunFilePath;

namespace {

constexpr std::string_view sunFileName = "ozek.sun";

// The place used when there is no file: New York, 40 degrees 45 minutes
// north, 73 degrees 59 minutes west, five hours behind Greenwich.
constexpr std::string_view defaultSunLines[] = {"New York", "40.45", "73.59", "5", "EST"};

constexpr std::size_t parameterTextCapacity = 255;  // the place and zone names

constexpr double radiansPerDegree = 0.0174533;
constexpr double radiansPerHour = 0.261799;  // 15 degrees

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Writes the default file; returns 0 or the error number of the failure.
int createDefaultSunFile(const std::string& name) {
  std::string text;
  for (std::string_view line : defaultSunLines) (text += line) += '\n';
  const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) return lastSystemError();
  int error = writeAll(descriptor, text);
  if (::close(descriptor) != 0 && error == 0) error = lastSystemError();
  if (error != 0) std::remove(name.c_str());  // leave no half-written file to be found next time
  return error;
}

// One line without its line end ("\r\n" or "\n"); false at the end of the
// file or on a read error (told apart with ferror).
bool readTextLine(std::FILE* file, std::string& line) {
  line.clear();
  int c;
  while ((c = std::fgetc(file)) != EOF && c != '\n') line += static_cast<char>(c);
  if (c == EOF && line.empty()) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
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
  const std::string newPath = newFilePath(sunFileName);
  const bool inUserFolder = newPath.find('/') != std::string::npos;
  clrScr();
  writeText("Can't find the Sunset Parameter file OZEK.SUN. Creating default file");
  writeText(inUserFolder ? " in " + fullFolderOf(newPath) + "." : ".");
  strikeAnyKey();
  const std::string created = newPath.empty() ? std::string(sunFileName) : newPath;
  int error = newPath.empty() ? EACCES : makeFolderOf(created);
  if (error == 0) error = createDefaultSunFile(created);
  if (error != 0) stopOnFileError(created, error);
  sunFilePath = findDataFile(sunFileName, searchPath);
  if (sunFilePath.empty()) sunFilePath = created;
}

int readSunParameters() {
  errno = 0;
  FileHandle file(std::fopen(sunFilePath.c_str(), "r"));
  if (!file) return errno != 0 ? errno : ENOENT;
  std::string lines[5];
  for (std::string& line : lines)
    if (!readTextLine(file.get(), line)) break;  // missing lines read as empty
  if (std::ferror(file.get())) return lastSystemError();
  SunParameters.placeName = lines[0].substr(0, parameterTextCapacity);
  SunParameters.latitude = dmsToDegrees(readParameterNumber(lines[1])) * radiansPerDegree;
  SunParameters.longitude = dmsToDegrees(readParameterNumber(lines[2])) * radiansPerDegree;
  SunParameters.zoneOffset = readParameterNumber(lines[3]) * radiansPerHour;
  SunParameters.zoneName = lines[4].substr(0, parameterTextCapacity);
  return 0;
}
