#pragma once
// The text of the wrong-steps list shown while the evaluation picture is held down.
#include <string>
#include <vector>

namespace shell {

// Entries of ErrorLog the list shows; later ones are left out.
inline constexpr int kWrongStepsShown = 10;

// The heading, an empty line, then " 1. " and the message of each of the first ten entries of
// ErrorLog, one line each.
std::vector<std::string> WrongStepsLines();

}  // namespace shell
