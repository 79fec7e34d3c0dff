#pragma once
// Wrong actions on the board, step by step, each with the codes and points it must be charged:
// played by the wrong-actions test and written down by the golden recording.
#include <functional>
#include <ostream>
#include <vector>

#include "circles/tecny_form.h"
#include "tests/circles/pupil.h"

namespace circles_test {

using Act = std::function<void(Pupil&, circles::TecnyForm&)>;

struct WrongCase {
  const char* What;
  int Code;
  Act Actions;
  std::vector<int> Logged;  // the codes, in order
  int Points;
  // What the board must hold afterwards, where the charge alone does not show the fault.
  std::function<void(circles::TecnyForm&)> Then = nullptr;
};

void PrintTo(const WrongCase& c, std::ostream* os);

const std::vector<WrongCase>& WrongCases();

}  // namespace circles_test
