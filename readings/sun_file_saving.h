#pragma once
// Writing a place into the user's sunset file, as the place chooser of
// the month calendar does: the place's lines in the file's own form, its
// zone line, and the setting lines of the file it replaces.
#include <string>

#include "core/place.h"

// Returns: the ozek.sun a chosen place is written to: the one ozek reads
// when it is in the current folder or the user's folder, else the user's
// folder's (a file along PATH or installed with the program belongs to no
// one user); empty when there is no user's folder.
std::string sunFileToSet();

// Writes place to path by a temporary file renamed into place (the
// user's folder made when it is missing), keeping the candle-lighting and
// Havdalah lines of the file it replaces.
// Returns: 0, or the error number; the old file is then as it was.
int saveSunFile(const std::string& path, const core::Place& place);
