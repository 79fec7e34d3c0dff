/*
 * Parses two-digit task codes and turns element indices by whole vertices. The turn count that
 * TurnElements expects is what TaskCode::Turn derives from the number.
 */
#include "quadrilaterals/common/task_codes.h"

#include <cctype>

namespace quadrilaterals {

std::optional<TaskCode> ParseTaskCode(const std::string& code) {
  if (code.size() != 2 || !std::isdigit(static_cast<unsigned char>(code[0])) ||
      !std::isdigit(static_cast<unsigned char>(code[1]))) {
    return std::nullopt;
  }
  const int number = (code[0] - '0') * 10 + (code[1] - '0');
  // Two digits outside 1 to 32, such as "00" or "33", are refused.
  if (number < 1 || number > 32) return std::nullopt;
  return TaskCode{number};
}

std::vector<int> TurnElements(std::vector<int> elements, int turns) {
  for (int t = 0; t < turns; ++t) {
    for (int& e : elements) {
      // One turn maps 3 (d) to 0 (a), swaps 4 (e) and 5 (f), and maps 9 (delta) to 6 (alpha).
      if (e < 4) {
        e = (e + 1) % 4;
      } else if (e < 6) {
        e = e == 4 ? 5 : 4;
      } else {
        e = 6 + (e - 6 + 1) % 4;
      }
    }
  }
  return elements;
}

}  // namespace quadrilaterals
