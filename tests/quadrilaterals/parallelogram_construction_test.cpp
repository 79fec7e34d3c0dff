// Every task code worked as intended on several seeds costs nothing and finishes a
// parallelogram; a whole series runs to its mark; a picture of a finished construction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/quadrilaterals/parallelogram_pupil.h"
#include "tests/support/screen_gestures.h"

namespace parallelogram_test {
namespace {

class IntendedConstruction : public ParallelogramTest, public ::testing::WithParamInterface<int> {};

TEST_P(IntendedConstruction, EveryCodeFinishesWithoutPenalty) {
  platform::SeedRandom(static_cast<std::uint32_t>(GetParam()));
  // One example per task line, each started through the continue button.
  parallelogram::RovnoForm& probe = OpenRovno(1);
  const std::vector<std::string> codes = LoadedCodes(probe);
  ASSERT_EQ(codes.size(), 60u);
  probe.Unload();
  driver_->Advance(10);
  parallelogram::RovnoForm& form = OpenRovno(static_cast<int>(codes.size()) + 1);
  for (const std::string& code : codes) {
    SCOPED_TRACE("task " + code);
    ASSERT_TRUE(StartTask(form, code));
    Pupil pupil(form, *driver_);
    pupil.WorkExample();
    EXPECT_TRUE(form.ConstructionFinished);
    EXPECT_EQ(shell::PenaltyPoints, 0);
    // The four vertices make a parallelogram: its diagonals halve each other.
    const auto v = ConstructedVertices();
    for (const kernel::BoardPoint& p : v) EXPECT_NE(p, (kernel::BoardPoint{0, 0}));
    EXPECT_LE(std::abs(v[0].X + v[2].X - v[1].X - v[3].X), 1);
    EXPECT_LE(std::abs(v[0].Y + v[2].Y - v[1].Y - v[3].Y), 1);

    // The totals are bytes, as in a series of at most five examples.
    const auto expected = static_cast<std::uint8_t>(shell::PositivePoints + 10);
    driver_->Click(form.PicTop[1]);
    EXPECT_EQ(shell::ErrorCount, 0);
    EXPECT_EQ(shell::PositivePoints, expected);
    EXPECT_FALSE(form.ImgHodnoceni.Enabled);  // the right picture: nothing to list
    ASSERT_TRUE(form.picPokracuj.Enabled);
    driver_->Click(form.picPokracuj);
    ASSERT_TRUE(form.IsLoaded());
  }
  EXPECT_EQ(shell::NegativePoints, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, IntendedConstruction, ::testing::Values(1, 2, 3));

TEST_F(ParallelogramTest, ASeriesRunsToItsMark) {
  platform::SeedRandom(21);
  parallelogram::RovnoForm& form = OpenRovno(3);
  for (int example = 1; example <= 3; ++example) {
    Pupil pupil(form, *driver_);
    pupil.WorkExample();
    ASSERT_NO_FATAL_FAILURE(test_support::CheckAndContinue(*driver_, form));
  }
  test_support::ExpectFaultlessSeries(3);
}

TEST_F(ParallelogramTest, APanKeepsTheFinishedFigureWithoutRegisteringItAgain) {
  platform::SeedRandom(4);
  parallelogram::RovnoForm& form = OpenRovno();
  ASSERT_TRUE(StartTask(form, "17"));
  Pupil(form, *driver_).WorkExample();
  ASSERT_TRUE(form.ConstructionFinished);
  const int objects = kernel::ObjectCount;
  const int points = kernel::PointCount;
  const kernel::BoardPoint a = ConstructedVertices()[0];
  for (int i = 0; i < 6; ++i) driver_->Click(form.picSipka[i % 2 == 0 ? 1 : 3]);
  EXPECT_EQ(kernel::ObjectCount, objects);
  EXPECT_EQ(kernel::PointCount, points);
  EXPECT_EQ(ConstructedVertices()[0], (kernel::BoardPoint{a.X + 60, a.Y + 60}));
  // The outline is drawn wide again: the middle of side AB is dark two pixels across.
  const auto v = ConstructedVertices();
  const int mx = (v[0].X + v[1].X) / 2;
  const int my = (v[0].Y + v[1].Y) / 2;
  int dark = 0;
  for (int dy = -2; dy <= 2; ++dy) {
    if (form.Pic.Image().Point(mx, my + dy) == platform::kBlack) ++dark;
  }
  EXPECT_GE(dark, 2);
}

class FinishedPicture : public ParallelogramTest,
                        public ::testing::WithParamInterface<const char*> {};

// Dark pixels of the board within `reach` of vertex k that lie on none of the strokes of the
// figure (its sides, its diagonals and the rays through S): the strokes of its letter.
int LetterPixelsNear(const platform::Surface& board, const std::array<kernel::BoardPoint, 4>& v,
                     std::size_t k, int reach) {
  struct Segment {
    kernel::BoardPoint from, to;
  };
  std::vector<Segment> strokes;
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = i + 1; j < 4; ++j) strokes.push_back({v[i], v[j]});
  }
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    if (o.Kind == "poloprimka") strokes.push_back({{o.X1, o.Y1}, {o.X2, o.Y2}});
  }
  auto onStroke = [&strokes](int x, int y) {
    for (const Segment& s : strokes) {
      const double dx = s.to.X - s.from.X;
      const double dy = s.to.Y - s.from.Y;
      const double t =
          std::clamp(((x - s.from.X) * dx + (y - s.from.Y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
      if (std::hypot(s.from.X + t * dx - x, s.from.Y + t * dy - y) < 3) return true;
    }
    return false;
  };
  const kernel::BoardPoint p = v[k];
  int count = 0;
  for (int y = p.Y - reach; y <= p.Y + reach; ++y) {
    for (int x = p.X - reach; x <= p.X + reach; ++x) {
      if (board.Point(x, y) == platform::kBlack && !onStroke(x, y)) ++count;
    }
  }
  return count;
}

// The finished figure: the given parallelogram, its outline drawn wide and every vertex
// lettered beside it.
TEST_P(FinishedPicture, ShowsTheGivenParallelogramLettered) {
  platform::SeedRandom(11);
  parallelogram::RovnoForm& form = OpenRovno();
  ASSERT_TRUE(StartTask(form, GetParam()));
  Pupil(form, *driver_).WorkExample();
  ASSERT_TRUE(form.ConstructionFinished);
  driver_->Click(form.PicTop[1]);
  ExpectTheGivenFigure(form);
  const platform::Surface& board = form.Pic.Image();
  const auto v = ConstructedVertices();
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(std::string(1, static_cast<char>('A' + k)));
    // Across the middle of the side from this vertex to the next.
    const kernel::BoardPoint next = v[(k + 1) % 4];
    const int mx = (v[k].X + next.X) / 2;
    const int my = (v[k].Y + next.Y) / 2;
    const bool steep = std::abs(next.Y - v[k].Y) > std::abs(next.X - v[k].X);
    int dark = 0;
    for (int d = -2; d <= 2; ++d) {
      const int x = steep ? mx + d : mx;
      const int y = steep ? my : my + d;
      dark += board.Point(x, y) == platform::kBlack ? 1 : 0;
    }
    EXPECT_GE(dark, 2) << "the outline is drawn wide";
    EXPECT_GE(LetterPixelsNear(board, v, k, 22), 8) << "the vertex is lettered";
  }
  const std::string path = std::string(QUADRILATERALS_TEST_OUTPUT_DIR) +
                           "/parallelogram_finished_" + GetParam() + ".png";
  EXPECT_TRUE(driver_->SavePng(path));
}

INSTANTIATE_TEST_SUITE_P(BothGroups, FinishedPicture, ::testing::Values("01", "58"));

}  // namespace
}  // namespace parallelogram_test

namespace parallelogram_test {
namespace {

TEST_F(ParallelogramTest, MarkedSampleIsSaved) {
  platform::SeedRandom(12);
  parallelogram::RovnoForm& form = OpenRovno();
  ASSERT_TRUE(StartTask(form, "57"));
  const auto givens = parallelogram::GivenElementsOf("57");
  ASSERT_TRUE(givens.has_value());
  for (int flag : *givens) {
    const parallelogram::SamplePoint p = parallelogram::PointOnElement(flag);
    int x = 0;
    int y = 0;
    ScreenPoint(form.SamplePic, p.X, p.Y, x, y);
    driver_->Click(x, y);
  }
  EXPECT_TRUE(form.Example.Marked[5] && form.Example.Marked[6] && form.Example.Marked[11]);
  EXPECT_TRUE(
      driver_->SavePng(std::string(QUADRILATERALS_TEST_OUTPUT_DIR) + "/parallelogram_marking.png"));
}

}  // namespace
}  // namespace parallelogram_test
