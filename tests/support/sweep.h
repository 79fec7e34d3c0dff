#pragma once
// How many random examples a sweep works through per task code. The default keeps ./test.sh
// quick; RYSENKA_SWEEP_DRAWS=2000 (or more) makes the same tests a long sweep.
#include <cstdlib>
#include <string>

namespace test_support {

inline int SweepDraws(int quick) {
  const char* value = std::getenv("RYSENKA_SWEEP_DRAWS");
  if (value == nullptr || *value == '\0') return quick;
  const int draws = std::atoi(value);
  return draws > 0 ? draws : quick;
}

}  // namespace test_support
