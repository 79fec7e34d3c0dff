// The name of a vertex found last stands outside its triangle, not only clear of the lines: a
// name inside would read as a point of the figure's interior.
#include <gtest/gtest.h>

#include <vector>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "tests/triangles/printed_text.h"
#include "tests/triangles/pupil.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

using kernel::BoardPoint;

// Whether q lies inside the triangle abc or on its sides.
bool InTriangle(BoardPoint q, BoardPoint a, BoardPoint b, BoardPoint c) {
  const auto turn = [](BoardPoint o, BoardPoint p, BoardPoint r) {
    return static_cast<long>(p.X - o.X) * (r.Y - o.Y) - static_cast<long>(p.Y - o.Y) * (r.X - o.X);
  };
  const long ab = turn(a, b, q);
  const long bc = turn(b, c, q);
  const long ca = turn(c, a, q);
  return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

class ThirdVertexNameOutside : public TriangleTest, public ::testing::WithParamInterface<int> {};

// Every example of a handful per type, the vertex well in view of the unpanned board; on the
// second screen both vertices where the loci meet twice.
TEST_P(ThirdVertexNameOutside, StandsOutsideItsTriangle) {
  constexpr int kMargin = 25;  // nearer the board's edge a name may be cut
  int seen = 0;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    platform::SeedRandom(seed * 13);
    triangles::TriangleForm& form = OpenScreen(GetParam());
    Pupil(form).WorkExample();
    form.CloseMarkingPanel();
    ASSERT_TRUE(form.ConstructionFinished);
    const platform::Surface& board = form.Pic.Image();
    const kernel::ConstructionObject& side = kernel::ObjectTable(1);
    std::vector<int> vertices = {kernel::ObjectCount};
    if (kernel::ObjectTable(kernel::ObjectCount).Name1.ends_with("'")) {
      vertices.push_back(kernel::ObjectCount - 1);
    }
    for (const int index : vertices) {
      const kernel::ConstructionObject& vertex = kernel::ObjectTable(index);
      ASSERT_EQ(vertex.Kind, kernel::ObjectKind::Point);
      const BoardPoint v = kernel::FirstPoint(vertex);
      if (v.X <= kMargin || v.X >= board.Width() - kMargin || v.Y <= kMargin ||
          v.Y >= board.Height() - kMargin) {
        continue;
      }
      ++seen;
      const auto ink = PrintedNear(board, vertex.Name1, v, true);
      ASSERT_TRUE(ink) << "seed " << seed << ": " << vertex.Name1 << " not found clear";
      int inside = 0;
      for (const BoardPoint q : *ink) {
        inside += InTriangle(q, kernel::FirstPoint(side), kernel::SecondPoint(side), v);
      }
      EXPECT_EQ(inside, 0) << "seed " << seed << ": " << inside << " pixels of " << vertex.Name1
                           << " at " << v.X << ", " << v.Y << " inside its triangle";
    }
    form.Unload();
    driver_->Advance(10);
  }
  EXPECT_GE(seen, 15);
}

INSTANTIATE_TEST_SUITE_P(AllTypes, ThirdVertexNameOutside, ::testing::Range(1, 9));

}  // namespace
}  // namespace triangles_test
