#pragma once
// The live readout beside the pointer on the drawing board ("26 cm", "47°").
#include <string>

namespace workspace {

// The number a readout caption shows, units and blanks removed; 0 for none.
double ReadoutValue(const std::string& caption);

}  // namespace workspace
