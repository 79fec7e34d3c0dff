// The board's pointer frame: which presses, moves and releases act, and what the rubber band and
// the tooltip show.
#include <gtest/gtest.h>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/support/error_log.h"

namespace circles_test {
namespace {

// Ready seeds the random generator with 12 before opening the screen, so every test here works on
// the same drawn example and can read its named points. It then marks the code's givens and closes
// the panel, leaving the board ready for the first step.
class BoardFrame : public CircleTest {
 protected:
  circles::TecnyForm& Ready(int code) {
    platform::SeedRandom(12);
    circles::TecnyForm& form = OpenScreen(12);
    StartExample(form, code);
    MarkGivensAndClose(form);
    return form;
  }
  // Unlike At, which always presses the left button, this builds mouse arguments with any button
  // value, so the tests can send right, middle or combined presses.
  static platform::MouseArgs With(int button, int x, int y) { return {button, 0, x, y}; }
};

// The right press must leave the list shown and the middle press must hide it. The last press uses
// the left button with no tool armed.
TEST_F(BoardFrame, OnlyTheLeftButtonActsAndARightPressKeepsTheList) {
  circles::TecnyForm& form = Ready(1);
  form.ToolButtonDown(2, At(5, 5));
  ASSERT_TRUE(form.Combo.Visible());
  form.BoardMouseDown(With(platform::kRightButton, 100, 100));
  EXPECT_TRUE(form.Combo.Visible());
  form.BoardMouseDown(With(platform::kMiddleButton, 100, 100));
  EXPECT_FALSE(form.Combo.Visible());
  // Unarmed: a press leaves the anchor alone.
  form.AnchorPoint = {7, 7};
  form.BoardMouseDown(At(100, 100));
  EXPECT_EQ(form.AnchorPoint, (kernel::BoardPoint{7, 7}));
}

// Ready(4) and SmallestCircle come first, then the tool 5 and tool 4 presses. Row 3 arms the
// circle with centre C, so the press at C starts the rubber band there.
TEST_F(BoardFrame, RubberCircleTakesTheHorizontalRadius) {
  circles::TecnyForm& form = Ready(4);
  Pupil p(form);
  p.SmallestCircle();
  form.ToolButtonDown(5, At(5, 5));  // the circle is to be drawn again
  form.ToolButtonDown(4, At(5, 5));
  form.ListRowChosen(3);
  const kernel::BoardPoint c = Pupil::PointNamed("C");
  form.BoardMouseDown(At(c));
  // A move 40 pixels straight down gives a circle of width 0, because only the horizontal distance
  // from the centre sets the radius.
  form.BoardMouseMove(At(c.X, c.Y + 40));
  EXPECT_TRUE(form.Circle1.Visible());
  EXPECT_EQ(form.Circle1.Width, 0);
  // A move 30 pixels right of C gives radius 30, so width 60 and left edge c.X - 30, while the
  // radius line ends at the centre's height.
  form.BoardMouseMove(At(c.X + 30, c.Y + 40));
  EXPECT_EQ(form.Circle1.Width, 60);
  EXPECT_EQ(form.Circle1.Left, c.X - 30);
  EXPECT_EQ(form.Line1.Y2, c.Y);  // the radius line stays level
  // Both buttons held: the preview stays as it was.
  form.BoardMouseMove(With(3, c.X + 50, c.Y));
  EXPECT_EQ(form.Circle1.Width, 60);
  // A right release does nothing; the left one ends the drawing.
  form.BoardMouseUp(With(platform::kRightButton, c.X + 30, c.Y));
  EXPECT_TRUE(form.BoardArmed);
  EXPECT_TRUE(form.Circle1.Visible());
  form.BoardMouseUp(At(c.X + 30, c.Y));
  EXPECT_FALSE(form.BoardArmed);
  EXPECT_FALSE(form.Circle1.Visible());
  EXPECT_FALSE(form.Line1.Visible());
}

// Armed by hand with the line tool in code 4, the press and move draw no rubber line, and the
// anchor keeps its default {0, 0}.
TEST_F(BoardFrame, LineToolShowsNoPreviewOutsideCodes3And9) {
  circles::TecnyForm& form = Ready(4);
  form.BoardArmed = true;
  form.CurrentTool = "primka";
  form.BoardMouseDown(At(100, 100));
  form.BoardMouseMove(At(150, 120));
  EXPECT_FALSE(form.Line1.Visible());
  EXPECT_EQ(form.AnchorPoint, (kernel::BoardPoint{0, 0}));
}

TEST_F(BoardFrame, MidpointTooltipWithinFivePixels) {
  circles::TecnyForm& form = Ready(5);
  form.ToolButtonDown(2, At(5, 5));  // the midpoint of AB
  ASSERT_EQ(form.CurrentTool, "stred");
  // The first picked point is the midpoint that the tooltip is judged against.
  const kernel::BoardPoint m = form.PickedPoints[0];
  form.BoardMouseMove({0, 0, m.X + 4, m.Y});
  EXPECT_TRUE(form.Text.Visible());
  EXPECT_EQ(form.Text.Caption(), "Střed úsečky");
  // The tooltip sits 15 pixels right of and 10 below the pointer, not the midpoint. At an offset
  // of 5 it is gone, so the reach is strictly under 5 pixels.
  EXPECT_EQ(form.Text.Left, m.X + 4 + 15);
  EXPECT_EQ(form.Text.Top, m.Y + 10);
  form.BoardMouseMove({0, 0, m.X + 5, m.Y});
  EXPECT_FALSE(form.Text.Visible());
}

TEST_F(BoardFrame, CentreTooltipsNameTheirSegmentAndTheFirstWinsWhereBothReach) {
  circles::TecnyForm& form = Ready(9);
  Pupil p(form);
  p.Choose(1, 1);
  p.Drag(Pupil::PointNamed("A"), Pupil::PointNamed("S"));
  // Button 1 is chosen again before each click, so both intersection points are taken in turn.
  // This leaves two picked points, the centres of AB1 and AB2.
  for (int i = 0; i < 2; ++i) {
    p.Choose(1);
    p.Click(form.IntersectionPoints[std::size_t(i)]);
  }
  p.Choose(2);
  ASSERT_EQ(form.CurrentTool, "stred");
  const kernel::BoardPoint m1 = form.PickedPoints[0], m2 = form.PickedPoints[1];
  form.BoardMouseMove({0, 0, m1.X, m1.Y + 4});
  EXPECT_EQ(form.Text.Caption(), "Střed úsečky AB1");
  form.BoardMouseMove({0, 0, m2.X - 4, m2.Y});
  EXPECT_TRUE(form.Text.Visible());
  EXPECT_EQ(form.Text.Caption(), "Střed úsečky AB2");
  // Both centres within reach of one spot: the first is named.
  form.PickedPoints[1] = {m1.X + 3, m1.Y};
  form.BoardMouseMove({0, 0, m1.X + 1, m1.Y});
  EXPECT_EQ(form.Text.Caption(), "Střed úsečky AB1");
  form.BoardMouseMove({0, 0, m1.X + 8, m1.Y});
  EXPECT_FALSE(form.Text.Visible());
}

// In code 1, button 2 with row 1 arms the first step. A press and release at S with no move
// between must be judged at S: nothing is logged, the step advances to 2 and an intersection point
// is set.
TEST_F(BoardFrame, ReleaseWithoutAMoveIsJudgedWhereItIs) {
  circles::TecnyForm& form = Ready(1);
  form.ToolButtonDown(2, At(5, 5));
  form.ListRowChosen(1);
  // A stale rubber band from before must not count.
  form.Line1.X1 = form.Line1.Y1 = form.Line1.X2 = form.Line1.Y2 = 0;
  const kernel::BoardPoint s = Pupil::PointNamed("S");
  form.BoardMouseDown(At(s));
  form.BoardMouseUp(At(s));
  EXPECT_TRUE(test_support::LoggedCodes().empty()) << test_support::LoggedErrors();
  EXPECT_EQ(form.StepNumber, 2);
  EXPECT_NE(form.IntersectionPoints[0], kernel::NoPoint);
}

// The press on the candidate disarms the board and clears the tool at once. The release then adds
// exactly one object and moves the step to 3, not more.
TEST_F(BoardFrame, PickDisarmsTheBoardSoTheReleaseDoesNothing) {
  circles::TecnyForm& form = Ready(4);
  Pupil p(form);
  p.Choose(2, 1);
  p.DragTo(Pupil::PointNamed("A"));
  p.Choose(1);
  const int count = kernel::ObjectCount;
  form.BoardMouseDown(At(form.IntersectionPoints[0]));
  EXPECT_FALSE(form.BoardArmed);
  EXPECT_EQ(form.CurrentTool, "");
  form.BoardMouseUp(At(form.IntersectionPoints[0]));
  EXPECT_EQ(kernel::ObjectCount, count + 1);
  EXPECT_EQ(form.StepNumber, 3);
}

TEST_F(BoardFrame, APickFindsNoCandidatesThatAnEarlierStepLeft) {
  circles::TecnyForm& form = Ready(6);
  Pupil p(form);
  p.AxisOfAB(true);
  // Without its name the axis is gone: step 3 has no line to cut c with.
  kernel::ObjectTable(3).Name1.clear();
  const kernel::BoardPoint stale{60, 60};
  // These candidates are planted before step 3 runs. The check that the step replaced them with
  // NoPoint shows that it clears what an earlier step left.
  form.IntersectionPoints = {stale, stale};
  p.Choose(2, 2);
  p.DragTo(Pupil::PointNamed("B"));
  ASSERT_EQ(form.StepNumber, 4);
  EXPECT_EQ(form.IntersectionPoints[0], kernel::NoPoint);
  const int count = kernel::ObjectCount;
  p.Choose(1);
  // A click at the planted spot must register nothing and leave D unnamed.
  p.Click(stale);
  EXPECT_EQ(kernel::ObjectCount, count);
  EXPECT_EQ(Pupil::PointNamed("D"), kernel::NoPoint);
}

}  // namespace
}  // namespace circles_test
