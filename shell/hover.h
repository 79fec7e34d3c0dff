#pragma once
// The hover id of a screen: the control the pointer entered last (0 none), so that a control
// reacts once per entry.
#include <cstdint>

namespace shell {

class HoverState {
 public:
  // True when the pointer has just entered the control of id: the enter sound is played.
  bool Enter(std::uint8_t id);
  // True when id was not yet the hover id; no sound.
  bool Take(std::uint8_t id);
  // True when a control was entered before (the screen then restores its plain pictures).
  bool Leave() { return Take(0); }

 private:
  std::uint8_t id_ = 0;
};

}  // namespace shell
