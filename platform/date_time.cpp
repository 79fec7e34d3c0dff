/*
 * Reads the local clock into a LocalDateTime and turns its date and time into short display text.
 */
#include "platform/date_time.h"

#include <ctime>

#include "platform/numeric.h"

namespace platform {

LocalDateTime Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (::localtime_r(&now, &local) == nullptr) return {};
  // std::tm counts years from 1900 and months from 0, so tm_year 126 and tm_mon 1 give 2026 and 2.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string FormatDate(const LocalDateTime& t) {
  return std::to_string(t.day) + "." + std::to_string(t.month) + "." + std::to_string(t.year);
}

std::string FormatTime(const LocalDateTime& t) {
  return Format00(t.hour) + ":" + Format00(t.minute);
}

}  // namespace platform
