#pragma once
// A pupil who works a circle and tangent example as its task code intends: marks the given
// elements and carries out every step of the construction. The gestures go straight to the
// screen's handlers, or through the mouse at screen coordinates.
#include <functional>

#include "circles/tecny_form.h"
#include "kernel/board_point.h"
#include "platform/test_driver.h"
#include "tests/circles/screen_trace.h"

namespace circles_test {

class Pupil {
 public:
  explicit Pupil(circles::TecnyForm& form) : form_(form) {}
  Pupil(circles::TecnyForm& form, platform::TestDriver& driver) : form_(form), driver_(&driver) {}

  // Codes 5 and 6 build the axis of AB in one press, or as the midpoint and a perpendicular.
  void WorkExample(bool axisAtOnce = false);
  void MarkGivens();

  // A tool button, and a row of its list when row is not 0.
  void Choose(int button, int row = 0);
  // Called before every tool button the pupil presses: a test can look at the screen between steps.
  std::function<void()> BeforeChoose;
  // Called before every drag and every click on the board: a test can move them.
  std::function<void(kernel::BoardPoint& from, kernel::BoardPoint& to)> BeforeDrag;
  std::function<void(kernel::BoardPoint& at)> BeforeClick;
  // Where the screen is written down after every gesture, when set.
  ScreenTrace* Trace = nullptr;
  // The tool button and the list row (0 for none) chosen last.
  int LastButton = 0, LastRow = 0;
  // A press and release at one point of the board.
  void Click(kernel::BoardPoint p);
  // A drag on the board from a point near the target to the target.
  void DragTo(kernel::BoardPoint to);
  void Drag(kernel::BoardPoint from, kernel::BoardPoint to);
  // A circle about the centre through the point at distance r (drawn sideways).
  void DrawCircle(kernel::BoardPoint centre, double r);

  // The first point of the last object with this name; the second point of a segment whose
  // second end has it.
  static kernel::BoardPoint PointNamed(const std::string& name);
  static double Distance(kernel::BoardPoint p, kernel::BoardPoint q);

  // The intersection the board offers first.
  void PickFirstIntersection();
  // A circle about the named point through A, with row `row` of the circle list.
  void CircleThroughA(const std::string& centre, int row);

  // The steps of the constructions.
  void TangentsParallelOrPerpendicular(bool perpendicularFirst);
  void TangentsThroughA();
  void SmallestCircle();
  void AxisOfAB(bool atOnce);
  void CircleOnLine(bool axisAtOnce);
  void TouchingAtB(bool axisAtOnce);
  void CentreOnB();
  void ConcentricCircles();

 private:
  void Note(const std::string& gesture);

  circles::TecnyForm& form_;
  platform::TestDriver* driver_ = nullptr;
};

}  // namespace circles_test
