// A press on the board snaps to the nearest named point within reach, by straight distance and
// whichever record holds it; a line's or ray's second point, pushed out to the frame, is none.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "tests/triangles/pupil.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

using kernel::BoardPoint;

std::string Text(BoardPoint p) {
  return std::to_string(p.X) + "," + std::to_string(p.Y);
}

class BoardSnap : public TriangleTest {
 protected:
  // Type 3 with its task alfa, beta, c (the side AB first), the givens marked and AB drawn by
  // pupil_.
  triangles::TriangleForm& SideABDrawn() {
    platform::SeedRandom(3);
    triangles::TriangleForm& form = OpenScreen(3);
    for (const kernel::TaskRecord& task : LoadedTasks(form)) {
      if (task.TaskCode == "7") KeepOnlyTask(form, task);
    }
    form.PicTop_Click(2);
    pupil_.emplace(form);
    pupil_->MarkGivens();
    pupil_->DrawSide();
    return form;
  }
  std::optional<Pupil> pupil_;
};

TEST_F(BoardSnap, APressSnapsToTheNearestNamedPoint) {
  for (const int button : {1, 4}) {  // a ray from A, a circle about A
    SCOPED_TRACE(button == 1 ? "ray" : "circle");
    triangles::TriangleForm& form = SideABDrawn();
    Pupil& pupil = *pupil_;
    const BoardPoint a = pupil.PointOf("A");
    // Recorded after A: a line p starting 6 pixels right of A, whose frame point lies 3 pixels
    // left of it.
    kernel::PointRecord line;
    line.X1 = a.X + 6, line.Y1 = a.Y, line.Name1 = "p";
    line.X2 = a.X - 3, line.Y2 = a.Y;
    line.FigurePoints = 1;
    ASSERT_TRUE(kernel::AppendPointRecord(line));
    // And a point q 9 pixels left of A and 4 above it.
    kernel::PointRecord q;
    q.X1 = a.X - 9, q.Y1 = a.Y - 4, q.Name1 = "q";
    q.FigurePoints = 1;
    ASSERT_TRUE(kernel::AppendPointRecord(q));
    pupil.Choose(button, 1);
    for (const BoardPoint press : {BoardPoint{a.X + 2, a.Y}, BoardPoint{a.X - 3, a.Y + 1}}) {
      form.BoardMouseDown({platform::kLeftButton, 0, press.X, press.Y});
      EXPECT_EQ(form.ThisStep.AnchorPoint, a) << "pressed at " << press.X << "," << press.Y;
    }
    form.BoardMouseDown({platform::kLeftButton, 0, a.X + 5, a.Y});
    EXPECT_EQ(form.ThisStep.AnchorPoint, (BoardPoint{a.X + 6, a.Y})) << "nearer to p";
    // 5 pixels from q straight, 4 from A in each axis: q is the nearer one.
    form.BoardMouseDown({platform::kLeftButton, 0, a.X - 4, a.Y - 4});
    EXPECT_EQ(form.ThisStep.AnchorPoint, (BoardPoint{a.X - 9, a.Y - 4})) << "nearer to q";
  }
}

// A ray drawn from a point off the figure: its vertex is a named point, which the next press
// within reach starts from (a ray's within 8 pixels, a circle's within 15); its second point,
// pushed out to the frame, is none, and a press beside it stays where it was pressed.
TEST_F(BoardSnap, ARaysVertexTakesTheNextPressItsFramePointNone) {
  for (const int button : {1, 4}) {  // the second locus a ray, a circle
    SCOPED_TRACE(button == 1 ? "ray" : "circle");
    triangles::TriangleForm& form = SideABDrawn();
    Pupil& pupil = *pupil_;
    const BoardPoint vertex{192, 180};  // well above the side AB, far from every named point
    pupil.Choose(1, 1);
    pupil.Drag(vertex, {vertex.X - 100, vertex.Y - 100});
    const kernel::ConstructionObject& ray = kernel::ObjectTable(kernel::ObjectCount);
    ASSERT_EQ(ray.Kind, kernel::ObjectKind::Ray);
    ASSERT_EQ(kernel::FirstPoint(ray), vertex);
    const BoardPoint frame = kernel::SecondPoint(ray);
    ASSERT_TRUE(frame.X == 15 || frame.Y == 10) << frame.X << "," << frame.Y;
    pupil.Choose(button, 1);
    // Where the press at p starts the object.
    const auto startOf = [&](BoardPoint p) {
      form.BoardMouseDown({platform::kLeftButton, 0, p.X, p.Y});
      return Text(form.ThisStep.AnchorPoint);
    };
    for (const BoardPoint off : {BoardPoint{3, -2}, BoardPoint{-5, 4}}) {
      const BoardPoint byVertex{vertex.X + off.X, vertex.Y + off.Y};
      EXPECT_EQ(startOf(byVertex), Text(vertex)) << "pressed at " << Text(byVertex);
      const BoardPoint byFrame{frame.X + off.X, frame.Y + off.Y};
      EXPECT_EQ(startOf(byFrame), Text(byFrame)) << "pressed by the frame point " << Text(frame);
    }
  }
}

}  // namespace
}  // namespace triangles_test
