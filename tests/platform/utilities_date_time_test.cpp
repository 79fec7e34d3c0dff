/*
 * Checks that FormatDate writes day.month.year without leading zeros, that FormatTime writes
 * two-digit hours and minutes and drops the seconds, and that Now returns a year, month, day, hour
 * and minute within calendar ranges.
 */
#include <gtest/gtest.h>

#include "platform/date_time.h"

namespace platform {
namespace {

TEST(DateTime, FormatsLikeTheResultsLog) {
  const struct {
    LocalDateTime t;
    const char* date;
    const char* time;
  } cases[] = {
      {{2026, 2, 4, 8, 5, 9}, "4.2.2026", "08:05"},
      {{2025, 12, 31, 23, 59, 59}, "31.12.2025", "23:59"},
      {{2026, 1, 1, 0, 0, 0}, "1.1.2026", "00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatDate(c.t), c.date);
    EXPECT_EQ(FormatTime(c.t), c.time);
  }
}

TEST(DateTime, NowIsAValidLocalTime) {
  const LocalDateTime now = Now();
  EXPECT_GE(now.year, 2024);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);
  EXPECT_LE(now.hour, 23);
  EXPECT_LE(now.minute, 59);
}

}  // namespace
}  // namespace platform
