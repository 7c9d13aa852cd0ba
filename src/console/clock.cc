/*
 * Asks the C library for the local date afresh on each call.
 */
#include "console/clock.h"

#include <ctime>

SystemDate SystemClock::GetSystemDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: 92 and 4 become 1992 and 5.
  return SystemDate{static_cast<std::uint16_t>(local.tm_year + 1900),
                    static_cast<std::uint16_t>(local.tm_mon + 1),
                    static_cast<std::uint16_t>(local.tm_mday),
                    static_cast<std::uint16_t>(local.tm_wday)};
}
