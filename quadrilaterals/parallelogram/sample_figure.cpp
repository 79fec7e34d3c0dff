#include "quadrilaterals/parallelogram/sample_figure.h"

#include <span>

#include "workspace/sample_figure.h"

namespace parallelogram {
namespace {

using workspace::SampleStroke;
using workspace::SampleText;

// A side or diagonal is hit within its X bounds and a band of half-width Band around its
// stroke (side a: a box); an angle within the box Region around its letter.
struct Element {
  int Flag;
  bool IsAngle;
  SampleStroke Region;  // X bounds and Y bounds of a box, or the stroke whose band is hit
  double Band;          // half-width of the band; 0 for a box
  SampleText Letter;
};

constexpr SampleStroke kLines[] = {{30, 160, 200, 160}, {200, 160, 260, 12}, {260, 12, 90, 12},
                                   {90, 12, 30, 160},   {30, 160, 260, 12},  {200, 160, 90, 12}};
constexpr SampleText kVertexLetters[] = {
    {"A", 10, 158}, {"B", 205, 158}, {"C", 265, 5}, {"D", 70, 5}, {"S", 142, 65}};

constexpr Element kElements[] = {
    {1, false, {30, 158, 200, 162}, 0, {"a", 110, 162}},
    {2, false, kLines[1], 2, {"b", 240, 80}},
    {3, false, kLines[2], 3, {"c", 170, -2}},
    {4, false, kLines[3], 3, {"d", 40, 80}},
    {5, false, kLines[4], 3, {"e", 105, 115}},
    {6, false, kLines[5], 3, {"f", 105, 55}},
    {7, true, {60, 147, 63, 151}, 0, {"a", 58, 142}},
    {8, true, {173, 144, 176, 153}, 0, {"b", 170, 142}},
    {9, true, {222, 20, 225, 27}, 0, {"g", 220, 15}},
    {10, true, {112, 19, 115, 27}, 0, {"d", 110, 17}},
    {11, true, {142, 100, 145, 105}, 0, {"e", 140, 95}},
    {12, true, {163, 87, 169, 92}, 0, {"w", 162, 82}},
};

bool Hit(const Element& e, double x, double y) {
  const SampleStroke& r = e.Region;
  return e.Band == 0 ? workspace::InBox(r, x, y) : workspace::InBand(r, e.Band, x, y);
}

void Toggle(platform::Surface& s, const Element& e, bool& flag) {
  flag = !flag;
  workspace::DrawElementMark(s, flag, e.IsAngle ? nullptr : &kLines[e.Flag - 1],
                             std::span(&e.Letter, 1));
}

}  // namespace

void DrawSampleFigure(platform::Surface& sample) {
  workspace::DrawPlainSample(sample, kLines, kVertexLetters);
  for (const Element& e : kElements) {
    if (e.IsAngle) workspace::PrintSampleText(sample, e.Letter);
  }
}

int ToggleElement(platform::Surface& sample, ElementMarks& marks, double x, double y) {
  for (const Element& e : kElements) {
    if (!Hit(e, x, y)) continue;
    Toggle(sample, e, marks[static_cast<std::size_t>(e.Flag)]);
    return e.Flag;
  }
  return 0;
}

SamplePoint PointOnElement(int element) {
  for (const Element& e : kElements) {
    if (e.Flag != element) continue;
    const SampleStroke& r = e.Region;
    if (e.Band == 0) return {(r.X1 + r.X2) / 2, (r.Y1 + r.Y2) / 2};
    // A quarter along the stroke: clear of the other strokes and of where the diagonals cross.
    return {r.X1 + (r.X2 - r.X1) / 4, r.Y1 + (r.Y2 - r.Y1) / 4};
  }
  return {};
}

}  // namespace parallelogram
