#pragma once
// Texts as the window shows them at a scale stay inside the room their design gives them: what
// fits at 640 x 480 fits at every scale.
#include "platform/form.h"

namespace window_test {

// The ink of every label and text box of the screen, each drawn alone at the scale, lies inside
// the shown box of its control (or, where the design's own ink reaches past it, of that ink); a
// text box whose caret the design shows shows it at the scale too.
void ExpectTextsInsideTheirRooms(const platform::Form& screen, double scale);

}  // namespace window_test
