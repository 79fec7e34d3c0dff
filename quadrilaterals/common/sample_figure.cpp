/*
 * Holds two fixed sketches, the general quadrilateral and the trapezoid, each with its elements'
 * strokes, hit areas and letter positions. DrawSampleFigure paints a sketch and clears the given
 * marks. ElementAt maps a press to the first element whose hit area holds it, and ToggleElementAt
 * flips that element's mark and has the workspace redraw it. The marks array is owned by the
 * caller and indexed like Elements.
 */
#include "quadrilaterals/common/sample_figure.h"

#include <algorithm>
#include <span>

#include "workspace/sample_figure.h"

namespace quadrilaterals {

namespace {

// One letter per element in element order; LetterOf pairs entry k with Elements[k].LabelAt.
constexpr std::array<const char*, kElementCount> kLetters = {"a", "b", "c", "d", "e",
                                                             "f", "a", "b", "g", "d"};
constexpr std::array<const char*, 4> kVertexNames = {"A", "B", "C", "D"};

workspace::SampleStroke StrokeOf(const SampleElement& e) {
  return {e.From.X, e.From.Y, e.To.X, e.To.Y};
}

workspace::SampleText LetterOf(const SampleFigure& figure, std::size_t element) {
  const kernel::BoardPoint at = figure.Elements[element].LabelAt;
  return {kLetters[element], at.X, at.Y};
}

SampleElement Side(kernel::BoardPoint from, kernel::BoardPoint to, double halfWidth,
                   kernel::BoardPoint label) {
  SampleElement e;
  e.From = from;
  e.To = to;
  // For a band, only Left and Right bound x; Top and Bottom stay 0 and are not read.
  e.Hit.Left = std::min(from.X, to.X);
  e.Hit.Right = std::max(from.X, to.X);
  e.Hit.HalfWidth = halfWidth;
  e.LabelAt = label;
  return e;
}

SampleElement Box(double left, double top, double right, double bottom, kernel::BoardPoint label,
                  kernel::BoardPoint from = {}, kernel::BoardPoint to = {}) {
  SampleElement e;
  e.From = from;
  e.To = to;
  // HalfWidth 0 selects the box test in Hits. From and To default to the origin for the angle
  // boxes, which have no stroke.
  e.Hit = {left, top, right, bottom, 0};
  e.LabelAt = label;
  return e;
}

bool Hits(const SampleElement& e, double x, double y) {
  const HitArea& h = e.Hit;
  // The box test is inclusive on all four sides; the band test is left to workspace::InBand.
  if (h.HalfWidth == 0) return x >= h.Left && x <= h.Right && y >= h.Top && y <= h.Bottom;
  return workspace::InBand(StrokeOf(e), h.HalfWidth, x, y);
}

SampleFigure MakeGeneral() {
  const kernel::BoardPoint A{40, 160}, B{240, 160}, C{170, 12}, D{30, 100};
  SampleFigure f;
  f.Vertices = {A, B, C, D};
  f.VertexLabels = {{{20, 160}, {245, 160}, {180, 5}, {10, 100}}};
  f.Elements = {
      Box(40, 158, 240, 162, {140, 162}, A, B),
      Side(B, C, 5, {215, 80}),
      Side(C, D, 3, {90, 40}),
      Side(D, A, 8, {18, 128}),
      Side(A, C, 5, {120, 70}),
      Side(B, D, 5, {130, 110}),
      Box(65, 145, 69, 150, {63, 140}),
      Box(213, 132, 216, 140, {210, 130}),
      Box(165, 30, 169, 37, {163, 25}),
      Box(43, 112, 48, 120, {42, 110}),
  };
  return f;
}

SampleFigure MakeTrapezoid() {
  const kernel::BoardPoint A{40, 160}, B{240, 160}, C{170, 12}, D{60, 12};
  SampleFigure f;
  f.Vertices = {A, B, C, D};
  f.VertexLabels = {{{20, 160}, {245, 160}, {180, 5}, {40, 5}}};
  f.Elements = {
      Box(40, 158, 240, 162, {140, 162}, A, B),
      Side(B, C, 5, {215, 80}),
      Side(C, D, 3, {110, -2}),
      Side(D, A, 8, {30, 80}),
      Side(A, C, 5, {100, 90}),
      Side(B, D, 5, {100, 30}),
      Box(62, 145, 65, 150, {60, 140}),
      Box(202, 142, 207, 150, {200, 140}),
      Box(167, 35, 171, 41, {165, 30}),
      Box(69, 32, 72, 39, {67, 30}),
  };
  return f;
}

}  // namespace

const SampleFigure& GeneralSampleFigure() {
  // Built on the first call and shared by every later one.
  static const SampleFigure figure = MakeGeneral();
  return figure;
}

const SampleFigure& TrapezoidSampleFigure() {
  static const SampleFigure figure = MakeTrapezoid();
  return figure;
}

void DrawSampleFigure(platform::Surface& picture, const SampleFigure& figure, GivenMarks& marks) {
  // Only the first six elements, the sides and diagonals, become strokes; the angles contribute
  // letters only.
  std::array<workspace::SampleStroke, kFirstAngle> strokes;
  for (std::size_t k = 0; k < strokes.size(); ++k) strokes[k] = StrokeOf(figure.Elements[k]);
  std::array<workspace::SampleText, 4> vertexLetters;
  for (std::size_t v = 0; v < vertexLetters.size(); ++v) {
    vertexLetters[v] = {kVertexNames[v], figure.VertexLabels[v].X, figure.VertexLabels[v].Y};
  }
  workspace::DrawPlainSample(picture, strokes, vertexLetters);
  for (std::size_t k = kFirstAngle; k < kElementCount; ++k) {
    workspace::PrintSampleText(picture, LetterOf(figure, k));
  }
  // Marks are cleared after the redraw, so the caller's marks match a sketch with nothing marked.
  marks = {};
}

int ElementAt(const SampleFigure& figure, double x, double y) {
  // Hit areas can overlap, for example a diagonal's band and an angle's box, so the order a ..
  // delta decides which element a press selects.
  for (int i = 0; i < kElementCount; ++i) {
    if (Hits(figure.Elements[static_cast<std::size_t>(i)], x, y)) return i;
  }
  return -1;
}

bool ToggleElementAt(platform::Surface& picture, const SampleFigure& figure, GivenMarks& marks,
                     double x, double y) {
  const int i = ElementAt(figure, x, y);
  if (i < 0) return false;
  const auto k = static_cast<std::size_t>(i);
  marks[k] = !marks[k];
  const workspace::SampleStroke stroke = StrokeOf(figure.Elements[k]);
  const workspace::SampleText letter = LetterOf(figure, k);
  // Angles pass no stroke, so only their letter is redrawn in the new state.
  workspace::DrawElementMark(picture, marks[k], i < kFirstAngle ? &stroke : nullptr,
                             std::span(&letter, 1));
  return true;
}

}  // namespace quadrilaterals
