#include "platform/system_date.h"

#include <ctime>

SystemDate readSystemDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return SystemDate{static_cast<std::int16_t>(local.tm_year + 1900),
                    static_cast<std::int16_t>(local.tm_mon + 1),
                    static_cast<std::int16_t>(local.tm_mday)};
}
