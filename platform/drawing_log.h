#pragma once
// What was drawn on a surface since its pixels were last covered whole, kept so that the surface
// can be drawn anew at another scale: after the scale changes it shows what it would show had it
// been drawn at the new scale from the start.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"

namespace platform {

struct DrawingLog;

// The picture a copy reads: another surface's drawing as it was at the copy, or a picture that
// never changes; with neither, the surface drawn on itself.
struct DrawSource {
  std::shared_ptr<const DrawingLog> drawing;
  std::shared_ptr<const Surface> picture;
};

// The operations of a surface as its shown picture is drawn with them, in design pixels.
namespace drawn {
struct Fill {
  Rect area;
  Color color;
};
struct Invert {
  Rect area;
};
struct Stroke {
  int x1, y1, x2, y2;
  Color color;
  int width;
  bool dotted, include_last;
};
struct Ring {
  int cx, cy, radius;
  Color color;
  int width;
  bool dotted;
};
struct Disc {
  int cx, cy, radius;
  Color color;
};
struct Text {
  Font font;
  std::string text;
  bool smooth;
  TextPlace place;
  Color color;
};
struct Copy {
  DrawSource source;
  Rect dest;
  int sx, sy;
  RasterOp op;
};
struct Mask {
  DrawSource source;
  Rect dest;
  int sx, sy;
  Color key;
};
struct Transparent {
  DrawSource source;
  Rect dest;
  Color key;
};
struct Resize {
  int width, height;
  Color back;
};
}  // namespace drawn

// A text is kept apart: it is the largest operation and the rarest.
struct DrawOp {
  std::variant<drawn::Fill, drawn::Invert, drawn::Stroke, drawn::Ring, drawn::Disc,
               std::unique_ptr<const drawn::Text>, drawn::Copy, drawn::Mask, drawn::Transparent,
               drawn::Resize>
      what;
};

// The source an operation reads, or null.
const DrawSource* SourceOf(const DrawOp& op);
DrawSource* SourceOf(DrawOp& op);

struct DrawingLog {
  // What was drawn first; without it the drawing starts from width x height pixels of back.
  std::shared_ptr<const DrawingLog> before;
  int width = 0, height = 0;
  Color back = kWhite;
  std::vector<DrawOp> ops;
};

// Draws op on shown, a picture drawn at scale only; source is the picture a copy reads, whose
// Shown(scale) is read.
void DrawShown(Surface& shown, double scale, const DrawOp& op, const Surface* source);

// The drawing drawn anew at scale (not 1), as a picture drawn at that scale only.
Surface DrawAnew(const DrawingLog& log, double scale);

}  // namespace platform
