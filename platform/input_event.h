#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Key codes as the classic key events pass them.
enum KeyCode : int {
  kKeyBack = 8,
  kKeyTab = 9,
  kKeyReturn = 13,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyDelete = 46,
  kKeyV = 86
};

struct InputEvent {
  enum class Kind { MouseDown, MouseUp, MouseMove, KeyDown, KeyUp, Text, Close };
  Kind kind = Kind::MouseMove;
  int x = 0, y = 0;  // frame pixels
  int button = 0;    // MouseButton bit of a press or release
  int shift = 0;     // ShiftState bits
  int key = 0;       // KeyCode of a key event
  std::string text;  // UTF-8 of a Text event
  std::int64_t due = 0;
};

}  // namespace platform
