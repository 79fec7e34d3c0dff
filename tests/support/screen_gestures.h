#pragma once
// A pupil's gestures on an exercise screen through the mouse at screen coordinates.
#include "platform/control.h"
#include "platform/test_driver.h"
#include "workspace/exercise_screen.h"

namespace test_support {

// The screen point (sx, sy) of the point (x, y) of a control.
void ScreenPoint(const platform::Control& c, int x, int y, int& sx, int& sy);

// Clicks tool button `button` and then row `row` of the list it opens.
void ChooseFromList(platform::TestDriver& driver, workspace::ExerciseScreen& screen, int button,
                    int row);

// Checks the example with the check button and goes on with the continue button; after the last
// example of the series this closes the screen.
void CheckAndContinue(platform::TestDriver& driver, workspace::ExerciseScreen& screen);

// A faultless series of `examples` examples: 10 points each, none lost, and the results table
// shown.
void ExpectFaultlessSeries(int examples);

}  // namespace test_support
