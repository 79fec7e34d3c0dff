// A whole series of each type, worked through the screen's own buttons, runs to its mark; and
// pictures of a finished construction of each screen.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "kernel/construction_tables.h"

#include "platform/random.h"
#include "tests/support/screen_gestures.h"
#include "tests/triangles/printed_text.h"
#include "tests/triangles/pupil.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

class Series : public TriangleTest, public ::testing::WithParamInterface<int> {};

TEST_P(Series, RunsToItsMark) {
  platform::SeedRandom(static_cast<std::uint32_t>(GetParam()) * 7);
  triangles::TriangleForm& form = OpenScreen(GetParam(), 2);
  for (int example = 1; example <= 2; ++example) {
    Pupil pupil(form);
    pupil.WorkExample();
    ASSERT_NO_FATAL_FAILURE(test_support::CheckAndContinue(*driver_, form));
  }
  test_support::ExpectFaultlessSeries(2);
}

INSTANTIATE_TEST_SUITE_P(AllTypes, Series, ::testing::Range(1, 9));

// The screen of the type parameter with an example worked to its finished figure.
class FinishedFigure : public TriangleTest, public ::testing::WithParamInterface<int> {
 protected:
  triangles::TriangleForm& WorkedScreen(std::uint32_t seed) {
    platform::SeedRandom(seed);
    triangles::TriangleForm& form = OpenScreen(GetParam());
    Pupil(form).WorkExample();
    form.CloseMarkingPanel();
    return form;
  }
};

using FinishedPicture = FinishedFigure;

// The finished figure: the triangle drawn over the construction at its three vertices, each
// vertex named beside it; the screen is saved for review.
TEST_P(FinishedPicture, ShowsTheTriangleAndItsVertexNames) {
  triangles::TriangleForm& form = WorkedScreen(11);
  ASSERT_TRUE(form.ConstructionFinished);
  const Pupil pupil(form);
  const platform::Surface& board = form.Pic.Image();
  const kernel::ConstructionObject& side = kernel::ObjectTable(1);
  const kernel::ConstructionObject& vertex = kernel::ObjectTable(4);
  ASSERT_EQ(vertex.Kind, kernel::ObjectKind::Point);
  const std::array<kernel::BoardPoint, 3> corners = {
      kernel::FirstPoint(side), kernel::SecondPoint(side), kernel::FirstPoint(vertex)};
  for (std::size_t i = 0; i < 3; ++i) {
    const kernel::BoardPoint p = corners[i];
    const kernel::BoardPoint q = corners[(i + 1) % 3];
    // Two pixels wide and black along every side of the triangle.
    for (const double t : {0.3, 0.7}) {
      const int x = static_cast<int>(std::lround(p.X + t * (q.X - p.X)));
      const int y = static_cast<int>(std::lround(p.Y + t * (q.Y - p.Y)));
      int black = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) black += board.Point(x + dx, y + dy) == platform::kBlack;
      }
      EXPECT_GE(black, 4) << "side " << i << " at " << x << ", " << y;
    }
  }
  // Beside each vertex its name is printed in the board's font.
  const std::string names = "ABC";
  std::array<std::string, 3> cornerNames = {side.Name1, side.Name2, vertex.Name1};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NE(cornerNames[i], "");
    EXPECT_TRUE(PrintedNear(board, cornerNames[i], corners[i])) << cornerNames[i];
  }
  EXPECT_EQ(vertex.Name1,
            pupil.SideLetter() == "c" ? "C" : (pupil.SideLetter() == "b" ? "B" : "A"));
  const std::string path = std::string(TRIANGLES_TEST_OUTPUT_DIR) + "/finished_type" +
                           std::to_string(GetParam()) + ".png";
  EXPECT_TRUE(driver_->SavePng(path));
}

INSTANTIATE_TEST_SUITE_P(BothScreens, FinishedPicture, ::testing::Values(2, 7));

using ThirdVertexName = FinishedFigure;

// The name of the vertex found last stands clear of the triangle's sides and of the loci that
// meet there, also where a pan has drawn the finished figure again; the board is panned until
// the vertex is well in view.
TEST_P(ThirdVertexName, StandsClearOfTheLines) {
  constexpr int kMargin = 25;  // nearer the board's edge a name may be cut
  int seen = 0;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    triangles::TriangleForm& form = WorkedScreen(seed);
    ASSERT_TRUE(form.ConstructionFinished);
    const platform::Surface& board = form.Pic.Image();
    for (int pans = 0; pans <= 8; ++pans) {
      const kernel::ConstructionObject& vertex = kernel::ObjectTable(kernel::ObjectCount);
      ASSERT_EQ(vertex.Kind, kernel::ObjectKind::Point);
      const int x = vertex.X1;
      const int y = vertex.Y1;
      const int right = board.Width() - kMargin;
      const int bottom = board.Height() - kMargin;
      if (x > kMargin && x < right && y > kMargin && y < bottom) {
        ++seen;
        EXPECT_TRUE(PrintedNear(board, vertex.Name1, kernel::FirstPoint(vertex), true))
            << "seed " << seed << " after " << pans << " pans";
      }
      // Arrows 1 to 4 move the figure right, left, down and up.
      const int arrow = x >= right ? 2 : (x <= kMargin ? 1 : (y >= bottom ? 4 : 3));
      driver_->Click(form.picSipka[arrow]);
    }
    form.Unload();
    driver_->Advance(10);
  }
  EXPECT_GE(seen, 3);
}

INSTANTIATE_TEST_SUITE_P(AllTypes, ThirdVertexName, ::testing::Range(1, 9));

}  // namespace
}  // namespace triangles_test
