#include "workspace/sample_figure.h"

#include <algorithm>

#include "platform/color.h"

namespace workspace {
namespace {

void UseFont(platform::Surface& s, const char* name, bool italic) {
  s.TextFont.Name = name;
  s.TextFont.Italic = italic;
}

void UseLatin(platform::Surface& s) {
  UseFont(s, "MS Sans Serif", true);
}

void UseGreek(platform::Surface& s) {
  UseFont(s, "Symbol", false);
}

void DrawStroke(platform::Surface& s, const SampleStroke& l) {
  s.Line(l.X1, l.Y1, l.X2, l.Y2);
}

}  // namespace

void DrawPlainSample(platform::Surface& sample, std::span<const SampleStroke> strokes,
                     std::span<const SampleText> vertexLetters) {
  sample.Cls();
  sample.DrawWidth = 2;
  sample.ForeColor = platform::kBlack;
  for (const SampleStroke& l : strokes) DrawStroke(sample, l);
  UseLatin(sample);
  sample.SmoothText = true;
  for (const SampleText& t : vertexLetters) PrintSampleText(sample, t);
  sample.SmoothText = false;
  UseGreek(sample);
}

void PrintSampleText(platform::Surface& sample, const SampleText& text) {
  sample.CurrentX = text.X;
  sample.CurrentY = text.Y;
  sample.Print(text.Text);
}

void DrawElementMark(platform::Surface& sample, bool marked, const SampleStroke* stroke,
                     std::span<const SampleText> letters) {
  sample.ForeColor = marked ? platform::kRed : platform::kBlack;
  if (stroke) {
    DrawStroke(sample, *stroke);
    PrintMarkLetters(sample, marked, true, letters);
    return;
  }
  UseGreek(sample);
  for (const SampleText& t : letters) PrintSampleText(sample, t);
}

void PrintMarkLetters(platform::Surface& sample, bool marked, bool wipeUnmarked,
                      std::span<const SampleText> letters) {
  UseLatin(sample);
  if (marked) {
    sample.ForeColor = platform::kRed;
  } else {
    sample.ForeColor = wipeUnmarked ? platform::kWhite : platform::kBlack;
  }
  for (const SampleText& t : letters) PrintSampleText(sample, t);
}

bool InBox(const SampleStroke& bounds, double x, double y) {
  return x >= bounds.X1 && x <= bounds.X2 && y >= bounds.Y1 && y <= bounds.Y2;
}

bool InBand(const SampleStroke& stroke, double halfWidth, double x, double y) {
  if (x < std::min(stroke.X1, stroke.X2) || x > std::max(stroke.X1, stroke.X2)) return false;
  const double line = stroke.Y1 + (x - stroke.X1) * (stroke.Y2 - stroke.Y1) /
                                      static_cast<double>(stroke.X2 - stroke.X1);
  return line - halfWidth < y && y < line + halfWidth;
}

}  // namespace workspace
