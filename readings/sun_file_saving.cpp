#include "readings/sun_file_saving.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "core/sun_file.h"
#include "platform/file_replacement.h"
#include "platform/file_search.h"
#include "platform/write_all.h"
#include "readings/sabbath_times.h"
#include "readings/sun_parameters.h"

namespace {

// The lines after the sixth of the file being replaced; none when there
// is no file. A candle-lighting line that gives the custom of the town
// the file was for goes with that town: it is not kept.
std::vector<std::string> keptSettingLines(const std::string& path) {
  if (::access(path.c_str(), F_OK) != 0) return {};
  const core::SunFileReading old = readSunFile(path).reading;
  std::vector<std::string> lines = old.settingLines;
  if (const std::optional<double> custom = townCandleMinutes(old.place))
    std::erase_if(lines, [&](const std::string& line) { return core::withSettingLine({}, line).candleMinutes == custom; });
  return lines;
}

bool isCandleWord(std::string_view word) {
  constexpr std::string_view candle = "candle-lighting";
  return word.size() == candle.size() && std::equal(word.begin(), word.end(), candle.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

// Whether one of the lines is a candle-lighting line, good or not.
bool setsCandleLighting(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const core::SunSettings one = core::withSettingLine({}, line);
    if (one.candleMinutes || (one.problem && isCandleWord(one.problem->word))) return true;
  }
  return false;
}

}  // namespace

std::string sunFileToSet() {
  const std::string user = userFolder();
  const std::string found = findDataFile(core::sunFileName, searchPath);
  if (!found.empty() && found.find('/') == std::string::npos) return found;  // in the current folder
  if (!user.empty() && !found.empty() && found.starts_with(user + "/")) return found;
  return user.empty() ? std::string() : user + "/" + std::string(core::sunFileName);
}

std::string sunFileTextFor(const std::string& path, const core::Place& place) {
  std::vector<std::string> lines = keptSettingLines(path);
  // A town with a custom of its own gets it written, so that the file
  // says when its candles are lit.
  if (const std::optional<double> minutes = townCandleMinutes(place); minutes && !setsCandleLighting(lines))
    lines.push_back("candle-lighting " + std::to_string(static_cast<int>(*minutes)) + " minutes");
  return core::sunFileText(place, lines);
}

int writeSunFile(const std::string& path, const std::string& text) {
  if (int error = makeFolderOf(path)) return error;
  FileReplacement replacement;
  if (int error = beginReplacement(replacement, path)) return error;
  if (int error = writeAll(replacement.descriptor, text)) {
    abandonReplacement(replacement);
    return error;
  }
  return finishReplacement(replacement);
}
