#pragma once
// A pupil who tries everything on the screen in front, at random: clicks and presses on every
// control, drags across them, hovers, types and edits, and waits for what moves.
#include <cstdint>
#include <random>

#include "platform/test_driver.h"

namespace window_test {

class RandomPupil {
 public:
  RandomPupil(platform::TestDriver& driver, std::uint32_t seed) : driver_(driver), random_(seed) {}
  // One action on the screen in front.
  void Act();

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  // A point of a visible control of the screen in front that takes the mouse (of the one named
  // so, false when it is not there), or of the screen when it has none.
  bool PointOnAControl(int& x, int& y, const char* name = nullptr);
  void Drag();
  void Keys();

  platform::TestDriver& driver_;
  std::mt19937 random_;
};

}  // namespace window_test
