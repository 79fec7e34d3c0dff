#include "quadrilaterals/common/figure_trial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "kernel/vector2.h"

namespace quadrilaterals {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kPixelsPerCm = 8.0;
// Where the screens put the triangle's first side, and the board.
constexpr double kOriginX = 150, kOriginY = 210;
constexpr double kBoardWidth = 384, kBoardHeight = 335;
// Rounded vertices and drawn loci stand a pixel or so off the exact figure; crossings closer
// than this to touching, or points this close to a ray's origin, may vanish on the board.
constexpr double kMargin = 3.0;
// A ray's readout shows whole degrees: the drawn ray may lie up to half a degree either side, and
// the whole pixel that stores its direction may turn it by a quarter of a degree more.
constexpr double kReadoutSlack = 0.75;
// The kernel's line intersection gives no point beyond 800 pixels either way.
constexpr double kLineReach = 800.0 - kMargin;
// A vertex is pressed this far inside the board, so that a ray from it runs inside the frame.
constexpr double kPressMargin = 25.0;
// The arrows pan in steps of 20 pixels, up to 200 either way from the unpanned board.
constexpr int kPanStep = 20;
constexpr int kPanReach = 200;

using Vec = kernel::Vector2;

Vec Rounded(Vec a) {
  return {std::nearbyint(a.X), std::nearbyint(a.Y)};
}

std::optional<std::array<Vec, 3>> PlaceTriangle(const TrialTriangle& t) {
  const Vec p{kOriginX, kOriginY};
  const Vec q{kOriginX + kPixelsPerCm * t.A, kOriginY};
  const double b = kPixelsPerCm * t.B;
  if (!t.ThreeSides) {
    const double angle = t.C * kPi / 180.0;
    return std::array<Vec, 3>{p, q, Rounded(q + Vec{-b * std::cos(angle), -b * std::sin(angle)})};
  }
  // The upper meeting point of the circles (P, |PR|) and (Q, |QR|).
  const double c = kPixelsPerCm * t.C;
  const double d = q.X - p.X;
  const double x = (c * c - b * b + d * d) / (2.0 * d);
  const double h2 = c * c - x * x;
  if (d <= 0.0 || h2 <= 0.0) return std::nullopt;
  return std::array<Vec, 3>{p, q, Rounded(p + Vec{x, -std::sqrt(h2)})};
}

// A drawn locus: a circle, or a line through Origin along the unit vector Along (a ray only
// ahead of its origin).
struct Drawn {
  bool Circle = false;
  bool Ray = false;
  Vec Origin;
  Vec Along;
  double Radius = 0;
};

Vec Unit(Vec a) {
  return (1.0 / Length(a)) * a;
}

Drawn Draw(const Locus& locus, const std::array<Vec, 3>& v, double slack) {
  const Vec at = v[static_cast<std::size_t>(locus.At)];
  switch (locus.Kind) {
    case Locus::Shape::Circle:
      return {true, false, at, {}, kPixelsPerCm * locus.Value};
    case Locus::Shape::Parallel:
      return {false, false, at,
              Unit(v[static_cast<std::size_t>(locus.To)] - v[static_cast<std::size_t>(locus.From)]),
              0};
    case Locus::Shape::Ray:
      break;
  }
  // Screen directions: y grows downwards, so angles are measured with y negated.
  const Vec side = v[static_cast<std::size_t>(locus.From)] - at;
  const Vec towards = v[static_cast<std::size_t>(locus.To)] - at;
  const double base = std::atan2(-side.Y, side.X);
  const double turn = kernel::Cross({side.X, -side.Y}, {towards.X, -towards.Y}) >= 0 ? 1.0 : -1.0;
  const double angle = base + turn * (locus.Value + slack) * kPi / 180.0;
  return {false, true, at, {std::cos(angle), -std::sin(angle)}, 0};
}

// Where two drawn loci cross clearly; none when they miss or only nearly touch.
std::vector<Vec> Crossings(const Drawn& a, const Drawn& b) {
  if (a.Circle && b.Circle) {
    const Vec c = b.Origin - a.Origin;
    const double d = Length(c);
    if (d < std::abs(a.Radius - b.Radius) + kMargin || d > a.Radius + b.Radius - kMargin) return {};
    const double x = (a.Radius * a.Radius - b.Radius * b.Radius + d * d) / (2.0 * d);
    const double h = std::sqrt(a.Radius * a.Radius - x * x);
    const Vec u = (1.0 / d) * c;
    const Vec n{-u.Y, u.X};
    const Vec foot = a.Origin + x * u;
    return {foot + h * n, foot - h * n};
  }
  if (a.Circle || b.Circle) {
    const Drawn& circle = a.Circle ? a : b;
    const Drawn& line = a.Circle ? b : a;
    const Vec c = circle.Origin - line.Origin;
    const double distance = std::abs(Cross(line.Along, c));
    if (distance > circle.Radius - kMargin) return {};
    const double along = Dot(line.Along, c);
    const double half = std::sqrt(circle.Radius * circle.Radius - distance * distance);
    return {line.Origin + (along + half) * line.Along, line.Origin + (along - half) * line.Along};
  }
  const double f = Cross(a.Along, b.Along);
  if (std::abs(f) < 1e-9) return {};
  const double t = Cross(b.Origin - a.Origin, b.Along) / f;
  return {a.Origin + t * a.Along};
}

bool Ahead(const Drawn& d, Vec p) {
  return !d.Ray || Dot(p - d.Origin, d.Along) > kMargin;
}

// Where the completion must find the meeting of two loci, in board pixels of the pan at which
// the last one is drawn.
enum class Reach {
  Anywhere,  // circles meeting circles or rays: the kernel's procedures know no board
  Lines,     // two lines: within the line intersection's bounds on the unpanned board
  Board,     // a parallel with a circle: the intersection on the board
};

Reach ReachOf(const Locus& a, const Locus& b) {
  const bool circle = a.Kind == Locus::Shape::Circle || b.Kind == Locus::Shape::Circle;
  const bool parallel = a.Kind == Locus::Shape::Parallel || b.Kind == Locus::Shape::Parallel;
  if (!circle) return Reach::Lines;
  return parallel ? Reach::Board : Reach::Anywhere;
}

bool Within(Vec p, double left, double top, double right, double bottom) {
  return p.X > left && p.X < right && p.Y > top && p.Y < bottom;
}

Vec Shifted(Vec p, PanOffset pan) {
  return {p.X + pan.X, p.Y + pan.Y};
}

// Whether the completion finds the meeting p of the unpanned board while the board stands at pan.
// The line intersection counts on the unpanned board, whatever the pan.
bool Found(Reach reach, Vec p, PanOffset pan) {
  switch (reach) {
    case Reach::Board: {
      const Vec q = Shifted(p, pan);
      return Within(q, kMargin, kMargin, kBoardWidth - kMargin, kBoardHeight - kMargin);
    }
    case Reach::Lines:
      return Within(p, -kLineReach, -kLineReach, kLineReach, kLineReach);
    case Reach::Anywhere:
      break;
  }
  return true;
}

// A locus is drawn from its vertex pressed on the board, well inside the frame that rays are
// drawn to; a parallel is dragged from anywhere.
bool Drawable(const Locus& locus, const std::array<Vec, 3>& v, PanOffset pan) {
  if (locus.Kind == Locus::Shape::Parallel) return true;
  return Within(Shifted(v[static_cast<std::size_t>(locus.At)], pan), kPressMargin, kPressMargin,
                kBoardWidth - kPressMargin, kBoardHeight - kPressMargin);
}

// Every pan the arrows reach, the smallest first.
const std::vector<PanOffset>& Pans() {
  static const std::vector<PanOffset> kPans = [] {
    std::vector<PanOffset> pans;
    for (int x = -kPanReach; x <= kPanReach; x += kPanStep) {
      for (int y = -kPanReach; y <= kPanReach; y += kPanStep) pans.push_back({x, y});
    }
    std::stable_sort(pans.begin(), pans.end(), [](PanOffset a, PanOffset b) {
      return std::abs(a.X) + std::abs(a.Y) < std::abs(b.X) + std::abs(b.Y);
    });
    return pans;
  }();
  return kPans;
}

std::optional<PanOffset> NearestPan(const std::function<bool(PanOffset)>& fits) {
  for (const PanOffset pan : Pans()) {
    if (fits(pan)) return pan;
  }
  return std::nullopt;
}

}  // namespace

Locus CircleLocus(int centre, double radius) {
  return {Locus::Shape::Circle, centre, 0, 0, radius};
}

Locus RayLocus(int vertex, int from, int towards, double degrees) {
  return {Locus::Shape::Ray, vertex, from, towards, degrees};
}

Locus ParallelLocus(int through, int from, int to) {
  return {Locus::Shape::Parallel, through, from, to, 0};
}

FigureTrial TryFigure(const TrialTriangle& triangle, const Locus& first, const Locus& second) {
  FigureTrial trial;
  const auto vertices = PlaceTriangle(triangle);
  if (!vertices) return trial;
  // The meetings ahead on the rays, for every way of drawing the rays within their readout.
  std::vector<std::vector<Vec>> meetings;
  for (const double s1 : {-kReadoutSlack, 0.0, kReadoutSlack}) {
    for (const double s2 : {-kReadoutSlack, 0.0, kReadoutSlack}) {
      const Drawn a = Draw(first, *vertices, s1);
      const Drawn b = Draw(second, *vertices, s2);
      std::vector<Vec> ahead;
      for (const Vec p : Crossings(a, b)) {
        if (Ahead(a, p) && Ahead(b, p)) ahead.push_back(p);
      }
      if (ahead.empty()) return trial;
      meetings.push_back(ahead);
    }
  }
  trial.LociMeet = true;
  const Reach reach = ReachOf(first, second);
  const std::array<const Locus*, 2> loci = {&first, &second};
  // The task's order first: the second locus drawn last.
  for (const int last : {1, 0}) {
    const Locus& lastLocus = *loci[static_cast<std::size_t>(last)];
    const Locus& other = *loci[static_cast<std::size_t>(1 - last)];
    const auto lastPan = NearestPan([&](PanOffset pan) {
      if (!Drawable(lastLocus, *vertices, pan)) return false;
      for (const std::vector<Vec>& ahead : meetings) {
        if (std::none_of(ahead.begin(), ahead.end(), [&](Vec p) { return Found(reach, p, pan); })) {
          return false;
        }
      }
      return true;
    });
    const auto otherPan =
        NearestPan([&](PanOffset pan) { return Drawable(other, *vertices, pan); });
    if (lastPan && otherPan) {
      trial.Plan = FinishingPlan{last, *otherPan, *lastPan};
      break;
    }
  }
  return trial;
}

}  // namespace quadrilaterals
