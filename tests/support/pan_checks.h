#pragma once
// The pan arrows of an exercise screen, clicked with the mouse.
#include "platform/test_driver.h"
#include "workspace/exercise_screen.h"

namespace test_support {

// From the unpanned board each arrow moves the construction 20 pixels a click until the offset
// stands `limit` + 20 from where it started, and the next click moves nothing.
void ExpectPanLimits(platform::TestDriver& driver, workspace::ExerciseScreen& screen, int limit);

// Pans as far as the arrows go left and up, starts a new example with the tool bar, and expects
// it unpanned with the whole range both ways.
void ExpectNewExampleUnpanned(platform::TestDriver& driver, workspace::ExerciseScreen& screen,
                              int limit);

}  // namespace test_support
