#pragma once
// A pupil who works a triangle example as the task intends: marks the given elements, draws the
// first side and then the two loci of the third vertex with the right values. Each action can
// also be taken alone, to make one of them wrong.
#include <map>
#include <string>
#include <vector>

#include "kernel/board_point.h"
#include "platform/test_driver.h"
#include "triangles/triangle_form.h"

namespace triangles_test {

class Pupil {
 public:
  explicit Pupil(triangles::TriangleForm& form) : form_(form) {}
  // A pupil whose gestures go through the mouse and the keyboard at screen coordinates, as a
  // real pupil's do, instead of straight to the screen's handlers.
  Pupil(triangles::TriangleForm& form, platform::TestDriver& driver)
      : form_(form), driver_(&driver) {}

  void WorkExample();
  // Marks the givens on the sample figure; with the mouse, then closes the marking panel.
  void MarkGivens();
  void DrawSide() { DrawSide(SideLetter()); }
  void DrawSide(const std::string& side);  // "a", "b" or "c", with its given length
  void DrawLocus(int taskStep);            // 1 or 2
  // Lets the loci draw their given elements again from the first (after a step back).
  void ForgetLoci() { usedAngles_ = usedSides_ = 0; }
  // Takes the last drawn step back with the step-back button; the given element that a locus
  // used is free again.
  void StepBack();

  // The letter of the side the construction starts from, and the value of a given element.
  std::string SideLetter() const;
  int ValueOf(const std::string& element) const;
  // Where a vertex ("A"), or a side's midpoint ("Sa"), lies once the side is drawn.
  kernel::BoardPoint PointOf(const std::string& name) const;

  // One tool button and one row of its list.
  void Choose(int button, int row);
  void Type(const std::string& text);
  void Drag(kernel::BoardPoint from, kernel::BoardPoint to);

  // The gestures of the intended loci, for a vertex and a value.
  kernel::BoardPoint RayEnd(const std::string& vertex, int degrees) const;

 private:
  // The given elements of one kind (sides or angles) in the task's order.
  std::string NextGiven(bool angle);

  triangles::TriangleForm& form_;
  platform::TestDriver* driver_ = nullptr;
  std::map<std::string, kernel::BoardPoint> vertices_;
  int usedAngles_ = 0;
  int usedSides_ = 0;
  std::vector<int*> usedByStep_;  // per drawn step: the count its given element came from
};

}  // namespace triangles_test
