// The board's snaps on the screen: a press or a release near named points takes the nearest of
// them, and the points where lines meet the board's frame are no points to snap to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/support/error_log.h"

namespace circles_test {
namespace {

using kernel::BoardPoint;

// Code 03: the first tangent drawn from T2 to A is stored with its second point pushed out onto
// the frame. Where A lies within 5 pixels of that point, the second tangent still starts at A,
// whether it is drawn from A or released on it.
TEST_F(CircleTest, TheFirstTangentsFramePointDoesNotStandForA) {
  circles::TecnyForm& form = OpenScreen(12);
  for (const bool fromA : {true, false}) {
    SCOPED_TRACE(fromA ? "the second tangent drawn from A" : "the second tangent released on A");
    bool found = false;
    for (std::uint32_t seed = 1; seed <= 1500 && !found; ++seed) {
      platform::SeedRandom(seed);
      StartExample(form, 3);
      Pupil pupil(form);
      pupil.MarkGivens();
      pupil.Choose(2);
      pupil.Click(form.PickedPoints[0]);
      pupil.CircleThroughA("B", 3);
      // Rows 3 then 2: the lines AT2 and AT1.
      pupil.PickBoth();
      pupil.Choose(4, 3);
      const BoardPoint a = Pupil::PointNamed("A");
      pupil.Drag(Pupil::PointNamed("T2"), a);
      const kernel::ConstructionObject& t1 = kernel::ObjectTable(kernel::ObjectCount);
      if (std::abs(t1.X2 - a.X) >= 5 || std::abs(t1.Y2 - a.Y) >= 5 ||
          (t1.X2 == a.X && t1.Y2 == a.Y)) {
        continue;
      }
      found = true;
      SCOPED_TRACE("seed " + std::to_string(seed));
      ASSERT_EQ(shell::PenaltyPoints, 0) << test_support::LoggedErrors();
      pupil.Choose(4, 2);
      const BoardPoint t = Pupil::PointNamed("T1");
      if (fromA) {
        pupil.Drag(a, t);
      } else {
        pupil.Drag(t, a);
      }
      EXPECT_TRUE(form.ConstructionFinished);
      EXPECT_EQ(shell::PenaltyPoints, 0) << test_support::LoggedErrors();
    }
    EXPECT_TRUE(found) << "no figure has A near the first tangent's frame point";
  }
}

// Code 09, step 1: the line AS pressed beside A starts at A within 5 pixels, else where it was
// pressed, and costs its point.
TEST_F(CircleTest, ALinesFirstPointSnapsWithinFivePixels) {
  circles::TecnyForm& form = OpenScreen(12);
  struct Case {
    int Dx, Dy;
    int Points;
  };
  for (const Case& c : {Case{4, -4, 0}, Case{-4, 4, 0}, Case{5, 0, 1}, Case{0, -5, 1}}) {
    SCOPED_TRACE(std::to_string(c.Dx) + ", " + std::to_string(c.Dy) + " from A");
    platform::SeedRandom(8);
    StartExample(form, 9);
    Pupil pupil(form);
    pupil.MarkGivens();
    const BoardPoint a = Pupil::PointNamed("A");
    pupil.Choose(1, 1);
    pupil.Drag({a.X + c.Dx, a.Y + c.Dy}, Pupil::PointNamed("S"));
    const kernel::ConstructionObject& line = kernel::ObjectTable(kernel::ObjectCount);
    const BoardPoint pressed{a.X + c.Dx, a.Y + c.Dy};
    EXPECT_EQ(kernel::FirstPoint(line), c.Points == 0 ? a : pressed);
    EXPECT_EQ(shell::PenaltyPoints, c.Points) << test_support::LoggedErrors();
  }
}

}  // namespace
}  // namespace circles_test
