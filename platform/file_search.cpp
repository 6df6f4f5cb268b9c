// Finding a data file by name in any letter case: the current directory,
// the user's folder, the search path, the program's own directory and the
// install's data directories; and the place for a new file.
#include "platform/file_search.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <string>
#include <vector>

#ifndef OZEK_DATA_DIR
// Stands in when the build defines no folder of its own; installFolders puts whichever value holds
// at the end of its list.
#define OZEK_DATA_DIR "/usr/local/share/ozek"
#endif

std::string searchPath;

void fillSearchPath() {
  constexpr std::size_t searchPathLimit = 79;
  const char* path = std::getenv("PATH");
  searchPath = path == nullptr ? std::string() : std::string(path).substr(0, searchPathLimit);
}

namespace {

constexpr char PathSeparator = ':';

// stat follows links, so a link to a regular file counts, while a folder, a device or a dangling
// link does not.
bool isRegularFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Folds only A to Z, whatever the locale; bytes above 127 must match exactly.
char lowerCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerCase(a[i]) != lowerCase(b[i])) return false;
  return true;
}

// An empty folder means the current directory and leaves the name bare, which placeForNewFile
// relies on to tell the two places apart.
std::string pathIn(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The name as it is spelt on disk in any letter case other than its
// own, or "" when the folder's listing has no regular file of that name.
// Among several spellings the first in byte order, so the answer does not
// depend on the folder's order.
std::string otherSpellingOnDisk(const std::string& folder, std::string_view name) {
  DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
  if (listing == nullptr) return "";
  std::string best;
  while (dirent* entry = readdir(listing)) {
    std::string found = entry->d_name;
    if (found == name || !sameIgnoringCase(found, name) || !isRegularFile(pathIn(folder, found))) continue;
    if (best.empty() || found < best) best = found;
  }
  closedir(listing);
  return best;
}

// Empty entries are dropped: "/a::/b:" gives just /a and /b. The parameter hides the global
// searchPath, so it is the caller's list that is split.
std::vector<std::string> pathFolders(std::string_view searchPath) {
  std::vector<std::string> folders;
  std::size_t start = 0;
  while (start <= searchPath.size()) {
    std::size_t end = searchPath.find(PathSeparator, start);
    if (end == std::string_view::npos) end = searchPath.size();
    if (end > start) folders.emplace_back(searchPath.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

std::string runningProgramPath() {
  char target[4096];
  ssize_t length = readlink("/proc/self/exe", target, sizeof target - 1);
  return length <= 0 ? "" : std::string(target, static_cast<std::size_t>(length));
}

// The folder of a program's path: "/" for a program at the root.
std::string folderOfProgram(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? "" : std::string(path.substr(0, slash == 0 ? 1 : slash));
}

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  const passwd* user = getpwuid(getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

// Makes the folder and any missing folders above it, each 0700.
bool makeFolders(const std::string& folder) {
  errno = 0;
  // The search starts at 1 so that the leading slash of a full path is not taken for a folder with
  // an empty name. "/a/b/c" makes /a, then /a/b, then /a/b/c, the last when no slash is left and
  // substr takes the whole string.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat status {};
  return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::vector<std::string> installFolders() { return installFoldersOf(runningProgramPath()); }

}  // namespace

std::vector<std::string> installFoldersOf(std::string_view programPath) {
  std::vector<std::string> folders;
  if (std::string ownFolder = folderOfProgram(programPath); !ownFolder.empty()) {
    // The program's path is canonical (the kernel's), so the folder above
    // its own is its parent: the path shown stays canonical too.
    folders.push_back(ownFolder);
    folders.push_back(pathIn(folderOfProgram(ownFolder), "share/ozek"));
  }
  folders.emplace_back(installedDataFolder());
  return folders;
}

std::string_view installedDataFolder() { return OZEK_DATA_DIR; }

std::string installedFilePath(std::string_view name) {
  const std::string file(name);
  for (const std::string& folder : installFolders()) {
    const std::string candidate = pathIn(folder, file);
    if (isRegularFile(candidate)) return fullPathOf(candidate);
  }
  return pathIn(std::string(installedDataFolder()), file);
}

std::string installedManualPath() { return installedFilePath("ozek.txt"); }

std::string userFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && *config == '/') return pathIn(config, "ozek");
  std::string home = homeFolder();
  return home.empty() ? "" : pathIn(home, ".config/ozek");
}

// Only names the place: no file or folder is made here, and prepareNewFile must run before a file
// in the user's folder is created.
std::string newFilePath(std::string_view name) {
  if (access(".", W_OK) == 0) return std::string(name);
  std::string folder = userFolder();
  return folder.empty() ? "" : pathIn(folder, std::string(name));
}

int makeFolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  // A bare name goes in the current directory and a path such as "/x" in the root, so neither has
  // a folder to make.
  if (slash == std::string::npos || slash == 0) return 0;
  return makeFolders(path.substr(0, slash)) ? 0 : (errno != 0 ? errno : ENOTDIR);
}

NewFilePlace placeForNewFile(std::string_view name) {
  const std::string folder = userFolder();
  if (folder.empty()) return {std::string(name), ""};
  NewFilePlace place{pathIn(folder, std::string(name)), ""};
  place.userFolderNamed = fullFolderOf(place.path);
  return place;
}

int prepareNewFile(const NewFilePlace& place) {
  return place.path.empty() ? EACCES : makeFolderOf(place.path);
}

// realpath fails when any part of the path is missing, and the argument then comes back unchanged,
// even if it is relative.
std::string fullPathOf(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

std::string fullFolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return fullPathOf(slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash));
}

std::string findDataFile(std::string_view name, std::string_view searchPath, SearchScope scope) {
  if (name.empty() || name.find('/') != std::string_view::npos) return "";
  struct Place {
    std::string folder;
    bool anySpelling;  // not an install folder: the name in any letter case
  };
  std::vector<Place> places{{"", true}};  // the current directory first
  if (std::string user = userFolder(); !user.empty()) places.push_back({std::move(user), true});
  const auto addInstallFolders = [&places] {
    for (std::string& folder : installFolders()) places.push_back({std::move(folder), false});
  };
  if (scope == SearchScope::InstallFoldersBeforePath) addInstallFolders();
  for (std::string& folder : pathFolders(searchPath)) places.push_back({std::move(folder), true});
  if (scope == SearchScope::WithInstallFolders) addInstallFolders();

  const std::string exact(name);
  std::size_t exactAt = 0;
  while (exactAt < places.size() && !isRegularFile(pathIn(places[exactAt].folder, exact))) ++exactAt;
  for (std::size_t i = 0; i < exactAt; ++i) {
    if (!places[i].anySpelling) continue;
    if (std::string found = otherSpellingOnDisk(places[i].folder, name); !found.empty())
      return pathIn(places[i].folder, found);
  }
  return exactAt < places.size() ? pathIn(places[exactAt].folder, exact) : "";
}
