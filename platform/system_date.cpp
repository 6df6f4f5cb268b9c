#include "platform/system_date.h"

#include <ctime>
#include <limits>

namespace {

// A year that does not fit 16 bits is held at the nearest end, so that a
// range check refuses it instead of seeing a wrapped year.
std::int16_t heldYear(long year) {
  constexpr long highest = std::numeric_limits<std::int16_t>::max();
  constexpr long lowest = std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(year > highest ? highest : year < lowest ? lowest : year);
}

}  // namespace

SystemDate readSystemDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // A clock too far out for the calendar's years is beyond every year.
  if (localtime_r(&now, &local) == nullptr)
    return SystemDate{std::numeric_limits<std::int16_t>::max(), 1, 1};
  return SystemDate{heldYear(local.tm_year + 1900L),
                    static_cast<std::int16_t>(local.tm_mon + 1),
                    static_cast<std::int16_t>(local.tm_mday)};
}
