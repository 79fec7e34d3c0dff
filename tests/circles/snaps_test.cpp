// The board's snaps on the screen: a press or a release near named points takes the nearest of
// them (of points at one place, the chosen centre), a pick within reach of two points the nearer
// one, and the points where lines meet the board's frame are no points to snap to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/circles/ways.h"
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

// A centre that a wrong pick put on the place of an earlier point is, chosen in the list, the
// centre pressed there: code 09's S2 clicked on B1, code 05's D clicked on C. The circle about it
// costs nothing beyond the pick, in each order and manner that reaches it.
TEST_F(CircleTest, AChosenCentreOnAnEarlierPointsPlaceIsTheChosenOne) {
  struct Case {
    int Code;
    bool AxisAtOnce, OtherOrder;
    int Click;         // the board's click moved, counted from 1
    const char* Onto;  // the earlier point it is moved onto
    const char* Centre;
    int Logged;  // what the moved pick costs
  };
  const Case cases[] = {
      {9, false, false, 4, "B1", "S2", 205},
      {9, false, true, 4, "B1", "S2", 205},
      {5, true, false, 2, "C", "D", 214},
      {5, false, false, 2, "C", "D", 214},
  };
  circles::TecnyForm& form = OpenScreen(12);
  for (const Case& c : cases) {
    for (std::uint32_t seed : {4u, 8u}) {
      SCOPED_TRACE("code " + std::to_string(c.Code) + (c.AxisAtOnce ? ", axis at once" : "") +
                   (c.OtherOrder ? ", other order" : "") + ", seed " + std::to_string(seed));
      platform::SeedRandom(seed);
      StartExample(form, c.Code);
      Pupil pupil(form);
      pupil.Way.OtherOrder = c.OtherOrder;
      int clicks = 0;
      pupil.BeforeClick = [&](BoardPoint& at) {
        if (++clicks == c.Click) at = Pupil::PointNamed(c.Onto);
      };
      pupil.WorkExample(c.AxisAtOnce);
      ASSERT_EQ(Pupil::PointNamed(c.Centre), Pupil::PointNamed(c.Onto));
      test_support::ExpectCharged({c.Logged}, 1);
      const kernel::ConstructionObject& circle = kernel::ObjectTable(kernel::ObjectCount);
      ASSERT_EQ(circle.Kind, kernel::ObjectKind::Circle);
      EXPECT_EQ(kernel::FirstPoint(circle), Pupil::PointNamed(c.Centre));
    }
  }
}

// Code 09, the second point of the pair clicked 9 to 12 pixels beside B1: the midpoints of AB1
// and AB2 lie 4 to 7 pixels apart, and a press within reach of both puts S1 on the nearer one.
TEST_F(CircleTest, TheFirstCentreGoesToTheNearerMidpoint) {
  struct Case {
    BoardPoint Miss;  // where the second point is clicked, from B1
    bool NearerSecond;
  };
  const Case cases[] = {
      {{10, 0}, true},   {{10, 0}, false}, {{0, -12}, true},
      {{0, -12}, false}, {{-12, 0}, true}, {{0, 9}, true},
  };
  circles::TecnyForm& form = OpenScreen(12);
  for (const Case& c : cases) {
    SCOPED_TRACE("B2 clicked " + std::to_string(c.Miss.X) + "," + std::to_string(c.Miss.Y) +
                 " from B1, pressed nearer the " + (c.NearerSecond ? "second" : "first"));
    platform::SeedRandom(4);
    StartExample(form, 9);
    Pupil pupil(form);
    pupil.MarkGivens();
    pupil.Choose(1, 1);
    pupil.Drag(Pupil::PointNamed("A"), Pupil::PointNamed("S"));
    pupil.Choose(1);
    pupil.Click(form.IntersectionPoints[0]);
    pupil.Choose(1);
    const BoardPoint b1 = Pupil::PointNamed("B1");
    const BoardPoint missed{b1.X + c.Miss.X, b1.Y + c.Miss.Y};
    pupil.Click(missed);
    ASSERT_EQ(Pupil::PointNamed("B2"), missed);
    const BoardPoint m1 = form.PickedPoints[0], m2 = form.PickedPoints[1];
    // 4 pixels from the first midpoint towards the second, or 4 from the second back.
    auto toward = [&c](int from, int to) {
      const int d = to - from, sign = d > 0 ? 1 : (d < 0 ? -1 : 0);
      return c.NearerSecond ? from + 4 * sign : to - 4 * sign;
    };
    const BoardPoint press{toward(m1.X, m2.X), toward(m1.Y, m2.Y)};
    for (const BoardPoint m : {m1, m2}) {
      ASSERT_TRUE(std::abs(press.X - m.X) < 5 && std::abs(press.Y - m.Y) < 5)
          << "the midpoints lie " << m2.X - m1.X << "," << m2.Y - m1.Y << " apart";
    }
    pupil.Choose(2);
    pupil.Click(press);
    EXPECT_EQ(Pupil::PointNamed("S1"), c.NearerSecond ? m2 : m1);
    test_support::ExpectCharged({214}, 1);
  }
}

// Two intersections under 16 pixels apart: a click within reach of both marks the one nearer to
// it, the first point of the pair as the second.
TEST_F(CircleTest, AnIntersectionClickMarksTheNearerOfTwoClosePoints) {
  struct Case {
    int Code;
    std::size_t Step;  // the step of the first pick
    const char* Name;
    BoardPoint Gap;    // the second candidate, from the first
    BoardPoint Click;  // from the first
    bool Second;
  };
  const Case cases[] = {
      {1, 2, "A1", {11, 11}, {7, 7}, true},  // 15.6 apart
      {3, 3, "T1", {13, 0}, {7, 0}, true},   {9, 2, "B1", {0, -12}, {0, -7}, true},
      {9, 2, "B1", {11, 11}, {4, 4}, false}, {1, 2, "A1", {-10, 6}, {-6, 4}, true},
  };
  circles::TecnyForm& form = OpenScreen(12);
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.Code) + ", the second candidate " +
                 std::to_string(c.Gap.X) + "," + std::to_string(c.Gap.Y) + " from the first");
    const bool reached = AtStep(
        form, {c.Code}, c.Step,
        [&] {
          platform::SeedRandom(4);
          StartExample(form, c.Code);
        },
        [&](Pupil& pupil) {
          pupil.Choose(1);
          const BoardPoint first = form.IntersectionPoints[0];
          const BoardPoint second{first.X + c.Gap.X, first.Y + c.Gap.Y};
          form.IntersectionPoints = {first, second};
          pupil.Click({first.X + c.Click.X, first.Y + c.Click.Y});
          EXPECT_EQ(Pupil::PointNamed(c.Name), c.Second ? second : first);
          test_support::ExpectCharged({}, 0);
        });
    EXPECT_TRUE(reached);
  }
}

}  // namespace
}  // namespace circles_test
