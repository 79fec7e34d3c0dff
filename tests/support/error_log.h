#pragma once
// What the exercise screens charged, read from the error log.
#include <string>
#include <vector>

namespace test_support {

// The codes of the logged errors, in order.
std::vector<int> LoggedCodes();

// The logged codes and messages, one a line, for failure messages.
std::string LoggedErrors();

// The example was charged exactly these codes, in order, and these penalty points.
void ExpectCharged(const std::vector<int>& codes, int points);

}  // namespace test_support
