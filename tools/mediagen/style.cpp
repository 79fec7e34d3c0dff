#include "tools/mediagen/style.h"

#include <cmath>

namespace mediagen {

using namespace palette;

void Desk(Surface& s, int left, int top) {
  for (int y = 0; y < s.Height(); ++y) {
    s.FillRect(0, y, s.Width(), 1, Mix(kDeskTop, kDeskBottom, (top + y) / 479.0));
  }
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if ((left + x) % 20 == 0 || (top + y) % 20 == 0) Blend(s, x, y, kWhite, 0.05);
    }
  }
}

void Card(Surface& s, double x, double y, double w, double h, bool highlighted, double radius) {
  FillRoundRect(s, x + 2, y + 3, w, h, radius, platform::Rgb(5, 15, 35));
  if (highlighted) {
    GradientRoundRect(s, x, y, w, h, radius, kHighlight, kHighlightShade);
    StrokeRoundRect(s, x, y, w, h, radius, 2.5, kHighlightEdge);
  } else {
    GradientRoundRect(s, x, y, w, h, radius, kCard, kCardShade);
    StrokeRoundRect(s, x, y, w, h, radius, 1.5, kCardEdge);
  }
}

void Logo(Surface& s, double x, double y, double size) {
  FillDisc(s, {x + size / 2, y + size / 2}, size / 2, kHighlight);
  Ring(s, {x + size / 2, y + size / 2}, size / 2 - 1, 2, kHighlightEdge);
  // A triangle with a compass arc: what the program teaches.
  Point a{x + size * 0.2, y + size * 0.75}, b{x + size * 0.8, y + size * 0.75},
      c{x + size * 0.45, y + size * 0.22};
  Stroke(s, a, b, size * 0.07, kInk);
  Stroke(s, b, c, size * 0.07, kInk);
  Stroke(s, c, a, size * 0.07, kInk);
  Arc(s, a, size * 0.3, 0.1, 1.1, size * 0.04, kAccent);
}

void Banner(Surface& s, const std::string& title, const std::string& subtitle) {
  Card(s, 5, 6, 539, 75, false, 14);
  Logo(s, 18, 17, 52);
  Text(s, title, 84, subtitle.empty() ? 28 : 15, FittingFont(title, 410, 20), kInk);
  if (!subtitle.empty()) Text(s, subtitle, 86, 48, TextFont(12), kSoftInk);
  // A quiet hint that the banner explains the screen.
  FillDisc(s, {519, 30}, 12, kCardEdge);
  CentredText(s, "?", 519, 20, TextFont(13, true), kWhite);
}

Surface BigButton(const Icon& icon, const std::string& word, bool highlighted, int left, int top) {
  Surface s(91, 75);
  Desk(s, left, top);
  Card(s, 3, 3, 84, 68, highlighted, 12);
  icon(s, 29, 8, 33, highlighted ? kHighlightEdge : kInk);
  CentredText(s, word, 45, 50, FittingFont(word, 78, 10), kInk);
  return s;
}

}  // namespace mediagen
