// The line-making tools of both triangle screens pressed, dragged and released in every whole
// degree, the four axes exactly among them, on the board as it starts and after a pan: the side
// and the ray where they are drawn, and a perpendicular and a parallel to either through the point
// they are drawn at and at the angle their reference gives, as the rubber band shows them and as
// they are stored.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "kernel/construction_tables.h"
#include "kernel/frame_push_out.h"
#include "kernel/vector2.h"
#include "tests/support/drawn_loci.h"
#include "tests/triangles/pupil.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

using kernel::BoardPoint;
using kernel::ToVector;
using test_support::Spot;
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

constexpr double kPi = std::numbers::pi;

// The side starts at kStart; a ray reaches kRayReach from its vertex; the perpendiculars and
// parallels are pressed at kPress and released at kAt.
constexpr BoardPoint kStart{130, 150};
constexpr int kRayReach = 100;
constexpr BoardPoint kPress{260, 250};
constexpr BoardPoint kAt{110, 80};

BoardPoint Toward(BoardPoint from, int degrees, int reach) {
  const double a = degrees * kPi / 180;
  return {from.X + static_cast<int>(std::lround(reach * std::cos(a))),
          from.Y - static_cast<int>(std::lround(reach * std::sin(a)))};
}

// A line through two whole-pixel points.
struct Line {
  Spot From, To;
};

Line LineOf(const platform::LineShape& l) {
  return {{double(l.X1), double(l.Y1)}, {double(l.X2), double(l.Y2)}};
}
Line LineOf(const kernel::ConstructionObject& o) {
  return {ToVector(kernel::FirstPoint(o)), ToVector(kernel::SecondPoint(o))};
}

std::ostream& operator<<(std::ostream& out, const Line& l) {
  return out << "(" << l.From.X << ", " << l.From.Y << ")-(" << l.To.X << ", " << l.To.Y << ")";
}

// What the rounding of two whole-pixel ends can turn a line by.
double RoundingTurn(const Line& l) {
  return std::atan(1 / kernel::Length(l.To - l.From));
}

// How far p lies from the line.
double Off(const Line& l, Spot p) {
  const Spot along = l.To - l.From;
  return std::abs(kernel::Cross(along, p - l.From)) / kernel::Length(along);
}

// A line along an axis, even one that a single-precision angle gives only within its rounding,
// lies exactly upright or level.
AssertionResult AlongItsAxis(const std::string& what, const Line& l, double direction) {
  constexpr double kAxisRounding = 1e-6;
  const double c = std::abs(std::cos(direction));
  if (c > kAxisRounding && std::abs(std::sin(direction)) > kAxisRounding) {
    return AssertionSuccess();
  }
  const bool level = c > 0.5;
  if (level ? l.From.Y == l.To.Y : l.From.X == l.To.X) return AssertionSuccess();
  return AssertionFailure() << what << " " << l << " is not " << (level ? "level" : "upright");
}

// Whether the line runs through `through` within a pixel, turned from `direction` (either way
// along) by no more than `turn`, and exactly upright or level where `direction` is an axis.
AssertionResult Runs(const std::string& what, const Line& l, Spot through, double direction,
                     double turn) {
  const double off = Off(l, through);
  const double turned =
      std::abs(std::remainder(test_support::DirectionOf(l.To - l.From) - direction, kPi));
  if (off <= 1) {
    if (auto axis = AlongItsAxis(what, l, direction); !axis) return axis;
    if (turned <= turn) return AssertionSuccess();
  }
  return AssertionFailure() << what << " " << l << " runs " << off << " px from (" << through.X
                            << ", " << through.Y << "), turned " << turned << " rad from "
                            << direction << " (at most " << turn << ")";
}

// Whether the stored angle of an object is `direction`, sense included, within `turn`.
AssertionResult Heads(const std::string& what, float angle, double direction, double turn) {
  const double turned = std::abs(std::remainder(angle - direction, 2 * kPi));
  if (turned <= turn) return AssertionSuccess();
  return AssertionFailure() << what << " holds the angle " << angle << " for the direction "
                            << direction << " (off by " << turned << ", at most " << turn << ")";
}

class LinesEveryWay : public TriangleTest {
 protected:
  // The side AB, AC or BC that the task starts from, toward every whole degree, each time with a
  // perpendicular and a parallel to it; on odd degrees the board is panned after the side.
  void SweepSides(int exerciseType) {
    Open(exerciseType);
    for (int d = 0; d < 360; ++d) {
      SCOPED_TRACE("the side toward " + std::to_string(d) + "°");
      ASSERT_TRUE(DrawsSide(d));
      if (d % 2 == 1) form_->picSipka.On.Click(d % 4 == 1 ? 2 : 1);
      ASSERT_NO_FATAL_FAILURE(DrawLinesTo(1));
      pupil_->StepBack();
    }
  }

  // On the second screen, the side level, then the ray of the given angle from its vertex toward
  // every whole degree, each time with a perpendicular and a parallel to it; on odd degrees the
  // board is panned after the ray, left and back right in turn.
  void SweepRays(int exerciseType) {
    Open(exerciseType);
    ASSERT_TRUE(DrawsSide(0));
    const std::string angle = kernel::TaskTable(form_->CurrentTask).Item5;
    const int row = angle == "alfa" ? 1 : (angle == "beta" ? 2 : 3);
    for (int d = 0; d < 360; ++d) {
      SCOPED_TRACE("the ray toward " + std::to_string(d) + "°");
      pupil_->Choose(1, row);
      pupil_->Type(std::to_string(pupil_->ValueOf(angle)));
      const BoardPoint vertex = VertexOfSide(std::string(1, static_cast<char>('A' + row - 1)));
      ASSERT_TRUE(Draws("the ray", vertex, Toward(vertex, d, kRayReach)));
      if (d % 2 == 1) form_->picSipka.On.Click(d % 4 == 1 ? 2 : 1);
      ASSERT_NO_FATAL_FAILURE(DrawLinesTo(2));
      pupil_->StepBack();
    }
  }

 private:
  void Open(int exerciseType) {
    form_ = &OpenScreen(exerciseType);
    pupil_ = std::make_unique<Pupil>(*form_);
    pupil_->MarkGivens();
    form_->CloseMarkingPanel();
  }

  void Press(BoardPoint p) { form_->BoardMouseDown({platform::kLeftButton, 0, p.X, p.Y}); }
  void Move(BoardPoint p) { form_->BoardMouseMove({platform::kLeftButton, 0, p.X, p.Y}); }
  void Release(BoardPoint p) { form_->BoardMouseUp({platform::kLeftButton, 0, p.X, p.Y}); }

  // The task's first side, with its given length, from kStart toward `degrees`.
  AssertionResult DrawsSide(int degrees) {
    const std::string side = pupil_->SideLetter();
    pupil_->Choose(1, side == "c" ? 1 : (side == "b" ? 2 : 3));
    pupil_->Type(std::to_string(pupil_->ValueOf(side)));
    return Draws("the side", kStart, Toward(kStart, degrees, 8 * pupil_->ValueOf(side)));
  }

  BoardPoint VertexOfSide(const std::string& name) const {
    const kernel::ConstructionObject& side = kernel::ObjectTable(1);
    return side.Name1 == name ? kernel::FirstPoint(side) : kernel::SecondPoint(side);
  }

  // A side or a ray from `from` released at `to`: the rubber band from the one to the other, and
  // the object stored from `from` in the drawn direction (a ray's second point pushed out to the
  // frame along it).
  AssertionResult Draws(const std::string& what, BoardPoint from, BoardPoint to) {
    Press(from);
    Move(to);
    const Line band = LineOf(form_->Line1);
    if (band.From.X != from.X || band.From.Y != from.Y || band.To.X != to.X || band.To.Y != to.Y) {
      return AssertionFailure() << what << ": the rubber band " << band
                                << " does not run from the press to the pointer";
    }
    Release(to);
    const Line stored = LineOf(kernel::ObjectTable(kernel::ObjectCount));
    if (stored.From.X != from.X || stored.From.Y != from.Y) {
      return AssertionFailure() << what << " " << stored << " is not stored from the press";
    }
    const double drawn = test_support::DirectionOf(ToVector(to) - ToVector(from));
    // The redraw after the release takes the angle from the stored points.
    const double turn = std::atan(kernel::kHoldingTurn) + RoundingTurn(stored);
    if (auto r = Heads(what, kernel::ObjectTable(kernel::ObjectCount).Angle, drawn, turn); !r) {
      return r;
    }
    return Runs(what, stored, ToVector(from), drawn, turn);
  }

  // The perpendicular and the parallel to the object `reference` (the row of both lists that
  // offers it), each drawn and taken back.
  void DrawLinesTo(int reference) {
    for (const bool perpendicular : {true, false}) {
      pupil_->Choose(perpendicular ? 2 : 3, reference);
      ASSERT_TRUE(DrawsAcross(perpendicular, kernel::ObjectTable(reference)));
      pupil_->StepBack();
    }
  }

  // A perpendicular or a parallel to `reference`, pressed at kPress and released at kAt: the
  // perpendicular's line across the board through the press's point on the reference, and the
  // rubber band and the stored line through kAt, each at the angle the reference gives.
  AssertionResult DrawsAcross(bool perpendicular, const kernel::ConstructionObject& reference) {
    const std::string what = perpendicular ? "the perpendicular" : "the parallel";
    // A perpendicular turns the stored direction of its reference; a parallel copies its points.
    const Line copied = LineOf(reference);
    const double drawn = test_support::DirectionOf(copied.To - copied.From);
    // After a pan the redraw takes the angle from the stored points anew.
    if (auto r = Heads("the reference", reference.Angle, drawn,
                       std::atan(kernel::kHoldingTurn) + RoundingTurn(copied));
        !r) {
      return r;
    }
    const double direction = perpendicular ? reference.Angle + kPi / 2 : drawn;
    Press(kPress);
    const Spot anchor = ToVector(form_->ThisStep.AnchorPoint);
    if (Off(copied, anchor) > 1) {
      return AssertionFailure() << what << " starts at (" << anchor.X << ", " << anchor.Y
                                << "), off its reference " << copied;
    }
    if (perpendicular) {
      const Line across = LineOf(form_->ThisStep.PreviewLine);
      if (auto r = Runs(what + "'s line across the board", across, anchor, direction,
                        RoundingTurn(across));
          !r) {
        return r;  // not released: a line that misses its anchor may run off beyond the board
      }
    }
    Move(kAt);
    const Line band = LineOf(form_->Line1);
    if (auto r = Runs(what + "'s rubber band", band, ToVector(kAt), direction, RoundingTurn(band));
        !r) {
      return r;
    }
    // The completed figure registers its vertex after the line.
    const int index = kernel::ObjectCount + 1;
    Release(kAt);
    const Line stored = LineOf(kernel::ObjectTable(index));
    return Runs(what + " as stored", stored, ToVector(kAt), direction,
                std::atan(kernel::kHoldingTurn) + RoundingTurn(band));
  }

  triangles::TriangleForm* form_ = nullptr;
  std::unique_ptr<Pupil> pupil_;
};

TEST_F(LinesEveryWay, SidesOnTheFirstScreen) {
  SweepSides(3);
}

TEST_F(LinesEveryWay, RaysOnTheSecondScreen) {
  SweepRays(4);
}

}  // namespace
}  // namespace triangles_test
