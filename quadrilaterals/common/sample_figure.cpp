#include "quadrilaterals/common/sample_figure.h"

#include <algorithm>
#include <string>

#include "platform/color.h"
#include "platform/font.h"

namespace quadrilaterals {

namespace {

constexpr int kSketchWidth = 2;
constexpr std::array<const char*, kElementCount> kLetters = {"a", "b", "c", "d", "e",
                                                             "f", "a", "b", "g", "d"};
constexpr std::array<const char*, 4> kVertexNames = {"A", "B", "C", "D"};

void UseFont(platform::Surface& picture, const char* name, bool italic) {
  platform::Font font = picture.TextFont;
  font.Name = name;
  font.Italic = italic;
  picture.TextFont = font;
}

void UseLatin(platform::Surface& picture) {
  UseFont(picture, "MS Sans Serif", true);
}

void UseGreek(platform::Surface& picture) {
  UseFont(picture, "Symbol", false);
}

void PrintAt(platform::Surface& picture, kernel::BoardPoint at, const char* text) {
  picture.CurrentX = at.X;
  picture.CurrentY = at.Y;
  picture.Print(text);
}

SampleElement Side(kernel::BoardPoint from, kernel::BoardPoint to, double halfWidth,
                   kernel::BoardPoint label) {
  SampleElement e;
  e.From = from;
  e.To = to;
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
  e.Hit = {left, top, right, bottom, 0};
  e.LabelAt = label;
  return e;
}

bool Hits(const SampleElement& e, double x, double y) {
  const HitArea& h = e.Hit;
  if (h.HalfWidth == 0) return x >= h.Left && x <= h.Right && y >= h.Top && y <= h.Bottom;
  if (x < h.Left || x > h.Right) return false;
  const double line =
      (x - e.From.X) * (e.To.Y - e.From.Y) / static_cast<double>(e.To.X - e.From.X) + e.From.Y;
  return line - h.HalfWidth < y && y < line + h.HalfWidth;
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
  static const SampleFigure figure = MakeGeneral();
  return figure;
}

const SampleFigure& TrapezoidSampleFigure() {
  static const SampleFigure figure = MakeTrapezoid();
  return figure;
}

void DrawSampleFigure(platform::Surface& picture, const SampleFigure& figure, GivenMarks& marks) {
  picture.Cls();
  picture.DrawWidth = kSketchWidth;
  picture.ForeColor = platform::kBlack;
  for (int i = 0; i < kFirstAngle; ++i) {
    const SampleElement& e = figure.Elements[static_cast<std::size_t>(i)];
    picture.Line(e.From.X, e.From.Y, e.To.X, e.To.Y);
  }
  UseLatin(picture);
  for (std::size_t v = 0; v < 4; ++v) PrintAt(picture, figure.VertexLabels[v], kVertexNames[v]);
  UseGreek(picture);
  for (int i = kFirstAngle; i < kElementCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    PrintAt(picture, figure.Elements[k].LabelAt, kLetters[k]);
  }
  marks = {};
}

int ElementAt(const SampleFigure& figure, double x, double y) {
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
  const SampleElement& e = figure.Elements[k];
  const bool marking = !marks[k];
  marks[k] = marking;
  picture.ForeColor = marking ? platform::kRed : platform::kBlack;
  if (i < kFirstAngle) {
    picture.Line(e.From.X, e.From.Y, e.To.X, e.To.Y);
    UseLatin(picture);
    if (!marking) picture.ForeColor = platform::kWhite;
  } else {
    UseGreek(picture);
  }
  PrintAt(picture, e.LabelAt, kLetters[k]);
  return true;
}

}  // namespace quadrilaterals
