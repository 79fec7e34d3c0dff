#pragma once
// The exercise test's program with the circle and tangent screen loaded as the setup screen loads
// it, and the pupil's gestures on it.
#include <string>
#include <utility>
#include <vector>

#include "circles/tecny_form.h"
#include "kernel/board_point.h"
#include "tests/support/exercise_fixture.h"

namespace circles_test {

class CircleTest : public test_support::ExerciseTest {
 protected:
  circles::TecnyForm& OpenScreen(int exerciseType = 12, int examples = 1);

  // Makes a task with this code (1 to 9) the only task, with the step fields of the type's shipped
  // task of that code, and starts a new example with it.
  void StartExample(circles::TecnyForm& form, int code);

  // Marks the code's given elements, releases the tools and closes the panel: the givens are
  // placed on the board.
  static void MarkGivensAndClose(circles::TecnyForm& form);
};

// A point of the sample figure that hits each given element of a code.
std::vector<std::pair<int, int>> GivenClicks(int code);

// The tool buttons as the pupil sees them: per line "cmd(i) whatN_L enabled|disabled
// shown|hidden", N the picture's number (0 for none) and L 1 for the available look.
std::string ToolLooks(circles::TecnyForm& form);

// Every registered object is drawn on the board where it lies: a mark at a point, ink along a
// circle and along a straight object.
void ExpectObjectsOnTheBoard(const circles::TecnyForm& form);
// The object of this name is drawn with a pen `width` pixels wide across its stroke.
int StrokeWidthOf(const circles::TecnyForm& form, const std::string& name);

// A press (with release) at a point of a control's area.
platform::MouseArgs At(int x, int y);
platform::MouseArgs At(const kernel::BoardPoint& p);

}  // namespace circles_test
