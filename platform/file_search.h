#pragma once
// Finding the data files (the manual, the sunset parameters, the notes).
#include <string>
#include <string_view>
#include <vector>

// The PATH value, cut to 79 characters, set at start-up.
extern std::string searchPath;
// searchPath from the PATH environment variable, cut to 79 characters.
void fillSearchPath();

// Where a file is looked for after the current directory and the user's
// folder: in searchPath, then beside the running program and in the
// install's share/ozek (the sunset parameters); in those install folders
// before searchPath (the manual, which belongs to the program installed);
// or in searchPath alone (the notes, which belong to a user and are never
// shared).
enum class SearchScope { WithInstallFolders, InstallFoldersBeforePath, UserFilesOnly };

// Looks for a file of that name (any letter case) in the current directory,
// then in the user's folder, then in each directory of searchPath
// (separated by ':') and the install folders in the order of the scope:
// the running program's directory, share/ozek beside it (<program
// folder>/../share/ozek) and the configured data directory. A directory
// never matches. The exact name is looked for in every folder first; a
// folder's listing is read (for the name in another letter case) only in
// the folders before the first that has the exact name, so a folder
// earlier in the order still wins with any spelling. The install folders
// hold the files as they were installed and are never listed: there only
// the exact name counts (the program's own folder may be /usr/bin).
// Returns the name to open (the bare name when found in the current
// directory), or an empty string.
std::string findDataFile(std::string_view name, std::string_view searchPath,
                         SearchScope scope = SearchScope::WithInstallFolders);

// The user's folder for the program's files: $XDG_CONFIG_HOME/ozek, or
// ~/.config/ozek when that variable is unset, empty or a relative path
// (which the XDG rules say to ignore).
std::string userFolder();

// Where a new file of that name is made: the bare name when the current
// directory can be written, else its path in the user's folder; empty
// when there is no user's folder.
std::string newFilePath(std::string_view name);
// Makes the folder a new file goes in, and any above it, with mode 0700
// when missing (nothing for a bare name). Returns 0 or the error number.
int makeFolderOf(const std::string& path);

// A new settings file's place (the sunset file, the notes), for the
// message that announces it and for making it: its path in the user's
// folder, never the folder the program was started from, and that folder
// in full. Only when there is no user's folder (no HOME), the bare name
// in the current directory, and no folder named.
struct NewFilePlace {
  std::string path;
  std::string userFolderNamed;
};
NewFilePlace placeForNewFile(std::string_view name);
// Makes the place's folder when missing; EACCES when there is no place.
// Returns 0 or the error number.
int prepareNewFile(const NewFilePlace& place);

// The path in full, its links resolved; the path itself when it names
// no file yet.
std::string fullPathOf(const std::string& path);
// The folder a path lies in, in full, for messages.
std::string fullFolderOf(const std::string& path);

// The folder the package installs its manual and data files in, e.g.
// /usr/local/share/ozek.
std::string_view installedDataFolder();
// The folders of the install for the program at programPath (the running
// program's path in full), in the order they are looked in: the program's
// own folder, share/ozek beside it, the installed data folder (last).
std::vector<std::string> installFoldersOf(std::string_view programPath);
// The manual that usage texts point to, in full: the first ozek.txt in the
// running program's directory, in share/ozek beside it or in the installed
// data folder; that last one's name when there is none.
std::string installedManualPath();
// The same for any file installed with the program (the places file).
std::string installedFilePath(std::string_view name);
