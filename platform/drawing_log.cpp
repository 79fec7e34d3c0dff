/*
 * Redraws a surface's recorded drawing at a chosen scale. DrawShown applies one recorded operation
 * to a picture, either resizing it or drawing through a Canvas at that scale. SourceOf finds the
 * picture that a copy operation reads. DrawAnew walks a log back through its earlier logs to a
 * starting picture, then replays their operations oldest first. Logs that copies read are drawn
 * once and kept for the rest of that redraw.
 */
#include "platform/drawing_log.h"

#include <unordered_map>
#include <utility>

namespace platform {

namespace {
// Lets std::visit take one lambda per alternative of the operation variant.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
}  // namespace

const DrawSource* SourceOf(const DrawOp& op) {
  if (const auto* copy = std::get_if<drawn::Copy>(&op.what)) return &copy->source;
  if (const auto* mask = std::get_if<drawn::Mask>(&op.what)) return &mask->source;
  if (const auto* sprite = std::get_if<drawn::Transparent>(&op.what)) return &sprite->source;
  return nullptr;
}

DrawSource* SourceOf(DrawOp& op) {
  // Shares the lookup with the const version; dropping const again matches the op passed in, which
  // is not const.
  return const_cast<DrawSource*>(SourceOf(std::as_const(op)));
}

void DrawShown(Surface& shown, double scale, const DrawOp& op, const Surface* source) {
  // A resize does not draw: it gives the picture a new scaled size and back colour, so no Canvas
  // is made for it.
  if (const auto* resize = std::get_if<drawn::Resize>(&op.what)) {
    const Scaling scaling{scale};
    shown.BackColor = resize->back;
    shown.Resize(scaling.Edge(resize->width), scaling.Edge(resize->height));
    return;
  }
  Canvas canvas(shown, scale);
  std::visit(Overloaded{
                 [&](const drawn::Fill& o) { canvas.Fill(o.area, o.color); },
                 [&](const drawn::Invert& o) { canvas.Invert(o.area); },
                 [&](const drawn::Stroke& o) {
                   canvas.Stroke(o.x1, o.y1, o.x2, o.y2, o.color, o.width, o.dotted,
                                 o.include_last);
                 },
                 [&](const drawn::Ring& o) {
                   canvas.Ring(o.cx, o.cy, o.radius, o.color, o.width, o.dotted);
                 },
                 [&](const drawn::Disc& o) { canvas.Disc(o.cx, o.cy, o.radius, o.color); },
                 [&](const std::unique_ptr<const drawn::Text>& o) {
                   canvas.Text(o->font, o->text, o->smooth, o->place, o->color);
                 },
                 [&](const drawn::Copy& o) { canvas.Blit(*source, o.dest, o.sx, o.sy, o.op); },
                 [&](const drawn::Mask& o) { canvas.Mask(*source, o.dest, o.sx, o.sy, o.key); },
                 [&](const drawn::Transparent& o) { canvas.Transparent(*source, o.dest, o.key); },
                 [](const drawn::Resize&) {},
             },
             op.what);
}

namespace {

// Draws drawings anew at one scale; a drawing that several copies read is drawn once.
class Redrawing {
 public:
  explicit Redrawing(double scale) : scale_(scale) {}

  Surface Make(const DrawingLog& log) {
    std::vector<const DrawingLog*> chain;
    const Surface* made = nullptr;
    // Goes from the newest log back through before until it meets a log already drawn or the first
    // log; chain holds the logs newest first.
    for (const DrawingLog* d = &log; d; d = d->before.get()) {
      if (auto it = made_.find(d); it != made_.end()) {
        made = &it->second;
        break;
      }
      chain.push_back(d);
    }
    const Scaling scaling{scale_};
    // The start is a copy of the log already drawn, or a blank picture with the oldest log's size
    // and back colour at this scale.
    Surface shown =
        made ? *made
             : Surface::SingleScale(scaling.Edge(chain.back()->width),
                                    scaling.Edge(chain.back()->height), chain.back()->back);
    // Replays from the oldest log so that later operations cover earlier ones.
    for (auto d = chain.rbegin(); d != chain.rend(); ++d) {
      for (const DrawOp& op : (*d)->ops) DrawShown(shown, scale_, op, Source(op, shown));
    }
    return shown;
  }

 private:
  const Surface* Source(const DrawOp& op, const Surface& shown) {
    const DrawSource* source = SourceOf(op);
    if (!source) return nullptr;
    if (source->picture) return source->picture.get();
    // With neither a drawing nor a picture, the copy reads the picture that is being drawn now.
    if (!source->drawing) return &shown;
    const DrawingLog* log = source->drawing.get();
    if (auto it = made_.find(log); it != made_.end()) return &it->second;
    // Drawn before it is stored, because this Make may itself store the drawings that its own
    // copies read.
    Surface drawn = Make(*log);
    return &made_.emplace(log, std::move(drawn)).first->second;
  }

  double scale_;
  std::unordered_map<const DrawingLog*, Surface> made_;  // node-based: the pictures stay put
};

}  // namespace

Surface DrawAnew(const DrawingLog& log, double scale) {
  return Redrawing(scale).Make(log);
}

}  // namespace platform
