#pragma once
#include <string>

#include "platform/surface.h"

namespace kernel_test {

// Writes a black-and-white picture as a 1-bit BMP (white stays white, every other colour becomes
// black), a small file for a stored reference picture.
bool SaveMonochromeBmp(const platform::Surface& picture, const std::string& path);

}  // namespace kernel_test
