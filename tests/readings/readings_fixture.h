#pragma once
// Shared by the readings tests: the Jewish date of a Gregorian date, the
// way menu item 4 hands it to the readings.
#include <cstdint>

#include "core/calendar_core.h"

inline core::JewishDate jewishDateOfDay(std::int16_t year, std::int16_t month, std::int16_t day) {
  return core::jewishDateOf(core::dayNumberOf(core::GregorianDate{year, month, day}));
}
