/*
 * Lists entries 1..ErrorCount of the shared ErrorLog, at most kWrongStepsShown of them; a count of
 * zero or below lists no entries.
 */
#include "shell/wrong_steps.h"

#include <algorithm>

#include "shell/state.h"

namespace shell {

std::vector<std::string> WrongStepsLines() {
  std::vector<std::string> lines{"Během konstrukce byly provedeny tyto chybné kroky:", ""};
  const int shown = std::clamp(ErrorCount, 0, kWrongStepsShown);
  for (int i = 1; i <= shown; ++i) {
    lines.push_back(" " + std::to_string(i) + ". " + ErrorLog[i].Message);
  }
  return lines;
}

}  // namespace shell
