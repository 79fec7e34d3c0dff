#include "tests/window/text_room.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/text_box.h"

namespace window_test {
namespace {

using platform::Canvas;
using platform::Rect;

// A ground no screen draws with: whatever differs from it was drawn.
constexpr platform::Color kGround = platform::Rgb(1, 2, 3);
// How far past its box a control's drawing is looked for, in design pixels.
constexpr int kMargin = 48;

// What draw draws at the scale over the design area around: the shown area of around.
platform::Surface Drawn(const Rect& around, double scale,
                        const std::function<void(Canvas&)>& draw) {
  const Rect area = platform::Scaling{scale}.Area(around);
  platform::Surface band = platform::Surface::SingleScale(area.w, area.h, kGround);
  Canvas canvas(band, scale, area.x, area.y);
  draw(canvas);
  return band;
}

// The box around the pixels of drawn (over the shown area of around) that are not the ground,
// or that differ from those of other where it is given, in shown pixels of the frame.
Rect InkBox(const Rect& around, double scale, const platform::Surface& drawn,
            const platform::Surface* other = nullptr) {
  const Rect area = platform::Scaling{scale}.Area(around);
  const std::vector<platform::Color>& pixels = drawn.Pixels();
  Rect box;
  for (int y = 0; y < area.h; ++y) {
    for (int x = 0; x < area.w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * area.w + x;
      if (pixels[i] == (other ? other->Pixels()[i] : kGround)) continue;
      const Rect pixel{area.x + x, area.y + y, 1, 1};
      box = box.Empty() ? pixel : box.Bounds(pixel);
    }
  }
  return box;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.Empty() ||
         (inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
          inner.y + inner.h <= outer.y + outer.h);
}

std::string Describe(const Rect& r) {
  return "[" + std::to_string(r.x) + ", " + std::to_string(r.x + r.w) + ") x [" +
         std::to_string(r.y) + ", " + std::to_string(r.y + r.h) + ")";
}

// The ink that draw puts around the box at the scale lies inside the box shown there, or inside
// the ink the design draws where that reaches past the box.
void ExpectInkInside(const Rect& box, double scale, const std::function<void(Canvas&)>& draw) {
  const Rect around = box.Grown(kMargin);
  const Rect design_ink = InkBox(around, 1, Drawn(around, 1, draw));
  const Rect room =
      platform::Scaling{scale}.Area(design_ink.Empty() ? box : box.Bounds(design_ink));
  const Rect shown_ink = InkBox(around, scale, Drawn(around, scale, draw));
  EXPECT_TRUE(Inside(shown_ink, room))
      << "ink " << Describe(shown_ink) << " past its room " << Describe(room);
}

// The box of the control in design pixels of the frame, and the origin it is drawn from.
struct Placed {
  Rect box;
  int origin_x = 0, origin_y = 0;
};

Placed PlaceOf(const platform::Control& c) {
  int x = 0;
  int y = 0;
  c.ScreenOrigin(x, y);
  const platform::Form& screen = c.Owner();
  return {Rect{screen.Left + x, screen.Top + y, c.Width, c.Height}, screen.Left + x - c.Left,
          screen.Top + y - c.Top};
}

// The label's box in design pixels of the frame.
Rect BoxOf(const platform::Label& label) {
  const Placed at = PlaceOf(label);
  const Rect drawn = label.DrawnBox();
  return {at.origin_x + drawn.x, at.origin_y + drawn.y, drawn.w, drawn.h};
}

// A label's room: its box, and where it is one of the labels of a line of text (a statement
// set from its parts), the boxes of that line's labels beside it, which the parts share at the
// scale: a part goes on from where the part before it ends there.
Rect RoomOf(const platform::Label& label) {
  Rect room = BoxOf(label);
  if (label.Lines().size() != 1) return room;
  for (const auto& c : label.Owner().Controls()) {
    const auto* other = dynamic_cast<const platform::Label*>(c.get());
    if (!other || !other->ReallyVisible() || other->Parent() != label.Parent() ||
        other->Lines().size() != 1 || other->Caption().empty()) {
      continue;
    }
    // Raised and lowered letters (a subscript) share the line's rows.
    const Rect box = BoxOf(*other);
    if (box.y >= room.y + room.h || room.y >= box.y + box.h) continue;
    room = room.Bounds(box);
  }
  return room;
}

void ExpectLabelInside(const platform::Label& label, double scale) {
  const Placed at = PlaceOf(label);
  ExpectInkInside(RoomOf(label), scale,
                  [&](Canvas& canvas) { label.Draw(canvas, at.origin_x, at.origin_y); });
}

void ExpectTextBoxInside(platform::TextBox& box, double scale) {
  const Placed at = PlaceOf(box);
  // The text alone, as the box places it: the box itself cuts what reaches past it.
  ExpectInkInside(at.box, scale,
                  [&](Canvas& canvas) { box.DrawText(canvas, at.origin_x, at.origin_y); });
  // The caret: what the box draws with the focus and not without it.
  const auto caret = [&](double at_scale) {
    const Rect around = at.box.Grown(kMargin);
    const auto draw = [&](Canvas& canvas) { box.Draw(canvas, at.origin_x, at.origin_y); };
    platform::App().SetFocus(nullptr);
    const platform::Surface without = Drawn(around, at_scale, draw);
    platform::App().SetFocus(&box);
    const platform::Surface with = Drawn(around, at_scale, draw);
    platform::App().SetFocus(nullptr);
    return InkBox(around, at_scale, with, &without);
  };
  if (!box.MultiLine && !caret(1).Empty()) {
    EXPECT_FALSE(caret(scale).Empty()) << "the caret is not shown";
  }
}

}  // namespace

void ExpectTextsInsideTheirRooms(const platform::Form& screen, double scale) {
  platform::Control* focus = platform::App().FocusedControl();
  for (const auto& c : screen.Controls()) {
    if (!c->ReallyVisible()) continue;
    if (auto* label = dynamic_cast<const platform::Label*>(c.get())) {
      SCOPED_TRACE(label->Name() + ": \"" + label->Caption() + "\"");
      ExpectLabelInside(*label, scale);
    } else if (auto* box = dynamic_cast<platform::TextBox*>(c.get())) {
      SCOPED_TRACE(box->Name() + ": \"" + box->Text() + "\"");
      ExpectTextBoxInside(*box, scale);
    }
  }
  platform::App().SetFocus(focus);
}

}  // namespace window_test
