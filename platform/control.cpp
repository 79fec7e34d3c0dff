/*
 * Gives every control its shared behaviour: placement, visibility, z-order inside its container,
 * its offset from the screen, and event delivery. Visibility and screen position walk up the chain
 * of containers that are controls themselves; each event goes first to the control array's indexed
 * handler, when the control belongs to one, then to the control's own.
 */
#include "platform/control.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/control_array.h"
#include "platform/form.h"

namespace platform {

Control::Control(Form& form, Container* container, std::string name)
    : form_(form), container_(container), name_(std::move(name)) {}

Control::~Control() = default;

void Control::Move(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (visible) FirePaint();
}

bool Control::ReallyVisible() const {
  // The cross-cast yields null at a container that is not a control, which ends the walk.
  for (const Control* c = this; c; c = dynamic_cast<const Control*>(c->container_)) {
    if (!c->visible_) return false;
  }
  return true;
}

void Control::ZOrder(bool to_front) {
  if (container_) container_->Raise(this, to_front);
}

void Control::ScreenOrigin(int& x, int& y) const {
  x = 0;
  y = 0;
  for (const Control* c = this; c; c = dynamic_cast<const Control*>(c->container_)) {
    x += c->Left;
    y += c->Top;
  }
}

// Event handlers travel with the properties; name, index, array membership, container and
// visibility do not.
void Control::CopyBaseFrom(const Control& other) {
  Left = other.Left;
  Top = other.Top;
  Width = other.Width;
  Height = other.Height;
  Enabled = other.Enabled;
  Tag = other.Tag;
  MousePointer = other.MousePointer;
  On = other.On;
}

void Control::FireMouseDown(const MouseArgs& a) {
  if (array_ && array_->On.MouseDown) array_->On.MouseDown(index_, a);
  if (On.MouseDown) On.MouseDown(a);
}
void Control::FireMouseUp(const MouseArgs& a) {
  if (array_ && array_->On.MouseUp) array_->On.MouseUp(index_, a);
  if (On.MouseUp) On.MouseUp(a);
}
void Control::FireMouseMove(const MouseArgs& a) {
  const bool array_handles = array_ && array_->On.MouseMove;
  if (array_handles) array_->On.MouseMove(index_, a);
  if (On.MouseMove) On.MouseMove(a);
  // Only when neither the array nor the control handles it does the screen get the move, at (43,
  // 25) for a move at (3, 5) on a control whose screen origin is (40, 20).
  if (array_handles || On.MouseMove || !form_.On.MouseMove) return;
  // A control that does not follow the pointer is background to it: leaving a button for such a
  // control puts the button's highlight out as the screen's own background does.
  int x = 0;
  int y = 0;
  ScreenOrigin(x, y);
  form_.On.MouseMove(MouseArgs{a.Button, a.Shift, a.X + x, a.Y + y});
}
void Control::FireClick() {
  if (array_ && array_->On.Click) array_->On.Click(index_);
  if (On.Click) On.Click();
}
void Control::FireDblClick() {
  if (array_ && array_->On.DblClick) array_->On.DblClick(index_);
  if (On.DblClick) On.DblClick();
}

void Container::RemoveChild(Control* c) {
  children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

// Removing first keeps one entry per control; the back of the list is drawn last, so it ends up on
// top.
void Container::Raise(Control* c, bool to_front) {
  RemoveChild(c);
  if (to_front) {
    children_.push_back(c);
  } else {
    children_.insert(children_.begin(), c);
  }
}

void Container::DrawChildren(Canvas& canvas, int origin_x, int origin_y) const {
  for (const Control* c : children_) {
    if (!c->Visible()) continue;
    c->Draw(canvas, origin_x, origin_y);
  }
}

}  // namespace platform
