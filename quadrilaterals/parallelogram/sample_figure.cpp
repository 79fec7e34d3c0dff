#include "quadrilaterals/parallelogram/sample_figure.h"

#include <algorithm>

namespace parallelogram {
namespace {

struct Segment {
  int x1, y1, x2, y2;
};

struct Text {
  const char* text;
  int x, y;
};

// A side or diagonal is hit within its X bounds and a band of half-width Band around its
// stroke (side a: a box); an angle within the box Region around its letter.
struct Element {
  int Flag;
  bool IsAngle;
  Segment Region;  // X bounds and Y bounds of a box, or the stroke whose band is hit
  double Band;     // half-width of the band; 0 for a box
  Text Letter;
};

constexpr Segment kLines[] = {{30, 160, 200, 160}, {200, 160, 260, 12}, {260, 12, 90, 12},
                              {90, 12, 30, 160},   {30, 160, 260, 12},  {200, 160, 90, 12}};
constexpr Text kVertexLetters[] = {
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

bool InBox(const Segment& r, double x, double y) {
  return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
}

bool Hit(const Element& e, double x, double y) {
  const Segment& r = e.Region;
  if (e.Band == 0) return InBox(r, x, y);
  if (x < std::min(r.x1, r.x2) || x > std::max(r.x1, r.x2)) return false;
  const auto line =
      static_cast<float>((x - r.x1) * static_cast<float>(r.y2 - r.y1) / (r.x2 - r.x1) + r.y1);
  const auto fy = static_cast<float>(y);
  const auto band = static_cast<float>(e.Band);
  return line - band < fy && fy < line + band;
}

void UseFont(platform::Surface& s, const char* name, bool italic) {
  s.TextFont.Name = name;
  s.TextFont.Italic = italic;
}

void PrintAt(platform::Surface& s, const Text& t) {
  s.CurrentX = t.x;
  s.CurrentY = t.y;
  s.Print(t.text);
}

void Toggle(platform::Surface& s, const Element& e, bool& flag) {
  flag = !flag;
  s.ForeColor = flag ? platform::kRed : platform::kBlack;
  if (e.IsAngle) {
    UseFont(s, "Symbol", false);
    PrintAt(s, e.Letter);
    return;
  }
  const Segment& stroke = kLines[e.Flag - 1];
  s.Line(stroke.x1, stroke.y1, stroke.x2, stroke.y2);
  UseFont(s, "MS Sans Serif", true);
  if (!flag) s.ForeColor = platform::kWhite;  // printing the letter again in white wipes it
  PrintAt(s, e.Letter);
}

}  // namespace

void DrawSampleFigure(platform::Surface& sample) {
  sample.Cls();
  sample.DrawWidth = 2;
  sample.ForeColor = platform::kBlack;
  for (const Segment& l : kLines) sample.Line(l.x1, l.y1, l.x2, l.y2);
  UseFont(sample, "MS Sans Serif", true);
  for (const Text& t : kVertexLetters) PrintAt(sample, t);
  UseFont(sample, "Symbol", false);
  for (const Element& e : kElements) {
    if (e.IsAngle) PrintAt(sample, e.Letter);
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
    const Segment& r = e.Region;
    if (e.Band == 0) return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
    // A quarter along the stroke: clear of the other strokes and of where the diagonals cross.
    return {r.x1 + (r.x2 - r.x1) / 4, r.y1 + (r.y2 - r.y1) / 4};
  }
  return {};
}

}  // namespace parallelogram
