/*
 * Collects a figure's strokes as sampled points in a grid of 8-pixel cells. It then places each
 * name by searching outward from what it names for the cheapest spot where the name's ink box
 * keeps clear of the samples, the area's edge and the names already placed. Segment, Arc and Mark
 * feed the samples, and Segment and Arc also record the geometry that FreeSide reads to find the
 * open direction around a named point. NamePoint and NameElement only queue requests. Draw has to
 * come after every stroke has been added, and each name it places blocks the ones after it.
 */
#include "tools/mediagen/figure_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "tools/mediagen/geometry.h"
#include "tools/mediagen/text_blocks.h"

namespace mediagen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kCell = 8;       // side of a cell of the stroke samples
constexpr double kNear = 2;       // a stroke this near a point runs through it
// Weighs a turn against distance. A quarter turn (about 1.57 radians) costs about 9.4 pixels, so a
// spot up to 9 pixels farther out in the preferred direction still wins over it.
constexpr double kTurn = 6;       // a turn of a radian from the free side weighs like 6 pixels
constexpr double kFarthest = 60;  // how far from what it names a name is looked for
// 72 directions, 5 degrees apart. Place tries them alternately on either side of the preferred
// one.
constexpr int kDirections = 72;
// Clear pixels between a name's ink and a stroke's edge, at the picture's size and at twice it,
// and between two names.
constexpr double kClear = 1.5;
constexpr double kFinerClear = 1.0;
constexpr double kNameGap = 2;
// Where a name goes when nothing runs through its point: above and a little to the right.
constexpr double kUsualSide = kPi / 3;

double Normalized(double angle) {
  // fmod keeps the sign of its argument, so a negative remainder is shifted up by 2pi; for
  // example, -pi/2 becomes 3pi/2.
  angle = std::fmod(angle, 2 * kPi);
  return angle < 0 ? angle + 2 * kPi : angle;
}

// How far apart two directions are, 0 to pi.
double Apart(double a, double b) {
  const double d = Normalized(a - b);
  // Takes the shorter way round: directions of 350 and 10 degrees come out 20 degrees apart.
  return std::min(d, 2 * kPi - d);
}

}  // namespace

// The +1 leaves room for samples on the right and bottom edges. An area 100 pixels wide gives
// ceil(12.5) + 1 = 14 columns.
FigureLabels::FigureLabels(Point top_left, Point bottom_right)
    : top_left_(top_left),
      bottom_right_(bottom_right),
      columns_(static_cast<int>(std::ceil((bottom_right.x - top_left.x) / kCell)) + 1),
      rows_(static_cast<int>(std::ceil((bottom_right.y - top_left.y) / kCell)) + 1) {
  cells_.resize(static_cast<std::size_t>(columns_ * rows_));
}

void FigureLabels::Add(Point at, double reach) {
  // A sample outside the area is clamped into a border cell rather than dropped. Clear clamps its
  // search range the same way, so it still finds the sample there.
  const int column = static_cast<int>(std::floor((at.x - top_left_.x) / kCell));
  const int row = static_cast<int>(std::floor((at.y - top_left_.y) / kCell));
  // Clear widens its cell search by the widest reach seen so far, so any sample that could touch a
  // box lies in a searched cell.
  widest_reach_ = std::max(widest_reach_, reach);
  cells_[static_cast<std::size_t>(std::clamp(row, 0, rows_ - 1) * columns_ +
                                  std::clamp(column, 0, columns_ - 1))]
      .push_back({at, reach});
}

void FigureLabels::Segment(Point p, Point q, double width) {
  lines_.push_back({p, q});
  // There is at least one sample every half pixel: a 10-pixel segment gives 20 steps and 21
  // samples. A segment of zero length still gives two samples at p.
  const int steps = std::max(1, static_cast<int>(std::ceil(Distance(p, q) / 0.5)));
  for (int i = 0; i <= steps; ++i) Add(Between(p, q, static_cast<double>(i) / steps), width / 2);
}

void FigureLabels::Arc(Point centre, double r, double a0, double a1, double width) {
  circles_.push_back({centre, r, a0, a1});
  // The step count comes from the arc's length, angle times radius. A full circle of radius 20
  // gives ceil(2pi·20 / 0.5) = 252 steps.
  const int steps = std::max(1, static_cast<int>(std::ceil((a1 - a0) * r / 0.5)));
  for (int i = 0; i <= steps; ++i) Add(Polar(centre, r, a0 + (a1 - a0) * i / steps), width / 2);
}

void FigureLabels::Mark(Point centre, double r) {
  // A mark adds only a sample and no line or circle, so FreeSide never counts it as a way out of
  // the point.
  Add(centre, r);
}

void FigureLabels::NamePoint(std::string text, const platform::Font& font, Color c, Point p) {
  // The side is left at 0 here; Draw replaces it with FreeSide before placing the name. A spread
  // of pi allows every direction.
  points_.push_back({std::move(text), font, c, p, 0, 0, kPi});
}

void FigureLabels::NameElement(std::string text, const platform::Font& font, Color c, Point at,
                               double side, double from, double spread) {
  elements_.push_back({std::move(text), font, c, at, side, from, spread});
}

// The middle of the widest angle between the directions in which lines and circles leave p.
double FigureLabels::FreeSide(Point p) const {
  std::vector<double> ways;
  for (const Line& line : lines_) {
    // Only lines that pass within kNear of p count. An end lying at p adds no direction, so a
    // segment ending at p gives one way and a segment running through p gives two.
    if (SegmentDistance(p, line.p, line.q) > kNear) continue;
    for (const Point end : {line.p, line.q}) {
      if (Distance(p, end) > kNear) ways.push_back(Normalized(Direction(p, end)));
    }
  }
  for (const Circle& circle : circles_) {
    if (std::abs(Distance(circle.centre, p) - circle.r) > kNear) continue;
    const double at = Direction(circle.centre, p);
    const double span = circle.a1 - circle.a0;
    const double slack = kNear / circle.r;
    const bool whole = span >= 2 * kPi - 1e-9;
    const double past = Normalized(at - circle.a0);
    // For an arc, p must lie within the arc's span plus a slack angle of kNear / r beyond a1.
    if (!whole && past > span + slack) continue;
    // Along the circle both ways, but not beyond an end of an arc.
    if (whole || past > slack) ways.push_back(Normalized(at - kPi / 2));
    if (whole || past < span - slack) ways.push_back(Normalized(at + kPi / 2));
  }
  // A point that no stroke runs through takes the usual side.
  if (ways.empty()) return kUsualSide;
  std::sort(ways.begin(), ways.end());
  double side = kUsualSide;
  double widest = -1;
  for (std::size_t i = 0; i < ways.size(); ++i) {
    const double from = ways[i];
    // The last gap wraps round through 2pi back to the first direction. With a single direction
    // the gap is the whole 2pi, so the name goes straight opposite that direction.
    const double gap = i + 1 < ways.size() ? ways[i + 1] - from : ways.front() + 2 * kPi - from;
    const double middle = from + gap / 2;
    // Of two angles as wide the one nearer the usual side.
    const bool wider = gap > widest + 1e-6;
    const bool as_wide = std::abs(gap - widest) <= 1e-6;
    if (wider || (as_wide && Apart(middle, kUsualSide) < Apart(side, kUsualSide))) {
      widest = gap;
      side = middle;
    }
  }
  return side;
}

bool FigureLabels::Clear(const Box& box, double margin) const {
  // A box reaching outside the area is refused outright, which keeps every name inside the
  // picture.
  if (box.x0 < top_left_.x || box.y0 < top_left_.y || box.x1 > bottom_right_.x ||
      box.y1 > bottom_right_.y) {
    return false;
  }
  const double reach = widest_reach_ + margin;
  const auto cell = [](double v, double origin, int count) {
    return std::clamp(static_cast<int>(std::floor((v - origin) / kCell)), 0, count - 1);
  };
  const int c0 = cell(box.x0 - reach, top_left_.x, columns_);
  const int c1 = cell(box.x1 + reach, top_left_.x, columns_);
  const int r0 = cell(box.y0 - reach, top_left_.y, rows_);
  const int r1 = cell(box.y1 + reach, top_left_.y, rows_);
  for (int row = r0; row <= r1; ++row) {
    for (int column = c0; column <= c1; ++column) {
      for (const Sample& s : cells_[static_cast<std::size_t>(row * columns_ + column)]) {
        // dx and dy are the sample's distance from the box along each axis, 0 where the sample
        // lies within the box's span on that axis, so hypot gives its distance to the box.
        const double dx = std::max({box.x0 - s.at.x, 0.0, s.at.x - box.x1});
        const double dy = std::max({box.y0 - s.at.y, 0.0, s.at.y - box.y1});
        if (std::hypot(dx, dy) < s.reach + margin) return false;
      }
    }
  }
  // Two names clash when their boxes come within kNameGap of each other on both axes.
  return std::none_of(taken_.begin(), taken_.end(), [&](const Box& other) {
    return box.x0 < other.x1 + kNameGap && other.x0 < box.x1 + kNameGap &&
           box.y0 < other.y1 + kNameGap && other.y0 < box.y1 + kNameGap;
  });
}

PlacedName FigureLabels::Place(const Request& name, Surface& s) {
  const std::vector<TextPiece> pieces = MarkedPieces(name.text, name.font);
  // The ink from the print position, at both sizes.
  const platform::Rect ink = TextLineInk(pieces, {}, 1);
  const platform::Rect finer = TextLineInk(pieces, {}, kFinerScale);
  const auto box_at = [&](int x, int y) {
    return Box{static_cast<double>(x + ink.x), static_cast<double>(y + ink.y),
               static_cast<double>(x + ink.x + ink.w), static_cast<double>(y + ink.y + ink.h)};
  };
  const auto finer_box_at = [&](int x, int y) {
    const double k = kFinerScale;
    // The finer ink is measured at kFinerScale and divided back down, giving picture coordinates
    // with fractions, so the second test checks sub-pixel positions.
    return Box{(x * k + finer.x) / k, (y * k + finer.y) / k, (x * k + finer.x + finer.w) / k,
               (y * k + finer.y + finer.h) / k};
  };
  // The print position that puts the ink's middle at p.
  const auto origin_for = [&](Point p) {
    // Rounded to whole pixels, because the text is printed at integer positions.
    return std::pair{static_cast<int>(std::lround(p.x - ink.x - ink.w / 2.0)),
                     static_cast<int>(std::lround(p.y - ink.y - ink.h / 2.0))};
  };
  double best = std::numeric_limits<double>::infinity();
  // The fallback used when no spot is clear: 10 pixels beyond from, in the preferred direction.
  // The name is drawn there even if it overlaps something.
  auto [x, y] = origin_for(Polar(name.at, name.from + 10, name.side));
  // Distances grow in half-pixel steps. Once d alone reaches the best cost found, no farther ring
  // can beat it, so the search stops.
  for (double d = name.from; d <= name.from + kFarthest && d < best; d += 0.5) {
    for (int k = 0; k < kDirections; ++k) {
      // k = 0, 1, 2, 3, 4 gives turns of 0, -5, +5, -10 and +10 degrees, so smaller turns are
      // tried first.
      const double turn = 2 * kPi / kDirections * ((k + 1) / 2) * (k % 2 == 0 ? 1 : -1);
      const double cost = d + kTurn * std::abs(turn);
      if (cost >= best || std::abs(turn) > name.spread) continue;
      const auto [px, py] = origin_for(Polar(name.at, d, name.side + turn));
      if (Clear(box_at(px, py), kClear) && Clear(finer_box_at(px, py), kFinerClear)) {
        best = cost;
        x = px;
        y = py;
      }
    }
  }
  TextLine(s, pieces, {x, y}, name.colour);
  // Recorded so that names placed later stay kNameGap away from this one.
  taken_.push_back(box_at(x, y));
  const int k = static_cast<int>(kFinerScale);
  return {name.text,
          {x + ink.x, y + ink.y, ink.w, ink.h},
          {x * k + finer.x, y * k + finer.y, finer.w, finer.h},
          std::nullopt};
}

std::vector<PlacedName> FigureLabels::Draw(Surface& s) {
  std::vector<PlacedName> placed;
  for (Request& point : points_) {
    // Points get their side only at this step, once every line and circle is known. Their names
    // are placed first, so the element names have to fit around them.
    point.side = FreeSide(point.at);
    placed.push_back(Place(point, s));
    placed.back().point = point.at;
  }
  for (const Request& element : elements_) placed.push_back(Place(element, s));
  return placed;
}

}  // namespace mediagen
