// The pan arrows of the circle and tangent screen: each arrow's limit, every new example
// unpanned, and the points a pick expects moved with the figure.
#include <gtest/gtest.h>

#include <functional>

#include "platform/numeric.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/support/error_log.h"
#include "tests/support/pan_checks.h"

namespace circles_test {
namespace {

using kernel::BoardPoint;

TEST_F(CircleTest, ArrowsStopAtTheirLimitAndANewExampleStartsUnpanned) {
  circles::TecnyForm& form = OpenScreen(12);
  test_support::ExpectPanLimits(*driver_, form, 180);
  test_support::ExpectNewExampleUnpanned(*driver_, form, 180);
}

// Rounds the exact midpoint half to even on each axis, so A(10,0) and B(15,0) give 12.5, which
// becomes 12. It reads the points as they lie when it is called.
BoardPoint Halfway(const char* p, const char* q) {
  const BoardPoint a = Pupil::PointNamed(p), b = Pupil::PointNamed(q);
  return {platform::RoundHalfEven(a.X + (b.X - a.X) / 2.0),
          platform::RoundHalfEven(a.Y + (b.Y - a.Y) / 2.0)};
}

// One case: the task code to start, the steps that leave a pick pending, and the point that pick
// should create.
struct PendingPick {
  const char* What;
  int Code;
  std::function<void(Pupil&, circles::TecnyForm&)> UpTo;  // the construction up to the pan
  std::function<BoardPoint()> Expected;                   // where the point belongs after it
  std::function<void(Pupil&)> Then;                       // after the pan, before the pick
  const char* Name;                                       // the point picked
};

void PrintTo(const PendingPick& c, std::ostream* os) {
  *os << c.What;
}

class PanWhilePicking : public CircleTest, public ::testing::WithParamInterface<PendingPick> {};

// Two arrows, right and down, while the pick is awaited; the pick where the point now belongs
// costs nothing.
TEST_P(PanWhilePicking, ExpectedPointsMoveWithTheFigure) {
  const PendingPick& c = GetParam();
  circles::TecnyForm& form = OpenScreen(12);
  // A fixed seed gives the same example each run, so the named points exist where the steps expect
  // them.
  platform::SeedRandom(2);
  StartExample(form, c.Code);
  Pupil pupil(form);
  pupil.MarkGivens();
  c.UpTo(pupil, form);
  // Arrow 1 moves the construction right and arrow 3 moves it down. Clicking them straight on the
  // form adds no pupil gesture.
  form.picSipka.On.Click(1);
  form.picSipka.On.Click(3);
  // Read after the pan, so it is the moved position. Read before Then, so taking back A2 cannot
  // change it.
  const BoardPoint expected = c.Expected();
  c.Then(pupil);
  // The pupil's default Manner leaves PanOntoTheBoard off, so Click adds no pans of its own.
  pupil.Click(expected);
  EXPECT_EQ(shell::PenaltyPoints, 0) << test_support::LoggedErrors();
  EXPECT_EQ(Pupil::PointNamed(c.Name), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Picks, PanWhilePicking,
    ::testing::Values(PendingPick{"a midpoint pending", 4,
                                  [](Pupil& p, circles::TecnyForm&) {
                                    // These are the opening steps of code 4: the perpendicular
                                    // through A and its intersection B. The last Choose leaves the
                                    // midpoint C awaiting its pick.
                                    p.Choose(2, 1);
                                    p.DragTo(Pupil::PointNamed("A"));
                                    p.PickFirstIntersection();
                                    p.Choose(2);
                                  },
                                  [] { return Halfway("A", "B"); }, [](Pupil&) {}, "C"},
                      PendingPick{"a centre pending", 9,
                                  [](Pupil& p, circles::TecnyForm&) {
                                    // Code 9: the line AS and both its intersections B1 and B2.
                                    // The pick of S1, the midpoint of AB1, stays pending.
                                    p.Choose(1, 1);
                                    p.Drag(Pupil::PointNamed("A"), Pupil::PointNamed("S"));
                                    p.PickBoth();
                                    p.Choose(2);
                                  },
                                  [] { return Halfway("A", "B1"); }, [](Pupil&) {}, "S1"},
                      PendingPick{"the second touching point taken back after the pan", 1,
                                  [](Pupil& p, circles::TecnyForm&) {
                                    // Code 1: the line through S and both touching points A1 and
                                    // A2. Then presses button 5 and the intersection tool again,
                                    // and A2 is picked anew at its moved place.
                                    p.Choose(2, 1);
                                    p.DragTo(Pupil::PointNamed("S"));
                                    p.PickBoth();
                                  },
                                  [] { return Pupil::PointNamed("A2"); },
                                  [](Pupil& p) {
                                    p.Choose(5);
                                    p.Choose(1);
                                  },
                                  "A2"}));

}  // namespace
}  // namespace circles_test
