/*
 * Holds one fixed figure per screen, built once on first use, and uses it to draw and hit-test the
 * marking panel. DrawSampleFigure paints the plain strokes and letters. A press walks the figure's
 * elements in list order, flips the mark of the first one whose region holds the point, and
 * redraws that element in its new state. PointOnElement reads the same regions to find where a
 * scripted press should land.
 */
#include "triangles/sample_figure.h"

#include <algorithm>
#include <span>
#include <vector>

#include "workspace/sample_figure.h"

namespace triangles {
namespace {

using workspace::SampleStroke;
using workspace::SampleText;

// One element that can be marked. A line element (side, height, median) has its stroke, a
// letter and possibly a subscript letter; an angle only its Greek letter. Its region is a
// rectangle, or for a slanted line the band of half-width Tolerance around the stroke.
struct Element {
  // Index into GivenMarks, and the value that ToggleGivenMark returns.
  GivenElement Flag;
  bool Slanted;
  // A box extends 2 pixels either side of a level or upright stroke: side c at y = 140 of the
  // first figure spans y 138 to 142.
  SampleStroke Region;  // rectangle bounds (X1 <= x <= X2, Y1 <= y <= Y2) or the slanted stroke
  // Used only when Slanted; the boxes carry 0.
  double Tolerance;
  bool IsAngle;
  SampleStroke Stroke;
  SampleText Letter;
  SampleText Subscript;  // text null when there is none
};

struct Figure {
  std::vector<SampleStroke> Lines;
  std::vector<SampleText> Vertices;
  std::vector<SampleText> Angles;
  // The first hit wins, so where regions overlap near a vertex the earlier element takes the
  // press. On the second figure, (12, 160) lies in side c's box, which is tested before the band
  // of v a.
  std::vector<Element> Elements;  // in the order of the hit test
};

const Figure& FirstFigure() {
  static const Figure f{
      {{40, 140, 260, 140}, {260, 140, 150, 30}, {150, 30, 40, 140}},
      {{"A", 20, 144}, {"B", 260, 144}, {"C", 146, 10}},
      {{"a", 70, 116}, {"b", 215, 116}, {"g", 146, 44}},
      {
          {kSideC, false, {40, 138, 260, 142}, 0, false, {40, 140, 260, 140}, {"c", 150, 145}, {}},
          {kSideA, true, {150, 30, 260, 140}, 5, false, {260, 140, 150, 30}, {"a", 210, 65}, {}},
          {kSideB, true, {40, 140, 150, 30}, 5, false, {150, 30, 40, 140}, {"b", 80, 65}, {}},
          {kAlpha, false, {72, 121, 76, 126}, 0, true, {}, {"a", 70, 116}, {}},
          {kBeta, false, {218, 118, 221, 126}, 0, true, {}, {"b", 215, 116}, {}},
          {kGamma, false, {147, 49, 152, 55}, 0, true, {}, {"g", 146, 44}, {}},
      }};
  return f;
}

const Figure& SecondFigure() {
  static const Figure f{
      {{10, 160, 270, 160},
       {270, 160, 70, 12},
       {70, 12, 10, 160},
       {10, 160, 96, 30},
       {270, 160, 50, 58},
       {71, 12, 71, 160},
       {10, 160, 170, 86},
       {270, 160, 40, 86},
       {70, 12, 140, 160}},
      {{"A", 7, 163}, {"B", 275, 160}, {"C", 50, 5}},
      {{"a", 28, 135}, {"b", 210, 145}, {"g", 74, 36}},
      {
          {kSideC, false, {10, 158, 270, 162}, 0, false, {10, 160, 270, 160}, {"c", 100, 161}, {}},
          {kSideA, true, {270, 160, 70, 12}, 2, false, {270, 160, 70, 12}, {"a", 140, 50}, {}},
          {kSideB, true, {70, 12, 10, 160}, 3, false, {70, 12, 10, 160}, {"b", 35, 55}, {}},
          {kVa,
           true,
           {10, 160, 96, 30},
           2,
           false,
           {10, 160, 96, 30},
           {"v", 40, 110},
           {"a", 45, 114}},
          {kVb,
           true,
           {270, 160, 50, 58},
           2,
           false,
           {270, 160, 50, 58},
           {"v", 120, 70},
           {"b", 125, 74}},
          {kVc,
           false,
           {69, 12, 73, 160},
           0,
           false,
           {71, 12, 71, 160},
           {"v", 70, 105},
           {"c", 75, 109}},
          {kTa,
           true,
           {10, 160, 170, 86},
           2,
           false,
           {10, 160, 170, 86},
           {"t", 90, 121},
           {"a", 93, 125}},
          {kTb,
           true,
           {270, 160, 40, 86},
           2,
           false,
           {270, 160, 40, 86},
           {"t", 155, 127},
           {"b", 158, 131}},
          {kTc,
           true,
           {70, 12, 140, 160},
           3,
           false,
           {70, 12, 140, 160},
           {"t", 135, 135},
           {"c", 138, 139}},
          {kAlpha, false, {30, 140, 33, 144}, 0, true, {}, {"a", 28, 135}, {}},
          {kBeta, false, {213, 147, 216, 154}, 0, true, {}, {"b", 210, 145}, {}},
          {kGamma, false, {77, 41, 80, 47}, 0, true, {}, {"g", 74, 36}, {}},
      }};
  return f;
}

const Figure& FigureOf(TriangleScreen screen) {
  return screen == TriangleScreen::First ? FirstFigure() : SecondFigure();
}

bool InRegion(const Element& e, double x, double y) {
  const SampleStroke& r = e.Region;
  return e.Slanted ? workspace::InBand(r, e.Tolerance, x, y) : workspace::InBox(r, x, y);
}

void Toggle(platform::Surface& s, const Element& e, bool& flag) {
  flag = !flag;
  // The flag flips before drawing, so the element is drawn in its new state. An angle passes no
  // stroke, so only its letter changes.
  workspace::DrawElementMark(s, flag, e.IsAngle ? nullptr : &e.Stroke, std::span(&e.Letter, 1));
  // The subscript of a height or median, in the letter's colour.
  if (e.Subscript.Text) workspace::PrintSubscript(s, e.Letter, e.Subscript);
}

}  // namespace

void DrawSampleFigure(platform::Surface& sample, TriangleScreen screen) {
  const Figure& f = FigureOf(screen);
  workspace::DrawPlainSample(sample, f.Lines, f.Vertices);
  for (const SampleText& t : f.Angles) workspace::PrintSampleText(sample, t);
}

int ToggleGivenMark(platform::Surface& sample, TriangleScreen screen, GivenMarks& marks, double x,
                    double y) {
  for (const Element& e : FigureOf(screen).Elements) {
    if (!InRegion(e, x, y)) continue;
    Toggle(sample, e, marks[static_cast<std::size_t>(e.Flag)]);
    // Returns at the first hit, so one press toggles at most one element.
    return e.Flag;
  }
  return -1;
}

SamplePoint PointOnElement(TriangleScreen screen, GivenElement element) {
  for (const Element& e : FigureOf(screen).Elements) {
    if (e.Flag != element) continue;
    const SampleStroke& r = e.Region;
    // The middle of the region: for a box its centre, for a slanted element the middle of its
    // stroke. Side c of the first figure gives (150, 140).
    return {(r.X1 + r.X2) / 2, (r.Y1 + r.Y2) / 2};
  }
  // An element that the screen's figure lacks, such as a height on the first screen, gives (0, 0).
  return {};
}

}  // namespace triangles
