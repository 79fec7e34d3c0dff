#pragma once
// The names of a drawn figure, placed by one rule: a name goes to the free side of what it names,
// to the nearest place where its ink, at the picture's own size and at twice it, keeps clear of
// every line, circle and mark of the figure, of the figure's edge and of the names placed before.
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "tools/mediagen/paint.h"

namespace mediagen {

// A name as drawn, with its ink at the picture's size and at twice it, in the pixels of each, and
// for a point's name the point it names.
struct PlacedName {
  std::string text;
  platform::Rect ink;
  platform::Rect finer_ink;
  std::optional<Point> point;
};

class FigureLabels {
 public:
  // Names stay inside the area of the picture.
  FigureLabels(Point top_left, Point bottom_right);

  // What the figure draws: strokes of their width, and the mark of a point (a dot or a cross)
  // that names keep clear of without taking it for a line through the point.
  void Segment(Point p, Point q, double width);
  // Angles in radians, counter-clockwise on the screen, from a0 up to a1.
  void Arc(Point centre, double r, double a0, double a1, double width);
  void Mark(Point centre, double r);

  // A point's name, in the widest angle between the lines through p.
  void NamePoint(std::string text, const platform::Font& font, Color c, Point p);
  // An element's name beside at (a point on the element, or an angle's vertex), towards the
  // direction side first, no nearer to at than from and turned from side by no more than spread.
  void NameElement(std::string text, const platform::Font& font, Color c, Point at, double side,
                   double from = 0, double spread = std::numbers::pi);

  // Places the names, those of points first, and draws them.
  std::vector<PlacedName> Draw(Surface& s);

 private:
  struct Sample {
    Point at;
    double reach;  // half the stroke's width
  };
  struct Line {
    Point p, q;
  };
  struct Circle {
    Point centre;
    double r, a0, a1;
  };
  struct Request {
    std::string text;
    platform::Font font;
    Color colour;
    Point at;
    double side;
    double from;
    double spread;
  };
  struct Box {
    double x0, y0, x1, y1;
  };

  void Add(Point at, double reach);
  double FreeSide(Point p) const;
  bool Clear(const Box& box, double margin) const;
  PlacedName Place(const Request& name, Surface& s);

  Point top_left_, bottom_right_;
  std::vector<std::vector<Sample>> cells_;
  int columns_ = 0, rows_ = 0;
  double widest_reach_ = 0;
  std::vector<Line> lines_;
  std::vector<Circle> circles_;
  std::vector<Request> points_, elements_;
  std::vector<Box> taken_;
};

}  // namespace mediagen
