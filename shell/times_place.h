#pragma once
// The place whose times "ozek --day" and "ozek --list --times" give: that
// of ozek.sun, found as ozek finds it (but never created).
#include <optional>
#include <string_view>

#include "core/place.h"

// Returns: the place, or nothing when ozek.sun is missing, cannot be read,
// holds a line that cannot be meant or names a zone the database does
// not know, having said why on standard error ("ozek: ozek.sun: not
// found ...; no times of the day").
std::optional<core::Place> placeForTimes();

// The place of --place NAME: the best match for the name in the list of
// places, with the candle-lighting and Havdalah settings of ozek.sun
// when there is one. The town taken is said on standard error when others
// share the name. Returns: nothing when no town has that name, having
// said so on standard error (the command then ends with status 1).
std::optional<core::Place> placeNamedForTimes(std::string_view name);
