#pragma once
// Where a label's text actually shows: the columns and the lowest row of its ink.
#include "platform/label.h"

namespace test_support {

// In the label's container's pixels; the label clips what leaves its box.
struct Ink {
  int Left = 0, Right = 0, Bottom = 0;
};

Ink InkOf(const platform::Label& label);

}  // namespace test_support
