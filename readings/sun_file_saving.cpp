#include "readings/sun_file_saving.h"

#include <unistd.h>

#include <vector>

#include "core/sun_file.h"
#include "platform/file_replacement.h"
#include "platform/file_search.h"
#include "platform/write_all.h"
#include "readings/sun_parameters.h"

namespace {

// The lines after the sixth of the file being replaced; none when there
// is no file.
std::vector<std::string> keptSettingLines(const std::string& path) {
  if (::access(path.c_str(), F_OK) != 0) return {};
  return readSunFile(path).reading.settingLines;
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
  return core::sunFileText(place, keptSettingLines(path));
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
