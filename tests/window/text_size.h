#pragma once
// What a pupil reads as one text is shown in one size at a scale: the lines of a label, of a text
// box, of the labels of one list (a control array) and of an exercise screen's statement, and the
// runs of each of those lines.
#include "platform/form.h"

namespace window_test {

// Checks every label and text box of the screen, each drawn alone at the scale.
void ExpectOneSizePerText(const platform::Form& screen, double scale);

}  // namespace window_test
