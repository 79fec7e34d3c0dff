// The drawing board's own rules on both screens: where a press snaps, the trapezoid's pull of a
// parallel onto the third vertex and how its parallels are judged, the live angle readout, and
// lines and rays released without a move.
#include <gtest/gtest.h>

#include <cstdlib>

#include "kernel/construction_tables.h"
#include "tests/quadrilaterals/common_board_fixture.h"
#include "tests/support/error_log.h"

namespace quadrilaterals_test {
namespace {

using kernel::BoardPoint;

TEST_F(Board, TrapezoidParallelIsPulledOntoTheThirdVertexWhenLessThanTenPixelsOff) {
  for (const auto& [offset, kept] : {std::pair{9, 0}, {-9, 0}, {10, 10}, {-10, -10}}) {
    SCOPED_TRACE("drawn " + std::to_string(offset) + " px off C");
    Pupil& pupil = Start(11, "17");
    const BoardPoint c = pupil.PointOf("C");
    pupil.Choose(3, 1);  // parallel to AB, which is horizontal
    Press({c.X, c.Y + offset});
    Release({c.X, c.Y + offset});
    EXPECT_EQ(LastObject().Kind, kernel::ObjectKind::Parallel);
    EXPECT_EQ(LastObject().Y1, c.Y + kept);
    EXPECT_EQ(LastObject().Y2, c.Y + kept);
    // Off the vertex it must pass, the parallel is charged as a wrong locus.
    EXPECT_EQ(test_support::LoggedCodes(), kept == 0 ? std::vector<int>{} : std::vector<int>{215});
  }
}

// The parallel to CD of the triangle BCD runs through B, the vertex off CD, which is the
// triangle's first vertex: pulled onto B and free there; through a vertex of CD it is charged.
TEST_F(Board, TrapezoidParallelMustPassTheVertexOffItsSide) {
  for (const auto& [through, charged] : {std::pair{"B", false}, {"C", true}, {"D", true}}) {
    SCOPED_TRACE(std::string("through ") + through);
    Pupil& pupil = Start(11, "05");
    const BoardPoint p = pupil.PointOf(through);
    pupil.ChooseLocus(0);
    Press({p.X + 2, p.Y + 4});
    Release({p.X + 2, p.Y + 4});
    EXPECT_EQ(test_support::LoggedCodes(), charged ? std::vector<int>{215} : std::vector<int>{});
  }
}

// Code 05 with a right angle at C: the side CD is vertical, and so is the parallel to it, which
// must pass B. Pressed a few pixels beside B it is moved sideways onto B; 10 pixels off it stays
// and is charged as a wrong locus.
TEST_F(Board, TrapezoidParallelToAVerticalSideIsPulledSidewaysOntoItsVertex) {
  for (const auto& [offset, kept] :
       {std::pair{3, 0}, {-3, 0}, {9, 0}, {-9, 0}, {10, 10}, {-10, -10}}) {
    SCOPED_TRACE("drawn " + std::to_string(offset) + " px beside B");
    Pupil& pupil = Start(11, "05", quadrilaterals::GivenValues{6, 8, 90, 6, 10});
    const BoardPoint b = pupil.PointOf("B");
    const BoardPoint c = pupil.PointOf("C");
    ASSERT_EQ(c.X, pupil.PointOf("D").X) << "CD is not vertical";
    pupil.ChooseLocus(0);  // the parallel to CD
    Press({b.X + offset, b.Y - 20});
    Release({b.X + offset, b.Y - 20});
    EXPECT_EQ(LastObject().Kind, kernel::ObjectKind::Parallel);
    EXPECT_EQ(LastObject().X1, b.X + kept);
    EXPECT_EQ(LastObject().X2, b.X + kept);
    EXPECT_EQ(test_support::LoggedCodes(), kept == 0 ? std::vector<int>{} : std::vector<int>{215});
  }
}

// A second parallel on the trapezoid is judged as the first one is: by whether it is the task's
// parallel and whether it passes its vertex, never for being the second. Code 17 asks for the
// parallel to AB through C, code 08 for the parallel to CD through B; one line drawn twice, or
// two parallels, meet nowhere.
TEST_F(Board, TrapezoidSecondParallelIsJudgedAsTheFirst) {
  struct Parallel {
    int Row;  // the list row: the side (entry) it is parallel to
    const char* Through;
    int Along;  // pixels along the side from the vertex
    int Below;  // pixels below
  };
  struct Case {
    const char* Name;
    const char* Code;
    Parallel First, Second;
    std::vector<int> Codes;
    bool Finished;
  };
  const Case cases[] = {
      {"the task's parallel twice", "17", {1, "C", 0, 0}, {1, "C", 0, 0}, {}, false},
      {"then the parallel to BC through A", "17", {1, "C", 0, 0}, {2, "A", 0, 0}, {44}, true},
      {"then the task's parallel off C", "17", {1, "C", 0, 0}, {1, "C", 0, 12}, {215}, false},
      {"the task's parallel off C, then through C",
       "17",
       {1, "C", 0, 12},
       {1, "C", 0, 0},
       {215},
       false},
      // Both stored lines end on one pixel of the frame, where they would meet.
      {"a slanting parallel pressed at two points of it",
       "08",
       {2, "B", 0, 0},
       {2, "B", 40, 0},
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Pupil& pupil = Start(11, c.Code);
    for (const Parallel& p : {c.First, c.Second}) {
      const BoardPoint press = Along(p.Row, p.Through, p.Along, p.Below);
      pupil.Choose(3, p.Row);
      Press(press);
      Release(press);
    }
    // The two loci after the triangle's three sides.
    EXPECT_EQ(kernel::ObjectTable(4).Kind, kernel::ObjectKind::Parallel);
    EXPECT_EQ(kernel::ObjectTable(5).Kind, kernel::ObjectKind::Parallel);
    EXPECT_EQ(test_support::LoggedCodes(), c.Codes);
    EXPECT_EQ(form_->ConstructionFinished, c.Finished);
  }
}

// A ray's second point lies pushed out on the board's frame: a later press near it, with no
// named point in reach, starts a ray or centres a circle where it was pressed.
TEST_F(Board, PressNearAnEarlierRaysFramePointStaysWherePressed) {
  for (const int type : {9, 11}) {
    for (const int tool : {1, 4}) {  // the ray, the circle
      for (const BoardPoint aim : {BoardPoint{60, 120}, BoardPoint{150, 100}}) {  // left, top
        SCOPED_TRACE("type " + std::to_string(type) + ", tool " + std::to_string(tool) +
                     ", aimed at " + std::to_string(aim.X) + "," + std::to_string(aim.Y));
        Pupil& pupil = Start(type, "01");
        const BoardPoint a = pupil.PointOf("A");
        pupil.Choose(1, 1);  // the ray from A
        pupil.Drag(a, aim);
        ASSERT_EQ(LastObject().Kind, kernel::ObjectKind::Ray);
        const BoardPoint frame = kernel::SecondPoint(LastObject());
        ASSERT_TRUE(frame.X == 15 || frame.Y == 10) << frame.X << "," << frame.Y;
        for (const char* vertex : {"A", "B", "C"}) {
          const BoardPoint v = pupil.PointOf(vertex);
          ASSERT_TRUE(std::abs(v.X - frame.X) >= 30 || std::abs(v.Y - frame.Y) >= 30) << vertex;
        }
        pupil.Choose(tool, 2);
        for (const BoardPoint off : {BoardPoint{4, 3}, BoardPoint{-3, 5}, BoardPoint{-2, -2}}) {
          const BoardPoint press{frame.X + off.X, frame.Y + off.Y};
          Press(press);
          const BoardPoint anchor = form_->Stage.BoardAnchor;
          EXPECT_EQ(anchor, press)
              << "pressed " << off.X << "," << off.Y << " off the frame point, "
              << "anchored at " << anchor.X << "," << anchor.Y;
        }
      }
    }
  }
}

TEST_F(Board, LinesReleasedWithoutAMovePassThroughThePress) {
  Pupil& pupil = Start(9, "02");
  pupil.Choose(2, 1);  // perpendicular to AB: vertical
  Press({201, 77});
  Release({201, 77});
  EXPECT_EQ(LastObject().Kind, kernel::ObjectKind::Perpendicular);
  EXPECT_EQ(LastObject().X1, 201);
  EXPECT_EQ(LastObject().X2, 201);
}

// A ray pressed and released on its vertex without a move reads the readout as the last drag
// left it; it is registered without a direction, so no fourth vertex comes of it.
TEST_F(Board, RayReleasedWithoutAMoveReadsTheReadoutTheLastDragLeft) {
  Pupil& pupil = Start(9, "02");  // D on the circle k(C, c) and on the ray AX at alpha to AB
  const BoardPoint a = pupil.PointOf("A");
  const int alpha = pupil.LocusValue(1);
  const auto stepBack = [&] { form_->ToolButtonDown(5, {platform::kLeftButton, 0, 5, 5}); };
  const auto rayWithoutAMove = [&] {
    pupil.ChooseLocus(1);
    form_->txtVstup->SetText(std::to_string(alpha));
    const std::string left = form_->Text.Caption();
    Press(a);
    EXPECT_EQ(form_->Text.Caption(), left);
    Release(a);
    EXPECT_EQ(LastObject().Kind, kernel::ObjectKind::Ray);
    EXPECT_EQ((BoardPoint{LastObject().X1, LastObject().Y1}), a);
    EXPECT_EQ((BoardPoint{LastObject().X2, LastObject().Y2}), a);
  };
  // After the circle, the readout shows its radius in centimetres: not the angle.
  pupil.DrawLocus(0);
  ASSERT_NE(pupil.LocusValue(0), alpha);
  rayWithoutAMove();
  EXPECT_EQ(test_support::LoggedCodes(), std::vector<int>{30});
  EXPECT_FALSE(form_->ConstructionFinished);

  // After the ray drawn right and taken back, the readout shows the given angle.
  stepBack();
  pupil.DrawLocus(1);
  ASSERT_TRUE(form_->ConstructionFinished);
  stepBack();
  ASSERT_EQ(form_->Text.Caption(), std::to_string(alpha) + "°");
  rayWithoutAMove();
  EXPECT_EQ(test_support::LoggedCodes(), std::vector<int>{30});
  EXPECT_FALSE(form_->ConstructionFinished);
}

// A ray starts at the named point in reach nearest to the press, whichever record holds it; a
// ray's or line's second point, pushed out to the frame, is no named point.
TEST_F(Board, RaySnapsToTheNearestNamedPointInReach) {
  for (const auto& [type, code] : {std::pair{9, "02"}, std::pair{11, "03"}}) {
    SCOPED_TRACE(type);
    Pupil& pupil = Start(type, code);
    AddPointRecord({60, 60}, {65, 65});
    AddPointRecord({71, 71}, {67, 67});
    kernel::PointTable(kernel::PointCount).FigurePoints = 1;  // (67, 67) lies on the frame
    pupil.Choose(1, 1);
    for (const auto& [press, anchor] : {std::pair{BoardPoint{62, 62}, BoardPoint{60, 60}},
                                        {BoardPoint{64, 64}, {65, 65}},
                                        {BoardPoint{67, 67}, {65, 65}},
                                        {BoardPoint{70, 70}, {71, 71}}}) {
      Press(press);
      EXPECT_EQ(form_->Stage.BoardAnchor, anchor) << press.X;
    }
    // 15 pixels off in x is out of reach: the ray starts at the press.
    Press({86, 71});
    EXPECT_EQ(form_->Stage.BoardAnchor, (BoardPoint{86, 71}));
  }
}

// A named point is in reach strictly within 15 pixels in x and in y, for a ray's vertex and a
// circle's centre alike, on both screens.
TEST_F(Board, SnapWindowEndsFifteenPixelsAwayInXAndInY) {
  const BoardPoint named{300, 300};
  struct Case {
    int Dx, Dy;
    bool InReach;
  };
  const Case cases[] = {{14, 0, true},  {-14, 0, true},   {15, 0, false},  {-15, 0, false},
                        {0, 14, true},  {0, -14, true},   {0, 15, false},  {0, -15, false},
                        {14, 14, true}, {-14, -14, true}, {14, 15, false}, {15, -14, false}};
  for (const int type : {9, 11}) {
    for (const int tool : {1, 4}) {  // the ray, the circle
      for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(type) + ", tool " + std::to_string(tool) + ", off " +
                     std::to_string(c.Dx) + "," + std::to_string(c.Dy));
        Pupil& pupil = Start(type, "01");
        AddPointRecord(named, named);
        pupil.Choose(tool, 1);
        const BoardPoint press{named.X + c.Dx, named.Y + c.Dy};
        Press(press);
        EXPECT_EQ(form_->Stage.BoardAnchor, c.InReach ? named : press);
      }
    }
  }
}

// A circle's centre is the first named point in reach, replaced only by one nearer in x and in
// y; also near the board's corner.
TEST_F(Board, CircleSnapsToTheNearestPointInReach) {
  struct Case {
    BoardPoint First, Second, Press, Centre;
  };
  const Case cases[] = {
      {{8, 8}, {300, 300}, {3, 3}, {8, 8}},
      {{100, 100}, {102, 101}, {103, 101}, {102, 101}},
      {{100, 100}, {104, 90}, {103, 101}, {100, 100}},
      {{100, 100}, {120, 120}, {130, 140}, {130, 140}},
  };
  for (const Case& c : cases) {
    Pupil& pupil = Start(9, "02");
    AddPointRecord(c.First, c.Second);
    pupil.Choose(4, 3);
    Press(c.Press);
    EXPECT_EQ(form_->Stage.BoardAnchor, c.Centre) << c.Press.X << "," << c.Press.Y;
  }
}

// A ray pressed at C while the chosen side is AB: the general screen measures from the sides
// at C, the trapezoid keeps the readout as it was.
TEST_F(Board, LiveAngleOfARayAwayFromItsChosenSide) {
  for (const auto& [type, code, shown] : {std::tuple{9, "02", true}, std::tuple{11, "03", false}}) {
    SCOPED_TRACE(type);
    Pupil& pupil = Start(type, code);
    const BoardPoint c = pupil.PointOf("C");
    pupil.Choose(1, 1);  // AX at an angle to AB
    const std::string before = form_->Text.Caption();
    Press(c);
    form_->BoardMouseMove({platform::kLeftButton, 0, c.X + 50, c.Y - 50});
    EXPECT_EQ(form_->Text.Caption() != before, shown) << form_->Text.Caption();
  }
}

}  // namespace
}  // namespace quadrilaterals_test
