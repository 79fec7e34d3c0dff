#pragma once
// Which labels of a screen show a caption that their box, their container or the screen cuts.
#include <string>
#include <vector>

#include "platform/form.h"

namespace platform {

class Label;

// True when every line of the label's caption, laid out with its font and word wrap, lies inside
// the label, inside the control that holds it and inside the screen.
bool CaptionFits(const Label& label);

// "screen/label(index): caption" of every visible label on the screen whose caption is cut.
std::vector<std::string> CutCaptions(const Form& form);

}  // namespace platform
