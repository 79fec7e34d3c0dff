// The step back: the last step's object leaves the board, the step's prompt and tools return, and
// the pupil carries the step out again without any charge.
#include <gtest/gtest.h>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/penalty.h"
#include "shell/state.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/support/error_log.h"

namespace circles_test {
namespace {

// Each test starts from its own screen 12 with one example open and a pupil driving it; Ready must
// run first, since form_ stays null and Back has no pupil until it does.
class StepBack : public CircleTest {
 protected:
  // The random source is seeded before the screen opens and the example starts, so whatever those
  // draw from it repeats on every run. The givens are marked last, once the example stands on the
  // board.
  Pupil& Ready(int code) {
    platform::SeedRandom(6);
    form_ = &OpenScreen(12);
    StartExample(*form_, code);
    pupil_ = std::make_unique<Pupil>(*form_);
    pupil_->MarkGivens();
    return *pupil_;
  }
  // Button 5 is the step back; every test checks it through cmd[5].
  void Back() { pupil_->Choose(5); }

  circles::TecnyForm* form_ = nullptr;
  std::unique_ptr<Pupil> pupil_;
};

// One step (a line through S) is taken, the view panned, then taken back: the counts return to the
// givens and the step 1 tools come back with the step back disabled.
TEST_F(StepBack, FirstStepReturnsToTheGivenFigure) {
  Pupil& p = Ready(1);
  circles::TecnyForm& f = *form_;
  const int givens = kernel::ObjectCount, points = kernel::PointCount;
  p.Choose(2, 1);
  p.DragTo(Pupil::PointNamed("S"));
  ASSERT_EQ(f.StepNumber, 2);
  ASSERT_TRUE(f.cmd[5].Enabled);
  f.picSipka.On.Click(1);  // the figure panned 20 pixels to the right
  // S is read after the pan, so the check below shows that the step back keeps the panned figure
  // in place while resetting the offset.
  const kernel::BoardPoint s = Pupil::PointNamed("S");
  Back();
  EXPECT_EQ(f.StepNumber, 1);
  EXPECT_EQ(kernel::ObjectCount, givens);
  EXPECT_EQ(kernel::PointCount, points);
  // The pan counts afresh from the figure as it stands, which keeps its place.
  EXPECT_EQ(kernel::ViewOffset, (kernel::BoardPoint{0, 0}));
  EXPECT_EQ(Pupil::PointNamed("S"), s);
  EXPECT_EQ(f.lblText1.Caption(), "Zvol ze zadaných křivek tu, kterou začneš.");
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(f.cmd[i].Enabled && f.cmd[i].Visible()) << i;
  EXPECT_FALSE(f.cmd[5].Enabled);
  // Worked again from there, it finishes without a charge.
  p.TangentsParallelOrPerpendicular(true);
  EXPECT_TRUE(f.ConstructionFinished);
  EXPECT_EQ(shell::PenaltyPoints, 0) << test_support::LoggedErrors();
}

// Taking back the fourth step must remove A2 and clear the Done flag of the step before it, then
// offer A2 again on button 1.
TEST_F(StepBack, SecondTouchingPointIsPickedAgain) {
  Pupil& p = Ready(1);
  circles::TecnyForm& f = *form_;
  p.Choose(2, 1);
  p.DragTo(Pupil::PointNamed("S"));
  p.Choose(1);
  p.Click(f.IntersectionPoints[0]);
  p.Choose(1);
  p.Click(f.IntersectionPoints[1]);
  ASSERT_EQ(f.StepNumber, 4);
  Back();
  EXPECT_EQ(f.StepNumber, 3);
  EXPECT_EQ(Pupil::PointNamed("A2"), kernel::NoPoint);
  // Steps is zero-based, so index 2 is the third step.
  EXPECT_FALSE(kernel::TaskTable(f.CurrentTask).Steps[2].Done);
  EXPECT_TRUE(f.cmd[1].Enabled);
  EXPECT_FALSE(f.cmd[2].Visible());
  EXPECT_TRUE(f.cmd[5].Enabled);
  EXPECT_EQ(f.lblText1.Caption(), "Označ na kreslící ploše průsečíky.");
  p.Choose(1);
  EXPECT_EQ(f.ChosenCaption, "A2");
  p.Click(f.IntersectionPoints[1]);
  EXPECT_EQ(f.StepNumber, 4);
  EXPECT_NE(Pupil::PointNamed("A2"), kernel::NoPoint);
  EXPECT_EQ(shell::PenaltyPoints, 0) << test_support::LoggedErrors();
}

// A finished construction has the board disabled; taking back its last circle must enable it
// again, remove exactly one object and restore step 4 with its prompt.
TEST_F(StepBack, FinishedConstructionBecomesUnfinished) {
  Pupil& p = Ready(4);
  circles::TecnyForm& f = *form_;
  p.SmallestCircle();
  ASSERT_TRUE(f.ConstructionFinished);
  ASSERT_FALSE(f.Pic.Enabled);
  const int count = kernel::ObjectCount;
  Back();
  EXPECT_FALSE(f.ConstructionFinished);
  EXPECT_TRUE(f.Pic.Enabled);
  EXPECT_EQ(f.Pic.Image().DrawWidth, 1);
  EXPECT_EQ(kernel::ObjectCount, count - 1);
  EXPECT_EQ(f.StepNumber, 4);
  EXPECT_EQ(f.lblText1.Caption(), "Zvol další křivku, kterou budeš pokračovat.");
  p.Choose(4, 3);
  // The radius is the distance from C to A, so the redrawn circle about C passes through A.
  p.DrawCircle(Pupil::PointNamed("C"),
               Pupil::Distance(Pupil::PointNamed("C"), Pupil::PointNamed("A")));
  EXPECT_TRUE(f.ConstructionFinished);
  EXPECT_EQ(shell::PenaltyPoints, 0);
}

// With the axis drawn at once, step 3 is reached in a single action, and one press takes both
// steps back, down to the givens.
TEST_F(StepBack, AxisDrawnAtOnceIsTakenBackWhole) {
  Pupil& p = Ready(5);
  circles::TecnyForm& f = *form_;
  const int givens = kernel::ObjectCount, points = kernel::PointCount;
  p.AxisOfAB(true);
  ASSERT_EQ(f.StepNumber, 3);
  Back();
  EXPECT_EQ(f.StepNumber, 1);
  EXPECT_EQ(kernel::ObjectCount, givens);
  EXPECT_EQ(kernel::PointCount, points);
  EXPECT_FALSE(f.cmd[5].Enabled);
  EXPECT_TRUE(f.cmd[1].Visible() && f.cmd[1].Enabled);
}

// Built from the midpoint, the axis is two steps, so one press removes only the perpendicular and
// leaves C.
TEST_F(StepBack, AxisFromTheMidpointLosesOnlyThePerpendicular) {
  Pupil& p = Ready(5);
  circles::TecnyForm& f = *form_;
  p.AxisOfAB(false);
  ASSERT_EQ(f.StepNumber, 3);
  Back();
  EXPECT_EQ(f.StepNumber, 2);
  EXPECT_NE(Pupil::PointNamed("C"), kernel::NoPoint);
  EXPECT_EQ(f.lblText1.Caption(), "Zvol další křivku, kterou budeš pokračovat.");
  EXPECT_TRUE(f.cmd[5].Enabled);
}

// The intersection taken back must be accepted again at the same place, without any charge.
TEST_F(StepBack, IntersectionPickedAgainIsRight) {
  Pupil& p = Ready(6);
  circles::TecnyForm& f = *form_;
  p.AxisOfAB(true);
  p.Choose(2, 2);
  p.DragTo(Pupil::PointNamed("B"));
  p.Choose(1);
  p.Click(f.IntersectionPoints[0]);
  ASSERT_EQ(f.StepNumber, 5);
  Back();
  EXPECT_EQ(f.StepNumber, 4);
  p.Choose(1);
  p.Click(f.IntersectionPoints[0]);
  EXPECT_EQ(f.StepNumber, 5);
  EXPECT_EQ(shell::PenaltyPoints, 0) << test_support::LoggedErrors();
}

// A wrong ray logs code 18 and disables tools 1 to 4, leaving only the step back; pressing it
// removes the ray but keeps the 3 penalty points already charged, which finishing the construction
// does not change.
TEST_F(StepBack, WrongRayIsTakenBackFreeOfCharge) {
  Pupil& p = Ready(4);
  circles::TecnyForm& f = *form_;
  const int givens = kernel::ObjectCount;
  p.Choose(1);
  const kernel::BoardPoint a = Pupil::PointNamed("A");
  p.Drag(a, {a.X + 30, a.Y + 30});
  ASSERT_EQ(test_support::LoggedCodes(), std::vector<int>{18});
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(f.cmd[i].Enabled) << i;
  ASSERT_TRUE(f.cmd[5].Enabled);
  Back();
  EXPECT_EQ(kernel::ObjectCount, givens);
  EXPECT_EQ(f.StepNumber, 1);
  EXPECT_EQ(shell::PenaltyPoints, 3);
  EXPECT_FALSE(f.WrongChoice);
  p.SmallestCircle();
  EXPECT_TRUE(f.ConstructionFinished);
  EXPECT_EQ(shell::PenaltyPoints, 3);
}

// Faults that once left the figure and the step count out of step.

TEST_F(StepBack, LastPerpendicularTangentOfCode02IsTakenBackAlone) {
  // Code 02 ends with t2, and pressing back once after finishing must remove only t2, keeping t1
  // and step 5.
  Pupil& p = Ready(2);
  circles::TecnyForm& f = *form_;
  p.TangentsParallelOrPerpendicular(false);
  ASSERT_TRUE(f.ConstructionFinished);
  const int count = kernel::ObjectCount;
  Back();
  // The step of t2 is current again, t1 stays, and t2 drawn again finishes the construction.
  EXPECT_EQ(f.StepNumber, 5);
  EXPECT_EQ(kernel::ObjectCount, count - 1);
  EXPECT_NE(Pupil::PointNamed("t1"), kernel::NoPoint);
  EXPECT_EQ(Pupil::PointNamed("t2"), kernel::NoPoint);
  p.Choose(2, 1);
  p.DragTo(Pupil::PointNamed("A2"));
  EXPECT_TRUE(f.ConstructionFinished);
  EXPECT_EQ(kernel::ObjectTable(kernel::ObjectCount).Name1, "t2");
  EXPECT_EQ(shell::PenaltyPoints, 0) << test_support::LoggedErrors();
}

// The wrong line through B logs code 19; taking it back leaves step 2 with B drawn once and the
// object count from before the wrong line.
TEST_F(StepBack, WrongPerpendicularOfCode03LeavesTheMidpointStep) {
  Pupil& p = Ready(3);
  circles::TecnyForm& f = *form_;
  p.Choose(2);
  p.Click(f.PickedPoints[0]);
  ASSERT_EQ(f.StepNumber, 2);
  const int count = kernel::ObjectCount;
  p.Choose(2, 1);
  p.DragTo(Pupil::PointNamed("B"));
  ASSERT_EQ(test_support::LoggedCodes(), std::vector<int>{19});
  ASSERT_TRUE(f.cmd[5].Enabled);
  Back();
  // Step 2 is current with B drawn once, and the step back is still there for B.
  EXPECT_EQ(f.StepNumber, 2);
  EXPECT_EQ(kernel::ObjectCount, count);
  EXPECT_NE(Pupil::PointNamed("B"), kernel::NoPoint);
  EXPECT_TRUE(f.cmd[5].Enabled);
  p.Choose(4, 3);
  // The circle about B has half the distance from S to A as its radius; it moves on to step 3
  // while the 3 points for the wrong line stay charged.
  p.DrawCircle(Pupil::PointNamed("B"),
               Pupil::Distance(Pupil::PointNamed("S"), Pupil::PointNamed("A")) / 2);
  EXPECT_EQ(f.StepNumber, 3);
  EXPECT_EQ(shell::PenaltyPoints, 3) << test_support::LoggedErrors();
}

// After t1 is taken back, the next object drawn at that step must not inherit the name t1 from the
// freed table slot.
TEST_F(StepBack, TakenBackNameDoesNotLabelTheNextObject) {
  Pupil& p = Ready(1);
  circles::TecnyForm& f = *form_;
  p.Choose(2, 1);
  p.DragTo(Pupil::PointNamed("S"));
  p.PickFirstIntersection();
  p.Choose(1);
  p.Click(f.IntersectionPoints[1]);
  p.Choose(3, 1);
  p.DragTo(Pupil::PointNamed("A1"));
  ASSERT_EQ(kernel::ObjectTable(kernel::ObjectCount).Name1, "t1");
  Back();
  ASSERT_EQ(f.StepNumber, 4);
  // A wrong circle at this step is given no name by its button.
  p.Choose(4);
  // A circle of radius 20 about S does not fit this step, so its button gives it no name.
  p.DrawCircle(Pupil::PointNamed("S"), 20);
  const kernel::ConstructionObject& circle = kernel::ObjectTable(kernel::ObjectCount);
  EXPECT_EQ(circle.Kind, kernel::ObjectKind::Circle);
  EXPECT_NE(circle.Name1, "t1");
  EXPECT_EQ(Pupil::PointNamed("t1"), kernel::NoPoint);
}

// Starting a new example must clear the names of the last one.
TEST_F(StepBack, NewExampleKeepsNoNameOfTheLastOne) {
  Pupil& p = Ready(1);
  p.TangentsParallelOrPerpendicular(true);
  ASSERT_TRUE(form_->ConstructionFinished);
  StartExample(*form_, 1);
  // The loop runs to kLastIndex rather than ObjectCount, so slots beyond the current count are
  // checked for stale names too.
  for (int i = 1; i <= kernel::ObjectTable.kLastIndex; ++i) {
    EXPECT_EQ(kernel::ObjectTable(i).Name1, "") << i;
    EXPECT_EQ(kernel::ObjectTable(i).Name2, "") << i;
  }
}

// A press with nothing to take back must leave the counts, the step and every board pixel
// unchanged.
TEST_F(StepBack, NothingToTakeBackChangesNothing) {
  Pupil& p = Ready(4);
  circles::TecnyForm& f = *form_;
  const int givens = kernel::ObjectCount, points = kernel::PointCount;
  const std::vector<platform::Color> board = f.Pic.Image().Pixels();
  Back();  // before any step
  EXPECT_EQ(f.StepNumber, 1);
  EXPECT_EQ(kernel::ObjectCount, givens);
  EXPECT_EQ(kernel::PointCount, points);
  EXPECT_EQ(f.Pic.Image().Pixels(), board);
  // After one step, repeated presses take back that step and no given object.
  p.Choose(2, 1);
  p.DragTo(Pupil::PointNamed("A"));
  // The first press takes the step back; the other two find only givens and must remove none of
  // them.
  for (int i = 0; i < 3; ++i) Back();
  EXPECT_EQ(f.StepNumber, 1);
  EXPECT_EQ(kernel::ObjectCount, givens);
  EXPECT_EQ(kernel::PointCount, points);
  // A list opened and closed unused begins no step: the press still takes back the last one.
  p.Choose(2, 1);
  p.DragTo(Pupil::PointNamed("A"));
  // Button 3 is pressed with no item taken, so no step begins and the press after it still takes
  // back the line through A.
  p.Choose(3);
  Back();
  EXPECT_EQ(f.StepNumber, 1);
  EXPECT_EQ(kernel::ObjectCount, givens);
}

}  // namespace
}  // namespace circles_test
