#pragma once
// Finding ozek.sun at start-up, or making the default one in the user's
// folder after telling the user where.
#include <string>

// Looks for ozek.sun in the current directory, the user's folder and
// along the search path; when there is none, says so (naming the folder
// it goes in), waits for a key and creates the default file there, as a
// new file only (a link of that name is never written through). A default
// file that cannot be made ends the program with status 1
// (stopOnFileError).
// Returns: the path of the file to read.
std::string findOrCreateSunFile();
