// Lines in every direction, drawn with the mouse: rays and lines released in every whole degree
// (exactly right, up, left and down among them) as the board starts and near the axes after a
// pan; the perpendiculars and parallels to lines that lie along an axis or a degree off it, to a
// segment AB along an axis and to the level line that stands in where no line was chosen, before
// and after a pan. Each runs through its anchor at the right angle, previewed and stored, and
// every release returns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "circles/givens/given_figure.h"
#include "kernel/construction_tables.h"
#include "kernel/frame_push_out.h"
#include "kernel/lines.h"
#include "kernel/vector2.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/support/drawn_loci.h"

namespace circles_test {
namespace {

using kernel::BoardPoint;
using kernel::ToVector;
using kernel::Vector2;
using test_support::DirectionOf;
namespace kind = kernel::ObjectKind;

constexpr double kPi = std::numbers::pi;
constexpr int kW = 384, kH = 335;
// A single-precision angle is within this of the value it stands for.
constexpr double kAngleRounding = 4e-7;

double Radians(int degrees) {
  return degrees * kPi / 180;
}

// The whole pixel `reach` pixels from p in direction `degrees` (counter-clockwise, y down).
BoardPoint Towards(BoardPoint p, int degrees, int reach) {
  const Vector2 v = reach * test_support::Unit(Radians(degrees));
  return {p.X + int(std::lround(v.X)), p.Y + int(std::lround(v.Y))};
}

// Every whole degree, and the axes with a degree either side of each.
std::vector<int> EveryWholeDegree() {
  std::vector<int> degrees(360);
  std::iota(degrees.begin(), degrees.end(), 0);
  return degrees;
}
const std::vector<int> kNearTheAxes = {0, 1, 359, 180, 179, 181, 90, 89, 91, 270, 269, 271};

// How far direction a is turned from b: as directions, or as lines (either way along them).
double Turned(double a, double b) {
  return std::abs(std::remainder(a - b, 2 * kPi));
}
double TurnedAsLines(double a, double b) {
  return std::abs(std::remainder(a - b, kPi));
}

// A line drawn between whole-pixel ends p and q: through `through` within a pixel, in direction
// `angle` within the turn that the rounding of its ends gives it.
::testing::AssertionResult DrawnAlong(Vector2 p, Vector2 q, Vector2 through, double angle) {
  const Vector2 d = q - p;
  const double length = kernel::Length(d);
  auto failure = [&] {
    return ::testing::AssertionFailure()
           << "the line (" << p.X << ", " << p.Y << ")-(" << q.X << ", " << q.Y << ")";
  };
  if (length == 0) return failure() << " has no direction";
  const double off = std::abs(kernel::Cross(d, through - p)) / length;
  if (off > 1) {
    return failure() << " passes " << off << " px from (" << through.X << ", " << through.Y << ")";
  }
  const double turned = TurnedAsLines(DirectionOf(d), angle);
  if (turned > std::numbers::sqrt2 / length) {
    return failure() << " is turned " << turned << " rad from " << angle;
  }
  return ::testing::AssertionSuccess();
}

// A registered straight object drawn through `through` in direction `angle`: the line from its
// first point in the direction it was drawn in passes within a pixel of `through`, turned from
// `angle` by no more than the rounding of its drawn ends and `turn`; the angle it keeps and its
// second point, which the frame took in, keep to that line within the frame point's turn and
// offset.
::testing::AssertionResult StoredAlong(const kernel::ConstructionObject& o, Vector2 through,
                                       double angle, double turn = 0) {
  const Vector2 p = ToVector(kernel::FirstPoint(o));
  const Vector2 drawn = kernel::DrawnDirection(o);
  const double length = kernel::Length(drawn);
  auto failure = [&] {
    return ::testing::AssertionFailure()
           << o.Kind << ' ' << o.Name1 << " (" << o.X1 << ", " << o.Y1 << ")-(" << o.X2 << ", "
           << o.Y2 << ") drawn (" << drawn.X << ", " << drawn.Y << ") at " << o.Angle;
  };
  if (length == 0) return failure() << " has no direction";
  const double off = std::abs(kernel::Cross(drawn, through - p)) / length;
  if (off > 1) {
    return failure() << " passes " << off << " px from (" << through.X << ", " << through.Y << ")";
  }
  const double turned = TurnedAsLines(DirectionOf(drawn), angle);
  if (turned > std::numbers::sqrt2 / length + turn) {
    return failure() << " is turned " << turned << " rad from " << angle;
  }
  if (Turned(o.Angle, DirectionOf(drawn)) > kernel::kHoldingTurn + kAngleRounding) {
    return failure() << ": its angle is turned from the drawn direction";
  }
  const Vector2 second = ToVector(kernel::SecondPoint(o)) - p;
  if (std::abs(kernel::Cross(drawn, second)) / length > kernel::kFramePointOffset + 1e-9) {
    return failure() << ": its second point lies off the drawn line";
  }
  return ::testing::AssertionSuccess();
}

// Upright or level: both points on one column or one row.
bool AlongAnAxis(const kernel::ConstructionObject& o) {
  return o.X1 == o.X2 || o.Y1 == o.Y2;
}
bool IsAxis(float angle) {
  return std::abs(std::remainder(double(angle), kPi / 2)) < kAngleRounding;
}

const kernel::ConstructionObject& Last() {
  return kernel::ObjectTable(kernel::ObjectCount);
}

const kernel::ConstructionObject& Named(const std::string& name) {
  for (int i = kernel::ObjectCount; i >= 1; --i) {
    if (kernel::ObjectTable(i).Name1 == name) return kernel::ObjectTable(i);
  }
  ADD_FAILURE() << "no object " << name;
  return kernel::ObjectTable(0);
}

// The first seed from `seed` on whose figure of the code `fits` holds.
std::uint32_t SeedFrom(std::uint32_t seed, int code,
                       const std::function<bool(const std::vector<circles::GivenElement>&)>& fits) {
  for (;; ++seed) {
    platform::SeedRandom(seed);
    if (fits(circles::MakeGivenFigure(code, kW, kH))) return seed;
  }
}

class LineDirections : public CircleTest {
 protected:
  // An example of the code with the figure of the seed, its givens marked and placed.
  Pupil& Begin(int code, std::uint32_t seed) {
    if (form_ == nullptr) form_ = &OpenScreen(12);
    StartExample(*form_, code);
    platform::SeedRandom(seed);
    pupil_ = std::make_unique<Pupil>(*form_, *driver_);
    pupil_->MarkGivens();
    return *pupil_;
  }

  // The board panned by an arrow across and one upright, moving A towards the middle.
  void Pan() {
    const BoardPoint a = Pupil::PointNamed("A");
    const BoardPoint before = kernel::ViewOffset;
    driver_->Click(form_->picSipka[a.X < kW / 2 ? 1 : 2]);
    driver_->Click(form_->picSipka[a.Y < kH / 2 ? 3 : 4]);
    EXPECT_EQ(std::abs(kernel::ViewOffset.X - before.X), 20);
    EXPECT_EQ(std::abs(kernel::ViewOffset.Y - before.Y), 20);
  }

  // A drag from `from` to `to` whose preview `previewed` judges before the release. A preview
  // judged wrong is not released (its far ends could keep the drawing busy long): false.
  bool Drag(BoardPoint from, BoardPoint to,
            const std::function<::testing::AssertionResult(BoardPoint)>& previewed) {
    bool released = false;
    pupil_->BeforeRelease = [&](BoardPoint at) {
      const ::testing::AssertionResult preview = previewed(at);
      EXPECT_TRUE(form_->Line1.Visible()) << "no preview";
      EXPECT_TRUE(preview) << "the preview";
      released = preview && form_->Line1.Visible();
      return released;
    };
    pupil_->Drag(from, to);
    pupil_->BeforeRelease = nullptr;
    return released;
  }

  Vector2 PreviewEnd(bool first) const {
    const platform::LineShape& l = form_->Line1;
    return first ? Vector2{double(l.X1), double(l.Y1)} : Vector2{double(l.X2), double(l.Y2)};
  }

  // The preview runs from `from` to the pointer.
  ::testing::AssertionResult PreviewFrom(BoardPoint from, BoardPoint at) const {
    const platform::LineShape& l = form_->Line1;
    if (l.X1 == from.X && l.Y1 == from.Y && l.X2 == at.X && l.Y2 == at.Y) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the preview (" << l.X1 << ", " << l.Y1 << ")-(" << l.X2 << ", " << l.Y2 << ")";
  }

  // The preview runs through the pointer in direction `angle`.
  ::testing::AssertionResult PreviewAlong(BoardPoint at, double angle) const {
    return DrawnAlong(PreviewEnd(true), PreviewEnd(false), ToVector(at), angle);
  }

  // A ray or a line from `from` released `reach` pixels away in each of the whole degrees:
  // previewed from `from` to the pointer, stored from `from` in the direction it was drawn
  // (exactly upright or level along an axis), and taken back.
  void SweepFrom(BoardPoint from, int reach, const char* kind, const std::vector<int>& directions,
                 const std::function<void()>& arm) {
    const int givens = kernel::ObjectCount;
    for (const int degrees : directions) {
      SCOPED_TRACE(::testing::Message() << degrees << " degrees");
      const BoardPoint to = Towards(from, degrees, reach);
      arm();
      ASSERT_TRUE(Drag(from, to, [&](BoardPoint at) { return PreviewFrom(from, at); }));
      ASSERT_EQ(kernel::ObjectCount, givens + 1);
      const kernel::ConstructionObject& o = Last();
      EXPECT_EQ(o.Kind, kind);
      EXPECT_EQ(kernel::FirstPoint(o), from);
      const double drawn = DirectionOf(ToVector(to) - ToVector(from));
      EXPECT_TRUE(StoredAlong(o, ToVector(from), drawn, kernel::kHoldingTurn));
      EXPECT_LE(Turned(o.Angle, drawn), kernel::kHoldingTurn + kAngleRounding);
      if (degrees % 90 == 0) {
        EXPECT_TRUE(AlongAnAxis(o));
      }
      pupil_->Choose(5);
      ASSERT_EQ(kernel::ObjectCount, givens);
      ASSERT_FALSE(HasFailure());
    }
  }

  // A perpendicular to `reference` pressed at `from` and released at `to`: previewed and stored
  // through the pointer at a right angle to the reference's angle, upright or level where that
  // angle is an axis. `snapsTo` is where a release near the step's point moves it.
  void ExpectPerpendicular(const kernel::ConstructionObject& reference, BoardPoint from,
                           BoardPoint to, std::optional<BoardPoint> snapsTo = std::nullopt) {
    const double angle = double(reference.Angle) + kPi / 2;
    const int before = kernel::ObjectCount;
    Vector2 first, second;
    ASSERT_TRUE(Drag(from, to, [&](BoardPoint at) {
      first = PreviewEnd(true);
      second = PreviewEnd(false);
      return PreviewAlong(at, angle);
    }));
    ASSERT_EQ(kernel::ObjectCount, before + 1);
    const kernel::ConstructionObject& o = Last();
    EXPECT_EQ(o.Kind, kind::Perpendicular);
    EXPECT_TRUE(StoredAlong(o, ToVector(snapsTo.value_or(to)), angle, kernel::kHoldingTurn));
    if (!snapsTo) {
      // What the preview showed is what the release registered.
      EXPECT_EQ(kernel::FirstPoint(o), test_support::Rounded(first));
      EXPECT_EQ(test_support::Rounded(kernel::DrawnDirection(o)),
                test_support::Rounded(second - first));
    }
    if (IsAxis(reference.Angle)) {
      EXPECT_TRUE(AlongAnAxis(o));
    }
  }

  // A parallel to `reference` pressed at `from` and released at `to`: previewed as the
  // reference's segment with its first point at the pointer, stored through the pointer along it.
  void ExpectParallel(const kernel::ConstructionObject& reference, BoardPoint from, BoardPoint to) {
    const Vector2 along =
        ToVector(kernel::SecondPoint(reference)) - ToVector(kernel::FirstPoint(reference));
    const int before = kernel::ObjectCount;
    ASSERT_TRUE(Drag(from, to, [&](BoardPoint at) {
      const BoardPoint end{at.X + int(along.X), at.Y + int(along.Y)};
      return PreviewFrom(at, end);
    }));
    ASSERT_EQ(kernel::ObjectCount, before + 1);
    const kernel::ConstructionObject& o = Last();
    EXPECT_EQ(o.Kind, kind::Parallel);
    EXPECT_EQ(kernel::FirstPoint(o), to);
    EXPECT_TRUE(StoredAlong(o, ToVector(to), DirectionOf(along)));
    if (AlongAnAxis(reference)) {
      EXPECT_TRUE(AlongAnAxis(o));
    }
  }

  circles::TecnyForm* form_ = nullptr;
  std::unique_ptr<Pupil> pupil_;
};

// Code 04, step 1: the ray from A, in every whole degree as the board starts, near the axes after
// a pan. A ray is no step of these constructions: only the step back follows it, and no list
// offers it to a perpendicular or a parallel.
TEST_F(LineDirections, RaysInEveryWholeDegree) {
  Pupil& pupil = Begin(4, 1);
  const auto arm = [&] { pupil.Choose(1); };
  ASSERT_NO_FATAL_FAILURE(
      SweepFrom(Pupil::PointNamed("A"), 50, kind::Ray, EveryWholeDegree(), arm));
  SCOPED_TRACE("panned");
  Pan();
  ASSERT_NO_FATAL_FAILURE(SweepFrom(Pupil::PointNamed("A"), 50, kind::Ray, kNearTheAxes, arm));
}

// Code 09, step 1: the line from A ("přímka AS"), released well short of S, as the rays are.
TEST_F(LineDirections, LinesInEveryWholeDegree) {
  Pupil& pupil = Begin(9, 1);
  const auto arm = [&] { pupil.Choose(1, 1); };
  ASSERT_NO_FATAL_FAILURE(
      SweepFrom(Pupil::PointNamed("A"), 40, kind::Line, EveryWholeDegree(), arm));
  SCOPED_TRACE("panned");
  Pan();
  ASSERT_NO_FATAL_FAILURE(SweepFrom(Pupil::PointNamed("A"), 40, kind::Line, kNearTheAxes, arm));
}

// How far q lies from the line through p in direction `degrees`.
double Off(BoardPoint p, int degrees, BoardPoint q) {
  return std::abs(kernel::Cross(test_support::Unit(Radians(degrees)), ToVector(q) - ToVector(p)));
}

// A figure of code 09 whose lines through A in these directions cut k2 well inside it, with A
// far enough from the edges for a pan.
std::function<bool(const std::vector<circles::GivenElement>&)> CutsK2(std::vector<int> directions) {
  return [directions](const std::vector<circles::GivenElement>& f) {
    const BoardPoint s = f[2].P1, a = f[3].P1;
    if (a.X < 45 || a.X > kW - 45 || a.Y < 45 || a.Y > kH - 45) return false;
    for (int d : directions) {
      if (Off(a, d, s) > f[1].Radius - 5) return false;
    }
    return true;
  };
}

// Code 09: the line AS drawn from A along an axis or a degree off it, cutting k2; its
// intersections and the centres S1 and S2 picked; then, at step 6, a perpendicular and a parallel
// to it, each taken back, before and after a pan.
TEST_F(LineDirections, PerpendicularsAndParallelsToLinesAlongTheAxes) {
  const std::uint32_t level = SeedFrom(1, 9, CutsK2({359, 0, 1}));
  const std::uint32_t upright = SeedFrom(1, 9, CutsK2({89, 90, 91}));
  for (const int degrees : kNearTheAxes) {
    SCOPED_TRACE(::testing::Message() << "the line AS at " << degrees << " degrees");
    Pupil& pupil = Begin(9, degrees % 180 < 45 || degrees % 180 > 135 ? level : upright);
    const BoardPoint a = Pupil::PointNamed("A");
    pupil.Choose(1, 1);
    ASSERT_TRUE(
        Drag(a, Towards(a, degrees, 40), [&](BoardPoint at) { return PreviewFrom(a, at); }));
    ASSERT_TRUE(kernel::IsPoint(form_->IntersectionPoints[1]));
    pupil.PickBoth();
    for (int centre = 0; centre < 2; ++centre) {
      pupil.Choose(2);
      pupil.Click(form_->PickedPoints[static_cast<std::size_t>(centre)]);
    }
    ASSERT_EQ(form_->StepNumber, 6);
    if (degrees % 90 == 0) {
      EXPECT_TRUE(AlongAnAxis(Named("AS")));
    }
    for (const bool panned : {false, true}) {
      SCOPED_TRACE(panned ? "panned" : "as the board starts");
      if (panned) Pan();
      const kernel::ConstructionObject as = Named("AS");
      const BoardPoint from{kW / 2, kH / 2}, to = Towards(from, degrees + 45, 30);
      pupil.Choose(2, 1);
      ASSERT_NO_FATAL_FAILURE(ExpectPerpendicular(as, from, to));
      pupil.Choose(5);
      pupil.Choose(3, 1);
      ASSERT_NO_FATAL_FAILURE(ExpectParallel(as, from, to));
      pupil.Choose(5);
    }
    ASSERT_FALSE(HasFailure());
  }
}

// Code 09, step 1: the perpendicular and the parallel that the buttons arm with no line chosen
// refer to a level line through the press.
TEST_F(LineDirections, PerpendicularAndParallelToTheLevelLineThatStandsIn) {
  Pupil& pupil = Begin(9, 1);
  for (const bool panned : {false, true}) {
    SCOPED_TRACE(panned ? "panned" : "as the board starts");
    if (panned) Pan();
    // Well beside S, which a perpendicular released within 14 pixels of it would pass through.
    const BoardPoint s = Pupil::PointNamed("S");
    const BoardPoint from{s.X < kW / 2 ? s.X + 60 : s.X - 60, s.Y < kH / 2 ? s.Y + 50 : s.Y - 50};
    const BoardPoint to{from.X + 7, from.Y - 11};
    kernel::ConstructionObject level;
    level.X1 = from.X;
    level.Y1 = from.Y;
    level.X2 = from.X + 100;
    level.Y2 = from.Y;
    pupil.Choose(2);
    ASSERT_NO_FATAL_FAILURE(ExpectPerpendicular(level, from, to));
    pupil.Choose(5);
    pupil.Choose(3);
    ASSERT_NO_FATAL_FAILURE(ExpectParallel(level, from, to));
    pupil.Choose(5);
  }
}

int Sign(int v) {
  return (v > 0) - (v < 0);
}

// Code 05 with the segment AB along an axis, each way. Panned: the parallel to AB, taken back,
// and the perpendicular to AB through its midpoint C. As the board starts: the parallel again, the
// axis of AB pressed beside its midpoint, its intersection D with a, and the perpendicular to AB
// that step 4 draws where it is released (the axis comes last: it has no preview to stop at).
TEST_F(LineDirections, AxisPerpendicularAndParallelOfASegmentAlongAnAxis) {
  for (const BoardPoint way :
       {BoardPoint{1, 0}, BoardPoint{-1, 0}, BoardPoint{0, -1}, BoardPoint{0, 1}}) {
    SCOPED_TRACE(::testing::Message() << "AB along (" << way.X << ", " << way.Y << ")");
    const std::uint32_t seed = SeedFrom(1, 5, [&](const std::vector<circles::GivenElement>& f) {
      return Sign(f[0].P2.X - f[0].P1.X) == way.X && Sign(f[0].P2.Y - f[0].P1.Y) == way.Y;
    });
    const BoardPoint from{kW / 2, kH / 2}, to{kW / 2 - 9, kH / 2 + 13};
    Pupil* pupil = &Begin(5, seed);
    Pan();
    const kernel::ConstructionObject ab = kernel::ObjectTable(1);
    ASSERT_TRUE(AlongAnAxis(ab));
    pupil->Choose(3, 2);
    ASSERT_NO_FATAL_FAILURE(ExpectParallel(ab, from, to));
    pupil->Choose(5);
    pupil->Choose(2);
    pupil->Click(form_->PickedPoints[0]);
    const BoardPoint c = Pupil::PointNamed("C");
    pupil->Choose(2, 1);
    ASSERT_NO_FATAL_FAILURE(ExpectPerpendicular(ab, {c.X + 20, c.Y - 20}, {c.X + 5, c.Y - 6}, c));

    pupil = &Begin(5, seed);
    const kernel::ConstructionObject unpanned = kernel::ObjectTable(1);
    ASSERT_EQ(unpanned.Angle, ab.Angle);
    pupil->Choose(3, 2);
    ASSERT_NO_FATAL_FAILURE(ExpectParallel(unpanned, from, to));
    pupil->Choose(5);
    const BoardPoint m{platform::RoundHalfEven((unpanned.X2 - unpanned.X1) / 2.0 + unpanned.X1),
                       platform::RoundHalfEven((unpanned.Y2 - unpanned.Y1) / 2.0 + unpanned.Y1)};
    pupil->Choose(1, 1);
    pupil->Click({m.X + 4, m.Y + 3});
    const double across = double(unpanned.Angle) + kPi / 2;
    EXPECT_TRUE(StoredAlong(Named("b"), ToVector(m), across, kernel::kHoldingTurn));
    EXPECT_TRUE(AlongAnAxis(Named("b")));
    pupil->PickFirstIntersection();
    ASSERT_EQ(form_->StepNumber, 4);
    pupil->Choose(2, 1);
    ASSERT_NO_FATAL_FAILURE(ExpectPerpendicular(unpanned, from, to));
    ASSERT_FALSE(HasFailure());
  }
}

}  // namespace
}  // namespace circles_test
