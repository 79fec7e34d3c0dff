/*
 * Draws a task's fixed sketch on the sample surface and flips element marks when the sketch is
 * clicked. DrawSampleFigure clears the surface, draws the decoration and every element in black,
 * prints the labels that show from the start, and clears the flag of each element. ToggleMarks
 * tests the sketch's elements against a click in their order and hands each hit to Toggle, which
 * flips its flag and redraws it. Both look up the sketch with SketchOf, so they must be given the
 * same code and the same marks array.
 */
#include "circles/sketch/sample_marking.h"

#include "circles/sketch/sketch_tables.h"
#include "platform/color.h"
#include "workspace/sample_figure.h"

namespace circles {

namespace {

constexpr int kPenWidth = 2;

void DrawStroke(platform::Surface& s, const Stroke& stroke) {
  if (stroke.IsCircle) {
    s.Circle(stroke.X1, stroke.Y1, stroke.R);
  } else {
    s.Line(stroke.X1, stroke.Y1, stroke.X2, stroke.Y2);
  }
}

void Toggle(platform::Surface& s, const SketchElement& element, ElementMarks& marks) {
  // Flag indexes marks directly; the sketch tables use flags 1 to 9, which fit the ten entries.
  bool& marked = marks[static_cast<std::size_t>(element.Flag)];
  marked = !marked;
  // The colour is picked after the flip, so an element that has just become marked is drawn red.
  s.ForeColor = marked ? platform::kRed : platform::kBlack;
  for (const Stroke& stroke : element.Strokes) DrawStroke(s, stroke);
  workspace::PrintMarkLetters(s, marked, element.LabelOnlyWhileMarked, element.Labels);
}

}  // namespace

void DrawSampleFigure(platform::Surface& sample, int code, ElementMarks& marks) {
  const Sketch& sketch = SketchOf(code);
  sample.Cls();
  sample.DrawWidth = kPenWidth;
  sample.Style = platform::DrawStyle::Solid;
  sample.ForeColor = platform::kBlack;
  for (const Stroke& stroke : sketch.Decoration) DrawStroke(sample, stroke);
  for (const SketchElement& element : sketch.Elements) {
    for (const Stroke& stroke : element.Strokes) DrawStroke(sample, stroke);
  }
  // The labels as an unmarked element shows them.
  for (const SketchElement& element : sketch.Elements) {
    if (!element.LabelOnlyWhileMarked)
      workspace::PrintMarkLetters(sample, false, false, element.Labels);
  }
  for (const SketchElement& element : sketch.Elements) {
    // Only the flags of this sketch's elements are cleared; other entries of marks keep their
    // values.
    marks[static_cast<std::size_t>(element.Flag)] = false;
  }
}

int ToggleMarks(platform::Surface& sample, int code, ElementMarks& marks, double x, double y) {
  const Sketch& sketch = SketchOf(code);
  int toggled = 0;
  for (const SketchElement& element : sketch.Elements) {
    if (!element.Hit.Holds(x, y)) continue;
    Toggle(sample, element, marks);
    ++toggled;
    // Only the Concentric sketch sets TogglesEveryHit, so a click inside both k1's and the large
    // circle's hit areas toggles both and returns 2; every other sketch stops at the first hit.
    if (!sketch.TogglesEveryHit) break;
  }
  return toggled;
}

}  // namespace circles
