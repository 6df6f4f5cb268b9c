// Reading ozek.sun through the bounded line reader.
#include "readings/sun_parameters.h"

#include <utility>
#include <vector>

#include "platform/bounded_lines.h"

SunFileRead readSunFile(const std::string& path) {
  BoundedLineReader file;  // the place and zone names keep up to 255 characters
  file.lineLimit = sunLineLimit;
  if (int error = openBoundedLines(file, path)) return {error, {}};
  std::vector<std::string> lines;
  std::string line;
  while (lines.size() < 6 + core::settingLineLimit && readBoundedLine(file, line)) lines.push_back(line);
  if (file.error != 0) return {file.error, {}};
  return {0, core::sunFileOf(lines)};
}
