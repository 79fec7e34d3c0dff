#pragma once
// The parallelogram screen loaded as the setup screen loads it, and a pupil who works its
// example as the task line intends: marks the givens, chooses the task line's starting triangle
// and theorem, types the given values, chooses the expected centre and vertices and clicks the
// image points. Each action can also be taken alone, to make one of them wrong.
#include <string>

#include "kernel/board_point.h"
#include "platform/test_driver.h"
#include "quadrilaterals/parallelogram/rovno_form.h"
#include "tests/support/exercise_fixture.h"
#include "tests/support/screen_gestures.h"

namespace parallelogram_test {

class ParallelogramTest : public test_support::ExerciseTest {
 protected:
  parallelogram::RovnoForm& OpenRovno(int examples = 1);
  // Draws new examples until the current task line has the code; false when none comes.
  static bool StartTask(parallelogram::RovnoForm& form, const std::string& code);
  // The codes of the loaded task file.
  static std::vector<std::string> LoadedCodes(const parallelogram::RovnoForm& form);
};

// How the pupil acts: through the mouse as a pupil does, or straight through the screen's
// handlers where many examples must run quickly.
enum class Hands { Mouse, Handlers };

class Pupil {
 public:
  Pupil(parallelogram::RovnoForm& form, platform::TestDriver& driver, Hands hands = Hands::Mouse)
      : form_(form), driver_(driver), hands_(hands) {}

  void WorkExample();
  void MarkGivens();
  // Starting triangle, theorem, typed values and their confirmation.
  void BuildTriangle();
  void ChooseCentre();
  // Chooses the expected vertex and clicks its image (the first or the only one, then the
  // second in a centre triangle).
  void FindImage();

  // One tool button and one row of its list.
  void Choose(int button, int row);
  void Type(const std::string& v1, const std::string& v2, const std::string& v3);
  // The confirmation of the typed values.
  void Confirm();
  // The given values as the rows of the chosen triangle and theorem ask for them.
  std::array<std::string, 3> ExpectedValues() const;
  // A click on the board at (dx, dy) from the image point now sought, panning the board first
  // while that point lies outside it.
  void ClickImage(int dx = 0, int dy = 0);
  // The image point now sought.
  kernel::BoardPoint SoughtImagePoint() const;

  // Rows of the lists for the task line's intended choices.
  int TriangleRow() const;
  int TheoremRow() const;
  int CentreRow() const;
  int ImageRow() const;

 private:
  void Press(const platform::Control& control, int x, int y);

  parallelogram::RovnoForm& form_;
  platform::TestDriver& driver_;
  Hands hands_;
};

using test_support::ScreenPoint;

// The vertices A, B, C, D as the construction names them (first object naming each).
std::array<kernel::BoardPoint, 4> ConstructedVertices();

// The finished figure has the given values of the example, measured on the board.
void ExpectTheGivenFigure(const parallelogram::RovnoForm& form);

}  // namespace parallelogram_test
