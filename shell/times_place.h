#pragma once
// The place whose times "ozek --day" and "ozek --list --times" give: that
// of ozek.sun, found as ozek finds it (but never created).
#include <optional>

#include "core/place.h"

// Returns: the place, or nothing when ozek.sun is missing, cannot be read,
// holds a line that cannot be meant or names a zone the database does
// not know, having said why on standard error ("ozek: ozek.sun: not
// found ...; no times of the day").
std::optional<core::Place> placeForTimes();
