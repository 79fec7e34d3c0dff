// A press on the board snaps to the nearest named point within reach, by straight distance and
// whichever record holds it; a line's second point, pushed out to the frame, is none.
#include <gtest/gtest.h>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "tests/triangles/pupil.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

using kernel::BoardPoint;

TEST_F(TriangleTest, APressSnapsToTheNearestNamedPoint) {
  for (const int button : {1, 4}) {  // a ray from A, a circle about A
    SCOPED_TRACE(button == 1 ? "ray" : "circle");
    platform::SeedRandom(3);
    triangles::TriangleForm& form = OpenScreen(3);
    for (const kernel::TaskRecord& task : LoadedTasks(form)) {
      if (task.TaskCode == "7") KeepOnlyTask(form, task);  // alfa, beta, c: the side AB first
    }
    form.PicTop_Click(2);
    Pupil pupil(form);
    pupil.MarkGivens();
    pupil.DrawSide();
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

}  // namespace
}  // namespace triangles_test
