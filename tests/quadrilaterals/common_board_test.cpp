// The drawing board's own rules on both screens: where a press snaps, the trapezoid's pull of a
// parallel onto the third vertex, the live angle readout, and lines released without a move.
#include <gtest/gtest.h>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "tests/quadrilaterals/common_pupil.h"

namespace quadrilaterals_test {
namespace {

using kernel::BoardPoint;

class Board : public QuadrilateralTest {
 protected:
  // The task's starting triangle built, ready for the loci.
  Pupil& Start(int type, const std::string& code) {
    form_ = &Open(type);
    for (const kernel::TaskRecord& task : LoadedTasks(*form_)) {
      if (task.TaskCode != code) continue;
      platform::SeedRandom(5);
      StartTask(*form_, task);
      pupil_ = std::make_unique<Pupil>(*form_);
      pupil_->BuildTriangle();
      return *pupil_;
    }
    ADD_FAILURE() << "no task " << code;
    return *pupil_;
  }
  void Press(BoardPoint p) { form_->BoardMouseDown({platform::kLeftButton, 0, p.X, p.Y}); }
  void Release(BoardPoint p) { form_->BoardMouseUp({platform::kLeftButton, 0, p.X, p.Y}); }
  // A named point record of two points, as a short segment would leave.
  static void AddPointRecord(BoardPoint first, BoardPoint second) {
    kernel::PointRecord& r = kernel::PointTable(++kernel::PointCount);
    r = {};
    r.X1 = first.X, r.Y1 = first.Y, r.X2 = second.X, r.Y2 = second.Y;
  }
  const kernel::ConstructionObject& LastObject() const {
    return kernel::ObjectTable(kernel::ObjectCount);
  }

  quadrilaterals::QuadrilateralForm* form_ = nullptr;
  std::unique_ptr<Pupil> pupil_;
};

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

// A ray starts at the last named point in reach; on the trapezoid a record's second point only
// when its first is out of reach.
TEST_F(Board, RaySnapsToTheLastPointInReachOrOnTheTrapezoidToARecordsFirst) {
  for (const auto& [type, code, expected] :
       {std::tuple{9, "02", BoardPoint{65, 65}}, std::tuple{11, "03", BoardPoint{60, 60}}}) {
    SCOPED_TRACE(type);
    Pupil& pupil = Start(type, code);
    AddPointRecord({60, 60}, {65, 65});
    pupil.Choose(1, 1);
    Press({62, 62});
    EXPECT_EQ(form_->Stage.BoardAnchor, expected);
    // 15 pixels off in x is out of reach: the ray starts at the press.
    Press({80, 60});
    EXPECT_EQ(form_->Stage.BoardAnchor, (BoardPoint{80, 60}));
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
    Press(c);
    form_->BoardMouseMove({platform::kLeftButton, 0, c.X + 50, c.Y - 50});
    EXPECT_EQ(!form_->Text.Caption().empty(), shown) << form_->Text.Caption();
  }
}

}  // namespace
}  // namespace quadrilaterals_test
