/*
 * Gathers the error log's entries, 1 to ErrorCount, as numeric codes and as text lines, and checks
 * the codes and penalty points a test expects, with the text in the failure message.
 */
#include "tests/support/error_log.h"

#include <gtest/gtest.h>

#include "shell/state.h"

namespace test_support {

std::vector<int> LoggedCodes() {
  std::vector<int> codes;
  for (int i = 1; i <= shell::ErrorCount; ++i) {
    // Each stored code is text; std::stoi throws when one does not begin with a number.
    codes.push_back(std::stoi(shell::ErrorLog[static_cast<std::size_t>(i)].Code));
  }
  return codes;
}

std::string LoggedErrors() {
  std::string text;
  for (int i = 1; i <= shell::ErrorCount; ++i) {
    const auto& e = shell::ErrorLog[static_cast<std::size_t>(i)];
    text += e.Code + " " + e.Message + "\n";
  }
  return text;
}

void ExpectCharged(const std::vector<int>& codes, int points) {
  EXPECT_EQ(LoggedCodes(), codes) << LoggedErrors();
  EXPECT_EQ(shell::PenaltyPoints, points);
}

}  // namespace test_support
