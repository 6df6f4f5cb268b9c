#pragma once
// The day whose Jewish date is under way at this moment at the place of
// ozek.sun: today's by the place's clock, or tomorrow's once today's
// sunset there has passed (the Jewish day begins at nightfall's start,
// sunset).
#include <cstdint>
#include <string>

#include "core/calendar_core.h"

struct EveningNow {
  core::DayNumber day = 0;  // the civil day whose Jewish date it is; valid when error is empty
  std::string error;        // why there is no answer: no ozek.sun, a line of it that cannot be meant
};

// universalSeconds: the moment, in seconds since 1970 (universal time).
// Returns: the day for that moment at the place of the ozek.sun found in
// the current folder, the user's folder or along PATH.
EveningNow eveningNow(std::int64_t universalSeconds);
