#pragma once
// Finding the data files (the manual, the sunset parameters, the notes).
#include <string>
#include <string_view>

// The PATH value, cut to 79 characters, set at start-up.
extern std::string searchPath;

// Looks for a file of that name (any letter case) in the current directory,
// then in each directory of searchPath (separated by ':'), then in the
// running program's directory and in the installed data directory. A
// directory never matches. Returns the name to open (the bare name when
// found in the current directory), or an empty string.
std::string findDataFile(std::string_view name, std::string_view searchPath);

// The folder the package installs its manual and data files in, e.g.
// /usr/local/share/ozek.
std::string_view installedDataFolder();
