// The drawing board's press and rubber-band preview: the anchor of a locus and its live readout.
#include <cmath>
#include <cstdlib>
#include <optional>

#include "kernel/angles.h"
#include "kernel/construction_tables.h"
#include "kernel/lines.h"
#include "kernel/perpendicular.h"
#include "kernel/snap.h"
#include "platform/numeric.h"
#include "quadrilaterals/common/start_triangle.h"
#include "quadrilaterals/general/quadrilateral_form.h"
#include "shell/penalty.h"

namespace quadrilaterals {

namespace {

using kernel::BoardPoint;
using kernel::ObjectTable;

constexpr double kPi = 3.14159265358979;
constexpr int kSnapWindow = 15;

// The ends of segments, the vertices and centres: never a midpoint, nor a line's frame point.
std::optional<kernel::NamedPoint> NearestInReach(double x, double y) {
  return kernel::NearestNamedPoint(x, y, kSnapWindow, 2);
}

bool IsDrawnLine(const std::string& kind) {
  return kind == kernel::ObjectKind::Segment || kind == kernel::ObjectKind::Ray ||
         kind == kernel::ObjectKind::Line || kind == kernel::ObjectKind::Parallel ||
         kind == kernel::ObjectKind::Perpendicular;
}

// "#0": a whole number, halves away from zero.
std::string WholeNumber(double value) {
  return std::to_string(std::lround(value));
}

}  // namespace

void QuadrilateralForm::BoardMouseDown(const platform::MouseArgs& press) {
  if (press.Button == platform::kRightButton) return;
  HideList();
  if (press.Button != platform::kLeftButton || !Stage.BoardArmed) return;
  // A perpendicular or parallel with no line to run along draws nothing, rather than a line in a
  // direction nobody chose.
  const bool lineTool = CurrentTool == kernel::ObjectKind::Perpendicular ||
                        CurrentTool == kernel::ObjectKind::Parallel;
  if (lineTool && ReferenceLine() == nullptr) return;
  Stage.BoardAnchor = {0, 0};
  // The readout keeps what the last drag left: a release without a move reads that.
  const kernel::ConstructionObject& reference = ObjectTable(kernel::CurrentObject);
  if (CurrentTool == kernel::ObjectKind::Ray) {
    Stage.BoardAnchor = {press.X, press.Y};
    CheckTypedLocusValue(Stage.ChosenRay, 123);
    SnapRayAnchor(press.X, press.Y);
    Stage.BoardDragging = true;
  } else if (CurrentTool == kernel::ObjectKind::Circle) {
    CheckTypedLocusValue(CurrentChoice, 125);
    SnapCircleAnchor(press.X, press.Y);
    Stage.BoardDragging = true;
  } else if (CurrentTool == kernel::ObjectKind::Perpendicular) {
    Stage.BoardAnchor = {reference.X1, reference.Y1};
    ComputePerpendicular();
    PlaceLinePreview(press.X, press.Y);
    Stage.BoardDragging = true;
  } else if (CurrentTool == kernel::ObjectKind::Parallel) {
    Stage.BoardAnchor = {reference.X1, reference.Y1};
    if (Stage.BoardDragging) BoardMouseMove({platform::kLeftButton, 0, press.X, press.Y});
    PlaceLinePreview(press.X, press.Y);
    Stage.BoardDragging = true;
  }
}

// The typed value of a locus against the given value of the task step that expects the choice.
void QuadrilateralForm::CheckTypedLocusValue(const std::string& choice, int code) {
  const double typed = platform::Val(txtVstup->Text());
  bool wrong = false;
  for (int j = 0; j < 2; ++j) {
    if (Task().Steps[static_cast<std::size_t>(j)].Item4 == choice && GivenOfStep(j) != typed) {
      wrong = true;
    }
  }
  if (wrong && !Stage.StepRejected) shell::Charge(static_cast<std::int16_t>(code));
}

// A ray starts at the named point in reach nearest to the press; else at the press.
void QuadrilateralForm::SnapRayAnchor(double x, double y) {
  if (const auto nearest = NearestInReach(x, y)) Stage.BoardAnchor = nearest->Point;
}

// A circle's centre is the named point in reach nearest to the press; else the pressed point.
void QuadrilateralForm::SnapCircleAnchor(double x, double y) {
  const auto nearest = NearestInReach(x, y);
  Stage.BoardAnchor =
      nearest ? nearest->Point : BoardPoint{static_cast<int>(x), static_cast<int>(y)};
}

// The line a perpendicular or parallel refers to: none when no line was chosen in this example
// (the parallel's row of a ray names none of its own), or the one chosen has no direction (a ray
// released where it was pressed).
const kernel::ConstructionObject* QuadrilateralForm::ReferenceLine() const {
  const kernel::ConstructionObject& line = ObjectTable(kernel::CurrentObject);
  if (!IsDrawnLine(line.Kind) || kernel::Length(kernel::DrawnDirection(line)) == 0) return nullptr;
  return &line;
}

// The perpendicular to the reference object through the anchor, across the whole board.
void QuadrilateralForm::ComputePerpendicular() {
  kernel::PlaceEnds(
      Stage.PreviewObject,
      kernel::PerpendicularAcross(ObjectTable(kernel::CurrentObject).Angle,
                                  kernel::ToVector(Stage.BoardAnchor), Pic.Width, Pic.Height));
}

void QuadrilateralForm::BoardMouseMove(const platform::MouseArgs& move) {
  if (!Stage.BoardDragging) return;
  const int x = move.X;
  const int y = move.Y;
  const BoardPoint a = Stage.BoardAnchor;
  if (CurrentTool == kernel::ObjectKind::Ray) {
    Line1.X1 = a.X, Line1.Y1 = a.Y, Line1.X2 = x, Line1.Y2 = y;
    Text.Move(x - 20, y + 20);
    Text.SetCaption(LiveAngle(x, y));
    Line1.Show();
    Text.Show();
  } else if (CurrentTool == kernel::ObjectKind::Circle) {
    const int r = std::abs(a.X - x);
    Circle1.Move(a.X - r, a.Y - r, 2 * r, 2 * r);
    Line1.X1 = a.X, Line1.Y1 = a.Y, Line1.X2 = x, Line1.Y2 = a.Y;
    Text.Move(x + 12, y + 2);
    Text.SetCaption(WholeNumber(platform::Int(r / 80.0 * 100.0) / 10.0) + " cm");
    Circle1.Show();
    Line1.Show();
    Text.Show();
  } else if (CurrentTool == kernel::ObjectKind::Perpendicular ||
             CurrentTool == kernel::ObjectKind::Parallel) {
    if (IsDrawnLine(ObjectTable(kernel::CurrentObject).Kind)) PlaceLinePreview(x, y);
    Line1.Show();
  }
}

// The line a perpendicular or parallel preview copies: the perpendicular across the board, or
// the reference line itself.
const kernel::ConstructionObject& QuadrilateralForm::CopiedLine() const {
  return CurrentTool == kernel::ObjectKind::Perpendicular ? Stage.PreviewObject
                                                          : ObjectTable(kernel::CurrentObject);
}

// The whole-pixel vector the copied line was drawn along: a copy runs in the direction its line
// was drawn in, not as that line's frame point turned it, so that a line and its copy are drawn
// parallel. None without a line to copy.
kernel::Vector2 QuadrilateralForm::CopiedDirection() const {
  if (!IsDrawnLine(ObjectTable(kernel::CurrentObject).Kind)) return {};
  return kernel::DrawnDirection(CopiedLine());
}

// The perpendicular, or the copy of the reference line, moved to pass through (x, y): its first
// end follows the pointer, and it reaches as far as the line it copies, in the direction that
// line was drawn in.
void QuadrilateralForm::PlaceLinePreview(int x, int y) {
  const kernel::ConstructionObject& line = CopiedLine();
  const kernel::Vector2 drawn = CopiedDirection();
  const double drawnLength = kernel::Length(drawn);
  const double extent = kernel::Length(kernel::ToVector(kernel::SecondPoint(line)) -
                                       kernel::ToVector(kernel::FirstPoint(line)));
  const kernel::Vector2 reach =
      drawnLength > 0 ? (extent / drawnLength) * drawn : kernel::Vector2{};
  Line1.X1 = line.X1 + x - Stage.BoardAnchor.X;
  Line1.Y1 = line.Y1 + y - Stage.BoardAnchor.Y;
  Line1.X2 = Line1.X1 + platform::RoundHalfEven(reach.X);
  Line1.Y2 = Line1.Y1 + platform::RoundHalfEven(reach.Y);
}

// The angle between the chosen side and the ray from the anchor to (x, y), in whole degrees,
// measured to the same side of the side's line at either of its ends.
std::string QuadrilateralForm::LiveAngle(double x, double y) const {
  const double dx = x - Stage.BoardAnchor.X;
  const double dy = y - Stage.BoardAnchor.Y;
  const double len = std::sqrt(dx * dx + dy * dy);
  double theta = dx < 0 ? kPi : 0.0;
  double mu = dx < 0 ? 0.0 : (dx > 0 ? kPi : 0.0);
  if (dy < 0) {
    theta = kernel::ArcCos(dx / len);
    mu = kPi - kernel::ArcCos(dx / len);
  } else if (dy > 0) {
    theta = 2.0 * kPi - kernel::ArcCos(dx / len);
    mu = kPi + kernel::ArcCos(dx / len);
  }
  const std::string s3 = VertexOf(CurrentChoice, 2);
  const std::string s4 = VertexOf(CurrentChoice, 3);
  std::string caption = Text.Caption();
  const auto readout = [&](const kernel::ConstructionObject& o) {
    const bool atFirst = BoardPoint{o.X1, o.Y1} == Stage.BoardAnchor;
    const bool atSecond = BoardPoint{o.X2, o.Y2} == Stage.BoardAnchor;
    if (!atFirst && !atSecond) return false;
    double degrees = 0;
    if (atFirst) {
      const double angle = theta - o.Angle;
      degrees = angle * 180.0 / kPi + (angle < 0 ? 360.0 : 0.0);
    } else {
      const double angle = o.Angle + mu;
      degrees = angle * 180.0 / kPi - (angle >= 2.0 * kPi ? 360.0 : 0.0);
    }
    caption = WholeNumber(degrees) + "°";
    return true;
  };
  bool sideFound = false;
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = ObjectTable(i);
    const bool chosenSide = (o.Name1 == s3 && o.Name2 == s4) || (o.Name1 == s4 && o.Name2 == s3);
    if (!chosenSide) continue;
    const bool touched = readout(o);
    sideFound = sideFound || touched || rules_.TrapezoidBoard;
  }
  if (!sideFound) {
    for (int i = 1; i <= kernel::ObjectCount; ++i) readout(ObjectTable(i));
  }
  return caption;
}

}  // namespace quadrilaterals
