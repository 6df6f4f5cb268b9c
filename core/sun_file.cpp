// Reading the lines of ozek.sun into a place, checking the numbers that
// cannot be meant, and writing a place back in the file's form.
#include "core/sun_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace core {

namespace {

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

// Whether text is digits with an optional point and fraction, nothing else.
bool isUnsignedDecimal(std::string_view text) {
  std::size_t position = 0;
  std::size_t digits = skipDigits(text, position);
  if (position < text.size() && text[position] == '.') {
    ++position;
    digits += skipDigits(text, position);
  }
  return digits > 0 && position == text.size();
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The two ends of a coordinate line: the letter and word of its positive
// and negative sides in the file's own signs (west positive on line 3).
struct Axis {
  int line;
  std::string_view what;  // "latitude", "longitude"
  double most;            // degrees
  char positiveLetter, negativeLetter;
  std::string_view positiveWord, negativeWord;  // after "40 degrees 42 minutes"
};

constexpr Axis latitudeAxis{2, "latitude", 90, 'N', 'S', "", " south"};
constexpr Axis longitudeAxis{3, "longitude", 180, 'W', 'E', " west", " east"};

// A coordinate line read: decimal degrees in the file's signs.
struct Coordinate {
  double degrees = 0;
  std::string text;    // the line without the blanks around it
  bool lettered = false;
  std::optional<std::string> problem;
};

std::string lineLabel(int line) {
  return std::string(sunFileName) + " line " + std::to_string(line) + ": ";
}

std::string twoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// "write 40.42 for 40 degrees 42 minutes, or 40.7128N": the number as
// its writer most likely meant it, decimal degrees, in both forms.
std::string correctionOf(const Axis& axis, std::string_view text, double value) {
  const bool negative = value < 0;
  const double decimal = std::fabs(value);
  const int degrees = static_cast<int>(decimal);
  const int minutes = static_cast<int>((decimal - degrees) * 60);
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  return "write " + std::string(negative ? "-" : "") + std::to_string(degrees) + "." + twoDigits(minutes) +
         " for " + std::to_string(degrees) + " degrees " + std::to_string(minutes) + " minutes" +
         std::string(negative ? axis.negativeWord : axis.positiveWord) + ", or " + std::string(digits) +
         (negative ? axis.negativeLetter : axis.positiveLetter);
}

// Whether the minutes or seconds of a degrees.minutes number are 60 or
// more. The conversion's half second of arc is taken off the seconds
// again, so 40.4559 (59 seconds) passes and 74.0060 does not.
bool hasImpossibleMinutes(double value) {
  const double x = std::fabs(value) + 0.00005;
  const double f = (x - std::trunc(x)) * 100;
  const double minutes = std::trunc(f);
  const double seconds = (f - minutes) * 100 - 0.5;
  return minutes >= 60 || seconds >= 60 - 1e-6;
}

Coordinate readCoordinate(const Axis& axis, std::string_view line) {
  Coordinate coordinate;
  coordinate.text = withoutSurroundingBlanks(line);
  const std::string& text = coordinate.text;
  const std::string label = lineLabel(axis.line);
  if (!text.empty() && !isDigit(text.back()) && text.back() != '.') {
    // 40.7128N, 74.0060 W: decimal degrees and the side they lie on.
    const char letter = upper(text.back());
    const std::string number = withoutSurroundingBlanks(std::string_view(text).substr(0, text.size() - 1));
    if (!isUnsignedDecimal(number)) return coordinate;  // not a number: reads as 0
    coordinate.lettered = true;
    if (letter != axis.positiveLetter && letter != axis.negativeLetter) {
      coordinate.problem = label + text + ": a " + std::string(axis.what) + " ends in " + axis.positiveLetter +
                           " or " + axis.negativeLetter;
      return coordinate;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    coordinate.degrees = letter == axis.positiveLetter ? value : -value;
  } else {
    const double value = readParameterNumber(line);
    coordinate.degrees = dmsToDegrees(value);
    if (std::fabs(coordinate.degrees) <= axis.most && hasImpossibleMinutes(value))
      coordinate.problem = label + text + " is not degrees.minutes: " + correctionOf(axis, text, value);
  }
  if (std::fabs(coordinate.degrees) > axis.most) {
    const std::string most = std::to_string(static_cast<int>(axis.most));
    coordinate.problem = label + text + " is not a " + std::string(axis.what) + ": it goes from -" + most +
                         " to " + most + " degrees";
  }
  return coordinate;
}

// The most hours a clock is set from Greenwich (the Line Islands, 14).
constexpr double mostZoneHours = 14;

// Hours from a to b brought into -12 up to 12, across the date line.
double hoursApart(double a, double b) {
  double hours = std::fmod(b - a, 24.0);
  if (hours > 12) hours -= 24;
  if (hours < -12) hours += 24;
  return hours;
}

// A longitude (west positive) on the other side of Greenwich from its
// zone (hours behind Greenwich) and more than three hours' worth from it
// (across the date line, the nearer way round): most likely written east
// positive, as maps do. Western China keeps Beijing's clock less than
// three hours' worth away, the farthest any town is from its own zone.
bool isOnTheWrongSide(double westDegrees, double zoneHours) {
  constexpr double mostHoursFromZone = 3;
  const double hours = westDegrees / 15;
  const bool otherSide = (hours < 0 && zoneHours > 0) || (hours > 0 && zoneHours < 0);
  return otherSide && std::fabs(hoursApart(zoneHours, hours)) > mostHoursFromZone;
}

std::string wrongSideMessage(const Coordinate& longitude) {
  const bool east = longitude.degrees < 0;
  std::string message = lineLabel(longitudeAxis.line) + longitude.text + " is " + (east ? "east" : "west") +
                        " of Greenwich, but the zone on line 4 is " + (east ? "west" : "east") + " of it";
  if (longitude.lettered) return message;
  std::string_view digits = longitude.text;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  return message + ": west is positive here, so write " + (east ? "" : "-") + std::string(digits);
}

std::optional<std::string> zoneProblem(std::string_view line, double hours) {
  if (std::fabs(hours) <= mostZoneHours) return std::nullopt;
  return lineLabel(4) + withoutSurroundingBlanks(line) + " is not a zone: it goes from -14 to 14 hours";
}

// The first problem among the lines, in the order a reader meets them;
// the side of the longitude is judged once both it and the zone are sound.
std::optional<std::string> firstProblem(const Coordinate& latitude, const Coordinate& longitude,
                                        std::string_view zoneLine, double zoneHours) {
  if (latitude.problem) return latitude.problem;
  const std::optional<std::string> zone = zoneProblem(zoneLine, zoneHours);
  const bool longitudeInRange = std::fabs(longitude.degrees) <= longitudeAxis.most;
  if (longitudeInRange && !zone && isOnTheWrongSide(longitude.degrees, zoneHours))
    return wrongSideMessage(longitude);
  if (longitude.problem) return longitude.problem;
  return zone;
}

std::string shortestNumber(double value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string("0");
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

SunFileReading sunFileOf(const std::vector<std::string>& lines) {
  auto lineAt = [&](std::size_t index) -> std::string_view {
    return index < lines.size() ? std::string_view(lines[index]) : std::string_view();
  };
  const Coordinate latitude = readCoordinate(latitudeAxis, lineAt(1));
  const Coordinate longitude = readCoordinate(longitudeAxis, lineAt(2));
  const double zoneHours = readParameterNumber(lineAt(3));

  SunFileReading reading;
  Place& place = reading.place;
  place.name = std::string(lineAt(0));
  place.latitude = latitude.degrees;
  place.longitude = -longitude.degrees;
  place.standardOffset = -zoneHours;
  place.zoneAbbreviation = std::string(lineAt(4));
  place.zone = withoutSurroundingBlanks(lineAt(5));
  const std::size_t settingsEnd = std::min(lines.size(), sunFileLines);
  for (std::size_t index = 6; index < settingsEnd; ++index) {
    place.settings = withSettingLine(std::move(place.settings), lines[index]);
    reading.settingLines.push_back(lines[index]);
  }
  reading.problem = firstProblem(latitude, longitude, lineAt(3), zoneHours);
  return reading;
}

std::string degreesMinutesText(double degrees) {
  long seconds = std::lround(std::fabs(degrees) * 3600);
  const bool negative = degrees < 0 && seconds != 0;
  const long whole = seconds / 3600;
  const long minutes = seconds / 60 % 60;
  seconds %= 60;
  char text[40];
  if (seconds == 0)
    std::snprintf(text, sizeof text, "%s%ld.%02ld", negative ? "-" : "", whole, minutes);
  else
    std::snprintf(text, sizeof text, "%s%ld.%02ld%02ld", negative ? "-" : "", whole, minutes, seconds);
  return text;
}

std::string sunFileText(const Place& place, const std::vector<std::string>& settingLines) {
  // The file counts west and hours behind Greenwich as positive; 0 is
  // written without a sign.
  const double westDegrees = place.longitude == 0 ? 0 : -place.longitude;
  const double hoursBehind = place.standardOffset == 0 ? 0 : -place.standardOffset;
  std::string text;
  for (const std::string& line :
       {place.name, degreesMinutesText(place.latitude), degreesMinutesText(westDegrees),
        shortestNumber(hoursBehind), place.zoneAbbreviation, place.zone})
    (text += line) += '\n';
  for (const std::string& line : settingLines) (text += line) += '\n';
  return text;
}

std::string defaultSunFileText() { return "New York\n40.45\n73.59\n5\nEST\n"; }

}  // namespace core
