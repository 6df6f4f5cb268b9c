#pragma once
// The weekly portion of a Sabbath by name, for lists of the year's days.
#include <optional>
#include <string>

#include "core/calendar_core.h"

// Preconditions: sabbath is a Saturday of a year from 2 to 32765.
// Returns: the portion or the two joined portions read that Sabbath,
// "Parashat Bereshit", "Parashat Va-Yakhel and Pekudei"; nothing on a
// Sabbath that reads a festival's reading instead.
std::optional<std::string> weeklyPortionName(const core::JewishDate& sabbath, bool israel);
