#pragma once
#include <string>

#include "kernel/board_point.h"

namespace circles {

// The first point of the last registered object whose first name is name; (0, 0) when none.
kernel::BoardPoint FirstPointNamed(const std::string& name);

}  // namespace circles
