#include "platform/system_date.h"

#include <algorithm>
#include <ctime>
#include <limits>

SystemDate readSystemDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // A clock far in the future (or the past) gives the nearest year that
  // 16 bits hold, never a wrapped one: it stays outside every supported
  // range.
  using Year = std::numeric_limits<std::int16_t>;
  const long year = std::clamp(static_cast<long>(local.tm_year) + 1900, long{Year::min()},
                               long{Year::max()});
  return SystemDate{static_cast<std::int16_t>(year), static_cast<std::int16_t>(local.tm_mon + 1),
                    static_cast<std::int16_t>(local.tm_mday)};
}
