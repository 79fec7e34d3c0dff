#pragma once
// A pupil who works a circle and tangent example as its task code intends: marks the given
// elements and carries out every step of the construction, in the manner chosen where a
// construction leaves the pupil a choice. The gestures go straight to the screen's handlers, or
// through the mouse at screen coordinates.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

#include "circles/tecny_form.h"
#include "kernel/board_point.h"
#include "platform/test_driver.h"
#include "tests/circles/screen_trace.h"

namespace circles_test {

// The ways a pupil may go about the steps where a construction leaves a choice; the default is the
// way the constructions are usually drawn.
struct Manner {
  // Of each pair the second first: the other intersection picked first, the tangent through the
  // other touching point drawn first, the centre S2 clicked before S1.
  bool OtherOrder = false;
  // Lines from A drawn from their other end; perpendiculars and parallels dragged in from the
  // side of the board's edge.
  bool FromTheTarget = false;
  // Perpendiculars and parallels pressed and released on their point, without a move.
  bool WithoutAMove = false;
  // Where two lines serve, the other: the tangents of code 02 perpendicular to b, the line c of
  // code 07 perpendicular to b.
  bool OtherLine = false;
  bool CirclesToTheLeft = false;
  // A few clicks of the pan arrows before every tool button.
  bool PanBetweenSteps = false;
  // The board panned where a point of a gesture lies off it.
  bool PanOntoTheBoard = false;
};

void PrintTo(const Manner& manner, std::ostream* os);

class Pupil {
 public:
  explicit Pupil(circles::TecnyForm& form) : form_(form) {}
  Pupil(circles::TecnyForm& form, platform::TestDriver& driver) : form_(form), driver_(&driver) {}

  // Codes 5 and 6 build the axis of AB in one press, or as the midpoint and a perpendicular.
  void WorkExample(bool axisAtOnce = false);
  void MarkGivens();

  // A tool button, and a row of its list when row is not 0.
  void Choose(int button, int row = 0);
  Manner Way;
  // Draws the arrows of the pans between steps.
  std::uint32_t PanDraw = 1;
  // Called before every tool button the pupil presses: a test can look at the screen between steps.
  std::function<void()> BeforeChoose;
  // Called before every choice of a tool button and a list row: a test can change them.
  std::function<void(int& button, int& row)> ChangeChoice;
  // Called before every drag and every click on the board: a test can move them.
  std::function<void(kernel::BoardPoint& from, kernel::BoardPoint& to)> BeforeDrag;
  std::function<void(kernel::BoardPoint& at)> BeforeClick;
  // Called in every drag after its last move, before the release: a test can look at the preview,
  // and keep the button held (the drag unfinished) by returning false.
  std::function<bool(kernel::BoardPoint at)> BeforeRelease;
  // Where the screen is written down after every gesture, when set.
  ScreenTrace* Trace = nullptr;
  // The tool button and the list row (0 for none) chosen last.
  int LastButton = 0, LastRow = 0;
  // A press and release at one point of the board.
  void Click(kernel::BoardPoint p);
  // A drag on the board from a point near the target to the target.
  void DragTo(kernel::BoardPoint to);
  void Drag(kernel::BoardPoint from, kernel::BoardPoint to);
  // A line from A to the point, or from the point to A.
  void DrawLineFromA(kernel::BoardPoint a, kernel::BoardPoint to);
  // A circle about the centre through the point at distance r (drawn sideways).
  void DrawCircle(kernel::BoardPoint centre, double r);

  // The first point of the last object with this name; the second point of a segment whose
  // second end has it.
  static kernel::BoardPoint PointNamed(const std::string& name);
  static double Distance(kernel::BoardPoint p, kernel::BoardPoint q);

  // The intersection the board offers first.
  void PickFirstIntersection();
  // The two intersections the board offers, one after the other.
  void PickBoth();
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
  // With PanOntoTheBoard, pans until the points lie on the board (as far as the arrows go),
  // moving them along; false when one of them is no point at all.
  bool Reach(std::initializer_list<kernel::BoardPoint*> points);
  void PressAndRelease(kernel::BoardPoint p, const std::string& gesture);
  void ClickArrow(int arrow);

  circles::TecnyForm& form_;
  platform::TestDriver* driver_ = nullptr;
};

}  // namespace circles_test
