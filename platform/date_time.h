#pragma once
#include <string>

namespace platform {

struct LocalDateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

LocalDateTime Now();
// The day and month without leading zeros: "4.2.2026"; the time as "08:05".
std::string FormatDate(const LocalDateTime& t);
std::string FormatTime(const LocalDateTime& t);

}  // namespace platform
