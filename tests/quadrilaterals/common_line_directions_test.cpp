// Lines the board derives from a stored line, on both screens: a ray released at every whole
// degree (exactly left, right, up and down among them), whose angle is kept in single precision,
// and the perpendicular to it; a line along an axis, and the perpendicular and the parallel to
// it. Each runs through the point the pupil drags it to, at its right angle, in its preview as in
// what its release stores; a parallel to a line copies that line whole, in the direction it was
// drawn in; a perpendicular's preview spans the board as wide and as high as it is. The pupil
// presses, drags and releases with the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kernel/construction_tables.h"
#include "kernel/frame_push_out.h"
#include "kernel/lines.h"
#include "platform/application.h"
#include "shell/state.h"
#include "tests/quadrilaterals/common_board_fixture.h"
#include "tests/support/drawn_loci.h"
#include "tests/support/screen_gestures.h"

namespace quadrilaterals_test {
namespace {

using kernel::BoardPoint;
using kernel::ConstructionObject;
using test_support::Spot;

constexpr double kDegree = std::numbers::pi / 180.0;
// A preview's ends are whole pixels rounded each on its own; a stored second point is pushed out
// to the frame, a pixel more beside the line at most.
constexpr double kEndRounding = 0.75;
constexpr double kStoredRounding = kEndRounding + kernel::kFramePointOffset;

Spot ToSpot(BoardPoint p) {
  return kernel::ToVector(p);
}

// The direction a stored angle stands for, as the board's pixels run (y downwards).
Spot DirectionOfAngle(float angle) {
  return test_support::Unit(static_cast<double>(angle));
}

// A direction turned a right angle.
Spot Across(Spot d) {
  return {-d.Y, d.X};
}

// How far p lies from the line through `through` along the unit vector `along`.
double OffLine(Spot p, Spot through, Spot along) {
  return std::abs(kernel::Cross(p - through, along));
}

std::string Text(BoardPoint a, BoardPoint b) {
  return std::to_string(a.X) + "," + std::to_string(a.Y) + " - " + std::to_string(b.X) + "," +
         std::to_string(b.Y);
}

// The line through a and b misses p by no more than `rounding`.
::testing::AssertionResult Passes(BoardPoint a, BoardPoint b, BoardPoint p, double rounding) {
  const Spot d = ToSpot(b) - ToSpot(a);
  if (kernel::Length(d) == 0) return ::testing::AssertionFailure() << "the line is a point";
  const double off = OffLine(ToSpot(p), ToSpot(a), test_support::Normalized(d));
  if (off <= rounding) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the line " << Text(a, b) << " misses " << p.X << "," << p.Y << " by " << off;
}

// Both ends lie within `rounding` of the line through p along the unit vector `along`.
::testing::AssertionResult OnLine(BoardPoint a, BoardPoint b, BoardPoint p, Spot along,
                                  double rounding) {
  const double offA = OffLine(ToSpot(a), ToSpot(p), along);
  const double offB = OffLine(ToSpot(b), ToSpot(p), along);
  if (offA <= rounding && offB <= rounding && a != b) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the line " << Text(a, b) << " lies " << offA << " and " << offB
         << " off the line through " << p.X << "," << p.Y << " along " << along.X << "," << along.Y;
}

// On the general quadrilateral screen (type 9) and the trapezoid screen (type 11).
class LineDirections : public Board, public ::testing::WithParamInterface<int> {
 protected:
  // The starting triangle ABC of code 01 (two sides and the angle at B given), the marking panel
  // closed so that the whole board takes the mouse.
  Pupil& StartTriangle(std::optional<quadrilaterals::GivenValues> values = std::nullopt) {
    Pupil& pupil = Start(GetParam(), "01", values);
    form_->CloseMarkingPanel();
    return pupil;
  }
  // The pupil's mouse at a point of the board. A press comes a second after the gesture before
  // it: two quick presses at one spot are a double-click.
  void MousePress(BoardPoint p) {
    driver_->Advance(1000);
    driver_->Press(ScreenX(p), ScreenY(p));
  }
  void MouseMove(BoardPoint p) { driver_->MoveTo(ScreenX(p), ScreenY(p)); }
  void Drag(BoardPoint from, BoardPoint to) {
    MousePress(from);
    MouseMove(to);
  }
  // The entry that the release at p registers.
  const ConstructionObject& ReleaseAt(BoardPoint p) {
    const int entry = kernel::ObjectCount + 1;
    driver_->Release(ScreenX(p), ScreenY(p));
    return kernel::ObjectTable(entry);
  }
  BoardPoint PreviewStart() const { return {form_->Line1.X1, form_->Line1.Y1}; }
  BoardPoint PreviewEnd() const { return {form_->Line1.X2, form_->Line1.Y2}; }
  // A perpendicular or a parallel dragged from `from` to `to` and released there, its preview
  // expected along `along` through the pointer at the press and after the drag. A preview off the
  // pointer is not released: it might run billions of pixels. Then nothing comes back.
  const ConstructionObject* DragLine(BoardPoint from, BoardPoint to, Spot along) {
    MousePress(from);
    const auto pressed = OnLine(PreviewStart(), PreviewEnd(), from, along, kEndRounding);
    MouseMove(to);
    const auto dragged = OnLine(PreviewStart(), PreviewEnd(), to, along, kEndRounding);
    if (!pressed || !dragged) {
      ADD_FAILURE() << "the preview pressed: " << pressed.message()
                    << "\ndragged: " << dragged.message();
      return nullptr;
    }
    return &ReleaseAt(to);
  }
  // The stored line runs through p along `along`.
  static void ExpectThrough(const ConstructionObject& line, BoardPoint p, Spot along) {
    const BoardPoint first = kernel::FirstPoint(line);
    const BoardPoint second = kernel::SecondPoint(line);
    EXPECT_TRUE(Passes(first, second, p, kEndRounding));
    EXPECT_TRUE(OnLine(first, second, p, along, kStoredRounding));
  }
  void StepBack() { form_->ToolButtonDown(5, {platform::kLeftButton, 0, 5, 5}); }

 private:
  int ScreenX(BoardPoint p) const {
    EXPECT_TRUE(test_support::WithinWindow(form_->Pic, p)) << p.X << "," << p.Y;
    int x = 0, y = 0;
    test_support::ScreenPoint(form_->Pic, p.X, p.Y, x, y);
    return x;
  }
  int ScreenY(BoardPoint p) const {
    int x = 0, y = 0;
    test_support::ScreenPoint(form_->Pic, p.X, p.Y, x, y);
    return y;
  }
};

// The ray AX released at every whole degree, then the perpendicular to it ("k přímce AX") pressed
// at one point and dragged a few pixels at that degree. A ray released exactly to the left
// stores the angle pi as the single-precision number above it: the perpendicular to it is
// upright all the same. The trapezoid screen, whose board is the general screen's with its own
// rules for the release, is swept along the axes and a degree either side of them.
TEST_P(LineDirections, ARayAtEveryDegreeAndThePerpendicularToIt) {
  std::vector<int> degrees;
  for (int degree = 0; degree < 360; ++degree) {
    if (GetParam() == 9 || std::abs((degree + 1) % 90 - 1) <= 1) degrees.push_back(degree);
  }
  Pupil& pupil = StartTriangle();
  const BoardPoint a = pupil.PointOf("A");
  const BoardPoint press{210, 180};
  for (const int degree : degrees) {
    SCOPED_TRACE("the ray released at " + std::to_string(degree) + "°");
    const Spot along = test_support::Unit(degree * kDegree);
    shell::ErrorCount = 0;

    pupil.Choose(1, 1);
    ASSERT_EQ(form_->CurrentChoice, "AXAB");
    const BoardPoint end = test_support::Rounded(ToSpot(a) + 100.0 * along);
    Drag(a, end);
    EXPECT_EQ(PreviewStart(), a);
    EXPECT_EQ(PreviewEnd(), end);
    const ConstructionObject& ray = ReleaseAt(end);
    ASSERT_EQ(ray.Kind, kernel::ObjectKind::Ray);
    EXPECT_EQ(kernel::FirstPoint(ray), a);
    const Spot released = test_support::Normalized(ToSpot(end) - ToSpot(a));
    EXPECT_TRUE(OnLine(a, kernel::SecondPoint(ray), a, released, kernel::kFramePointOffset));
    // Stored, the angle is that of the second point pushed out to the frame.
    const Spot stored = DirectionOfAngle(ray.Angle);
    EXPECT_LE(std::abs(kernel::Cross(stored, released)), kernel::kHoldingTurn)
        << "the angle " << ray.Angle;
    EXPECT_GT(kernel::Dot(stored, released), 0.0) << "the angle " << ray.Angle;

    pupil.Choose(2, 4);
    ASSERT_EQ(form_->ComboLabel[4].Caption(), "k přímce AX");
    const BoardPoint moved = test_support::Rounded(ToSpot(press) + 30.0 * along);
    const ConstructionObject* line = DragLine(press, moved, Across(stored));
    if (line == nullptr) return;
    ASSERT_EQ(line->Kind, kernel::ObjectKind::Perpendicular);
    ExpectThrough(*line, moved, Across(stored));
    StepBack();
    StepBack();
    ASSERT_EQ(form_->StepNumber, 2);
    if (HasFailure()) return;
  }
}

// Upright or level: one component zero.
bool AlongAnAxis(Spot v) {
  return v.X == 0 || v.Y == 0;
}

// The ray AX released along each axis either way, and a whole pixel off it to either side, across
// the board from A; then the perpendicular to it ("k přímce AX") and the parallel ("s
// přímkou A"), each pressed, dragged and released, and taken back. Along an axis, though one
// component of its direction is zero, the ray keeps its sense, and so does the parallel that
// copies it. A pixel off, neither the perpendicular nor the parallel is drawn in an upright or
// level direction: each keeps its own angle. The perpendicular runs rightwards, or down where it
// is upright, as the board-wide perpendicular it copies does: its second point, where its name
// stands, lies that way.
TEST_P(LineDirections, ARayAlongOrAPixelOffEachAxisAndThePerpendicularAndParallelToIt) {
  Pupil& pupil = StartTriangle();
  const int w = form_->Pic.Width, h = form_->Pic.Height;
  const BoardPoint press{210, 180};
  // A panned near the edge behind the ray, which then reaches across the board.
  struct Way {
    Spot Along;
    quadrilaterals::PanOffset Pan;
  };
  const Way ways[] = {
      {{1, 0}, {-140, 0}}, {{0, -1}, {0, 120}}, {{-1, 0}, {200, 0}}, {{0, 1}, {0, -200}}};
  for (const Way& way : ways) {
    pupil.PanTo(way.Pan);
    const BoardPoint a = pupil.PointOf("A");
    const int reach = way.Along.X > 0   ? w - 1 - a.X
                      : way.Along.X < 0 ? a.X
                      : way.Along.Y < 0 ? a.Y
                                        : h - 1 - a.Y;
    ASSERT_GT(reach, 300);
    for (const int off : {0, 1, -1}) {
      const Spot released = static_cast<double>(reach) * way.Along + off * Across(way.Along);
      SCOPED_TRACE(::testing::Message()
                   << "the ray released along " << released.X << "," << released.Y);
      shell::ErrorCount = 0;
      pupil.Choose(1, 1);
      const BoardPoint end = test_support::Rounded(ToSpot(a) + released);
      Drag(a, end);
      const ConstructionObject& ray = ReleaseAt(end);
      ASSERT_EQ(ray.Kind, kernel::ObjectKind::Ray);
      const Spot stored = kernel::DrawnDirection(ray);
      EXPECT_GT(kernel::Dot(stored, released), 0.0);
      EXPECT_EQ(AlongAnAxis(stored), off == 0) << stored.X << "," << stored.Y;
      if (off == 0) {
        EXPECT_EQ(kernel::Cross(stored, released), 0.0);
      }
      const Spot rayUnit = test_support::Normalized(stored);
      const BoardPoint moved = test_support::Rounded(ToSpot(press) + 30.0 * Across(rayUnit));
      // The parallel's row names the ray by its first letter, which names no object: the
      // perpendicular's row, chosen first, makes the ray the reference.
      pupil.Choose(2, 4);
      pupil.Choose(3, 4);
      ASSERT_EQ(form_->ComboLabel[4].Caption(), "s přímkou A");
      if (const ConstructionObject* line = DragLine(press, moved, rayUnit)) {
        const Spot drawn = kernel::DrawnDirection(*line);
        EXPECT_EQ(kernel::Cross(drawn, stored), 0.0) << drawn.X << "," << drawn.Y;
        EXPECT_GT(kernel::Dot(drawn, stored), 0.0) << drawn.X << "," << drawn.Y;
        EXPECT_EQ(AlongAnAxis(drawn), off == 0) << drawn.X << "," << drawn.Y;
      }
      StepBack();

      pupil.Choose(2, 4);
      ASSERT_EQ(form_->ComboLabel[4].Caption(), "k přímce AX");
      if (const ConstructionObject* line = DragLine(press, moved, Across(rayUnit))) {
        const Spot drawn = kernel::DrawnDirection(*line);
        EXPECT_EQ(AlongAnAxis(drawn), off == 0) << drawn.X << "," << drawn.Y;
        EXPECT_LE(std::abs(kernel::Dot(test_support::Normalized(drawn), rayUnit)),
                  1 / kernel::Length(drawn));
        EXPECT_TRUE(drawn.X > 0 || (drawn.X == 0 && drawn.Y > 0)) << drawn.X << "," << drawn.Y;
        const Spot ends = ToSpot(kernel::SecondPoint(*line)) - ToSpot(kernel::FirstPoint(*line));
        EXPECT_GT(kernel::Dot(ends, drawn), 0.0) << ends.X << "," << ends.Y;
      }
      StepBack();
      StepBack();
      ASSERT_EQ(form_->StepNumber, 2);
      if (HasFailure()) return;
    }
  }
}

// A line along an axis of the board drawn as the first locus, the perpendicular to AB or BC of
// a starting triangle with a right angle at B, or the parallel to either; then the
// perpendicular and the parallel to it ("k přímce", "s přímkou") pressed at one point and
// dragged exactly left, right, up and down. Each keeps the sense it was drawn in, a perpendicular
// down or rightwards, and the parallel copies that sense.
TEST_P(LineDirections, ALineAlongAnAxisAndThePerpendicularAndParallelToIt) {
  struct Line {
    int Button, Row;
    const char* Name;
    Spot Along;
  };
  const Line lines[] = {{2, 1, "the perpendicular to AB", {0, 1}},
                        {3, 1, "the parallel to AB", {1, 0}},
                        {3, 2, "the parallel to BC", {0, -1}},
                        {2, 2, "the perpendicular to BC", {1, 0}}};
  Pupil& pupil = StartTriangle(quadrilaterals::GivenValues{8, 15, 90, 10, 10});
  ASSERT_EQ(pupil.PointOf("C").X, pupil.PointOf("B").X) << "BC is upright";
  const BoardPoint drawnAt{100, 120};
  const BoardPoint press{260, 150};
  for (const Line& first : lines) {
    SCOPED_TRACE(first.Name);
    shell::ErrorCount = 0;
    pupil.Choose(first.Button, first.Row);
    const ConstructionObject* reference = DragLine({90, 130}, drawnAt, first.Along);
    if (reference == nullptr) return;
    ExpectThrough(*reference, drawnAt, first.Along);
    const Spot drawn = kernel::DrawnDirection(*reference);
    ASSERT_EQ(kernel::Cross(drawn, first.Along), 0.0);
    ASSERT_GT(kernel::Dot(drawn, first.Along), 0.0);
    const Spot direction = DirectionOfAngle(reference->Angle);
    ASSERT_LT(kernel::Length(direction - first.Along), 1e-6) << "the angle " << reference->Angle;
    const int referenceEntry = kernel::ObjectCount;

    for (const auto& [button, along] : {std::pair{2, Across(direction)}, {3, first.Along}}) {
      for (const int degree : {0, 90, 180, 270}) {
        SCOPED_TRACE((button == 2 ? "the perpendicular dragged at " : "the parallel dragged at ") +
                     std::to_string(degree) + "°");
        pupil.Choose(button, 4);
        ASSERT_EQ(kernel::CurrentObject, referenceEntry);
        const BoardPoint moved =
            test_support::Rounded(ToSpot(press) + 30.0 * test_support::Unit(degree * kDegree));
        const ConstructionObject* line = DragLine(press, moved, along);
        if (line == nullptr) return;
        EXPECT_EQ(line->Kind,
                  button == 2 ? kernel::ObjectKind::Perpendicular : kernel::ObjectKind::Parallel);
        ExpectThrough(*line, moved, along);
        if (button == 3) {
          // A copy keeps the sense its line was drawn in, a perpendicular's included.
          EXPECT_EQ(kernel::Cross(kernel::DrawnDirection(*line), drawn), 0.0);
          EXPECT_GT(kernel::Dot(kernel::DrawnDirection(*line), drawn), 0.0);
        }
        StepBack();
        ASSERT_EQ(form_->StepNumber, 3);
      }
    }
    StepBack();
    ASSERT_EQ(form_->StepNumber, 2);
  }
}

// A parallel to a line copies it whole: a parallel drawn to AB (level) or to AC (slanting, turned
// a little by its frame point), then the parallel to that one ("s přímkou") pressed at two points
// and dragged. Its preview's ends are the reference's stored ends shifted so that the first
// follows the pointer, within the rounding of the direction the reference was drawn in; released,
// the copy runs through the release point in exactly that direction.
TEST_P(LineDirections, AParallelToALineCopiesItsWholeLength) {
  StartTriangle(quadrilaterals::GivenValues{15, 15, 60, 10, 10});
  const BoardPoint drawnAt{60, 60};
  for (const int side : {1, 3}) {
    SCOPED_TRACE("the parallel to row " + std::to_string(side));
    pupil_->Choose(3, side);
    Drag(drawnAt, drawnAt);
    const ConstructionObject& reference = ReleaseAt(drawnAt);
    ASSERT_EQ(kernel::FirstPoint(reference), drawnAt);
    const Spot drawn = kernel::DrawnDirection(reference);
    for (const auto& [press, moved] :
         {std::pair<BoardPoint, BoardPoint>{{100, 150}, {80, 250}}, {{300, 60}, {320, 40}}}) {
      pupil_->Choose(3, 4);
      ASSERT_EQ(kernel::CurrentObject, kernel::ObjectCount);
      const auto copied = [&](BoardPoint pointer) {
        const Spot shift = ToSpot(pointer) - ToSpot(drawnAt);
        const Spot second = ToSpot(kernel::SecondPoint(reference)) + shift;
        EXPECT_EQ(PreviewStart(), pointer);
        EXPECT_LE(kernel::Length(ToSpot(PreviewEnd()) - second), kStoredRounding)
            << "the preview ends at " << PreviewEnd().X << "," << PreviewEnd().Y << ", not at "
            << second.X << "," << second.Y;
      };
      MousePress(press);
      copied(press);
      MouseMove(moved);
      copied(moved);
      const ConstructionObject& copy = ReleaseAt(moved);
      EXPECT_EQ(kernel::FirstPoint(copy), moved);
      EXPECT_EQ(kernel::Cross(kernel::DrawnDirection(copy), drawn), 0.0);
      EXPECT_GT(kernel::Dot(kernel::DrawnDirection(copy), drawn), 0.0);
      StepBack();
    }
    StepBack();
  }
}

// A line drawn along an axis keeps the vector it was drawn along, not the one its stored points
// give: the perpendicular to AB, upright, pressed where its frame point comes a pixel after its
// first point, and the parallel to BC, which the angle of 89° at B turns 0.7° off the upright
// (C on a whole pixel), cross. Judged by a vector a pixel long, the two would be parallel within
// the rounding of a pixel over it, and the figure would not be completed.
TEST_P(LineDirections, ALineAlongAnAxisKeepsTheVectorItWasDrawnAlong) {
  Pupil& pupil = StartTriangle(quadrilaterals::GivenValues{8, 10, 89, 10, 10});
  pupil.PanTo({0, -200});
  const BoardPoint a = pupil.PointOf("A");
  ASSERT_EQ(a.Y, 10);
  const int frame = form_->Pic.Height - 20;
  const BoardPoint pressed{a.X + 40, a.Y + frame - 1};
  pupil.Choose(2, 1);
  const ConstructionObject* upright = DragLine(pressed, pressed, {0, 1});
  if (upright == nullptr) return;
  ASSERT_EQ(kernel::FirstPoint(*upright), (BoardPoint{pressed.X, frame - 1}));
  ASSERT_EQ(kernel::SecondPoint(*upright), (BoardPoint{pressed.X, frame}));

  pupil.Choose(3, 2);
  const BoardPoint beside{pressed.X + 2, 200};
  Drag(beside, beside);
  ReleaseAt(beside);
  EXPECT_TRUE(form_->ConstructionFinished);
  EXPECT_EQ(form_->Example.IntersectionA.X, pressed.X);
}

// The perpendicular's preview is the board-wide perpendicular moved with the pointer, as the
// pupil sees it dotted over the board: dragged along the line of its side, it spans the board,
// level (to the upright side BC) from the left edge to the right one, upright (to the level side
// AB) from the top to the bottom, on a board that is wider than high; dragged 20 pixels off that
// line away from the far edge, its far end comes 20 pixels short of it.
TEST_P(LineDirections, APerpendicularsPreviewSpansTheBoardAlongItsSide) {
  Pupil& pupil = StartTriangle(quadrilaterals::GivenValues{8, 15, 90, 10, 10});
  const BoardPoint a = pupil.PointOf("A");
  const BoardPoint b = pupil.PointOf("B");
  ASSERT_EQ(a.Y, b.Y) << "AB is level";
  ASSERT_EQ(pupil.PointOf("C").X, b.X) << "BC is upright";
  struct Case {
    const char* Name;
    int Row;  // of the perpendicular list: 1 to AB, 2 to BC
    BoardPoint Pointer;
    int Short;  // how far short of the board's far edge the preview ends
  };
  const Case cases[] = {{"level, on the line of BC", 2, {b.X, b.Y + 40}, 0},
                        {"level, 20 px left of it", 2, {b.X - 20, b.Y + 40}, 20},
                        {"upright, on the line of AB", 1, {a.X - 40, a.Y}, 0},
                        {"upright, 20 px above it", 1, {a.X - 40, a.Y - 20}, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const bool level = c.Row == 2;
    pupil.Choose(2, c.Row);
    Drag({c.Pointer.X + 5, c.Pointer.Y + 5}, c.Pointer);
    // The last pixel of the preview's row (level) or column (upright) where the frame shows more
    // than the board's own picture.
    const platform::Surface& frame = platform::App().ComposeFrame();
    const int edge = level ? form_->Pic.Width : form_->Pic.Height;
    int lastDot = -1;
    for (int t = 0; t < edge; ++t) {
      const BoardPoint p = level ? BoardPoint{t, c.Pointer.Y} : BoardPoint{c.Pointer.X, t};
      int x = 0, y = 0;
      test_support::ScreenPoint(form_->Pic, p.X, p.Y, x, y);
      if (frame.Point(x, y) != form_->Pic.Image().Point(p.X, p.Y)) lastDot = t;
    }
    // The dots come two in four: the last lies within three pixels of the end.
    const int end = std::min(edge - c.Short, edge - 1);
    EXPECT_GE(lastDot, end - 3) << "the preview stops short of " << end;
    EXPECT_LE(lastDot, end) << "the preview runs past " << end;
    ReleaseAt(c.Pointer);
    StepBack();
    ASSERT_EQ(form_->StepNumber, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(BothScreens, LineDirections, ::testing::Values(9, 11),
                         [](const auto& type) { return "type" + std::to_string(type.param); });

}  // namespace
}  // namespace quadrilaterals_test
