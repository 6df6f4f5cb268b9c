#pragma once
// "ozek --set-place NAME": the user's sunset file rewritten for a town of
// the list of places, without the terminal.
#include <span>
#include <string>
#include <string_view>

#include "readings/sun_file_saving.h"  // sunFileToSet: the file it writes

// Returns: whether the program's parameters ask to set the place (one of
// them is --set-place).
bool asksToSetPlace(std::span<const std::string_view> parameters);

// Runs the command: writes the file (the town's five lines in the file's
// own form, its zone line, and the setting lines of the file it
// replaces), by a temporary file renamed into place, and says on
// standard output what it wrote and where; status 0. A name of no place,
// or a file that cannot be written, one line on standard error and
// status 1, the old file as it was. The name taken when others share it
// is said on standard error.
int runSetPlaceCommand(std::span<const std::string_view> parameters);
