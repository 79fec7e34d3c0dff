// The pan arrows of both triangle screens: each arrow's limit, every new example unpanned, and a
// far third vertex found however the board is panned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kernel/construction_tables.h"
#include "kernel/vector2.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/support/drawn_loci.h"
#include "tests/support/error_log.h"
#include "tests/support/pan_checks.h"
#include "tests/triangles/pupil.h"
#include "tests/triangles/triangle_fixture.h"
#include "triangles/readouts.h"

namespace triangles_test {
namespace {

using kernel::BoardPoint;

TEST_F(TriangleTest, ArrowsStopAtTheirLimitAndANewExampleStartsUnpanned) {
  for (const int type : {1, 4}) {
    SCOPED_TRACE("type " + std::to_string(type));
    triangles::TriangleForm& form = OpenScreen(type);
    test_support::ExpectPanLimits(*driver_, form, 120);
    test_support::ExpectNewExampleUnpanned(*driver_, form, 120);
  }
}

// Arrow 1 moves the construction right, 2 left.
void PanTo(triangles::TriangleForm& form, int x) {
  for (int clicks = 0; clicks < 20 && kernel::ViewOffset.X != x; ++clicks) {
    form.picSipka.On.Click(kernel::ViewOffset.X < x ? 1 : 2);
  }
  ASSERT_EQ(kernel::ViewOffset, (BoardPoint{x, 0}));
}

// A level side and the ray from its left end, drawn on the board panned 140 pixels left; then,
// panned 140 pixels right, the parallel at the height. The loci meet 680 to 780 pixels right of
// the unpanned board's origin, which the board as it stands puts beyond 800: the vertex is found
// all the same, where the loci meet.
TEST_F(TriangleTest, AFarVertexIsFoundOnAPannedBoard) {
  struct Case {
    const char* Code;
    const char* Side;
    int SideRow;
    const char* Angle;
    int RayRow;
  };
  const Case cases[] = {{"05", "c", 1, "alfa", 1}, {"01", "a", 3, "beta", 2}};
  constexpr int kBaseY = 300;
  triangles::TriangleForm& form = OpenScreen(4);
  const std::vector<kernel::TaskRecord> tasks = LoadedTasks(form);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("task ") + c.Code);
    for (const kernel::TaskRecord& task : tasks) {
      if (task.TaskCode == c.Code) KeepOnlyTask(form, task);
    }
    bool found = false;
    for (std::uint32_t seed = 1; seed <= 5000 && !found; ++seed) {
      platform::SeedRandom(seed);
      form.PicTop_Click(2);
      Pupil pupil(form);
      const int side = pupil.ValueOf(c.Side);
      const int height = pupil.ValueOf(std::string("v") + c.Side);
      const int angle = pupil.ValueOf(c.Angle);
      if (angle >= 90) continue;
      const double theta = angle * std::numbers::pi / 180;
      const double reach = 8 * height / std::tan(theta);
      // The left end, on the board panned 140 left, such that the vertex lies 680 to 780 right of
      // the unpanned origin.
      const int low = std::max(10, static_cast<int>(std::ceil(680 - 140 - reach)));
      const int high = std::min(375 - 8 * side, static_cast<int>(780 - 140 - reach));
      if (low > high) continue;
      found = true;
      SCOPED_TRACE("seed " + std::to_string(seed));
      const BoardPoint left{(low + high) / 2, kBaseY};
      const double vertexX = left.X + 140 + reach;
      pupil.MarkGivens();
      PanTo(form, -140);
      pupil.Choose(1, c.SideRow);
      pupil.Type(std::to_string(side));
      pupil.Drag(left, {left.X + 8 * side, kBaseY});
      pupil.Choose(1, c.RayRow);
      pupil.Type(std::to_string(angle));
      const auto end = test_support::RayRelease(
          form.Pic, kernel::ToVector(left), test_support::Unit(theta), 150, [&](BoardPoint p) {
            const auto shown =
                triangles::RayAngle(kernel::ObjectTable(1), left, p.X - left.X, p.Y - left.Y);
            return shown && triangles::WholeNumber(*shown) == std::to_string(angle);
          });
      ASSERT_TRUE(end.has_value());
      pupil.Drag(left, *end);
      PanTo(form, 140);
      pupil.Choose(3, 1);
      pupil.Type(std::to_string(height));
      const BoardPoint on{192, kBaseY - 8 * height};
      pupil.Drag(on, on);
      EXPECT_TRUE(form.ConstructionFinished) << test_support::LoggedErrors();
      EXPECT_EQ(shell::PenaltyPoints, 0) << test_support::LoggedErrors();
      const kernel::ConstructionObject& vertex = kernel::ObjectTable(kernel::ObjectCount);
      EXPECT_EQ(vertex.Kind, kernel::ObjectKind::Point);
      if (vertex.Kind != kernel::ObjectKind::Point) continue;
      EXPECT_GT(vertex.X1, 800) << "the vertex lies beyond 800 on the board as it stands";
      EXPECT_NEAR(vertex.X1 - 140, vertexX, 8);
      EXPECT_NEAR(vertex.Y1, kBaseY - 8 * height, 2);
    }
    EXPECT_TRUE(found) << "no example gives a far enough vertex";
  }
}

}  // namespace
}  // namespace triangles_test
