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

// Returns: the text of the file at path rewritten for place: the place's
// lines in the file's own form, its zone line, and the candle-lighting and
// Havdalah lines of the file there now (none when there is none).
std::string sunFileTextFor(const std::string& path, const core::Place& place);

// Writes text to path by a temporary file renamed into place, the folder
// made when it is missing.
// Returns: 0, or the error number; the old file is then as it was.
int writeSunFile(const std::string& path, const std::string& text);
