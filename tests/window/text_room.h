#pragma once
// Texts as the window shows them at a scale stay inside the room their design gives them: what
// fits at 640 x 480 fits at every scale.
#include "platform/form.h"
#include "tests/support/shown_window.h"

namespace window_test {

// The screen sizes whose scale the rule fits to neither 1.6 nor 2: 1.25, 1.667, 1.875 (two
// sizes), 2.5 and 3.
inline constexpr test_support::ScreenSize kFittedScreens[] = {
    {800, 600}, {1280, 800}, {1440, 900}, {1600, 900}, {1920, 1200}, {2560, 1440}};

// The ink of every label and text box of the screen, each drawn alone at the scale, lies inside
// the shown box of its control (or, where the design's own ink reaches past it, of that ink); a
// text box whose caret the design shows shows it at the scale too.
void ExpectTextsInsideTheirRooms(const platform::Form& screen, double scale);

}  // namespace window_test
