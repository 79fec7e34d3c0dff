/*
 * Runs a screen's life and drawing. Add builds a control, which AdoptControl places in its
 * container and keeps owned in controls_. Show, Hide and Unload keep loaded_ and visible_ in step
 * with the application's stack of screens. HitTest finds the control the mouse is over, and Draw
 * paints the back colour, the picture and the children. Show does nothing until the screen is
 * loaded, and Unload runs OnUnload inside a HandlerScope, so busy_ counts that handler.
 */
#include "platform/form.h"

#include "platform/application.h"
#include "platform/timer.h"

namespace platform {

Form::Form() = default;

Form::~Form() = default;

// The container gets only a raw pointer; controls_ keeps ownership, so each child lives as long as
// its screen.
void Form::AdoptControl(std::unique_ptr<Control> c) {
  c->Parent()->AddChild(c.get());
  controls_.push_back(std::move(c));
}

Timer& Form::AddTimer() {
  timers_.push_back(std::make_unique<Timer>(*this));
  return *timers_.back();
}

void Form::Show() {
  if (!loaded_) return;
  const bool was_visible = visible_;
  visible_ = true;
  App().BringToFront(*this);
  // Paint events fire only when the screen goes from hidden to shown; showing a visible screen
  // just brings it forward and activates it again.
  if (!was_visible) {
    // Picture boxes are painted when their screen appears.
    for (const auto& c : controls_) {
      if (c->ReallyVisible()) c->FirePaint();
    }
  }
  App().Activate(*this);
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  App().RemoveFromStack(*this);
}

void Form::Unload() {
  if (!loaded_) return;
  bool cancel = false;
  if (OnUnload) {
    HandlerScope scope(*this);
    OnUnload(cancel);
  }
  if (cancel) return;
  Hide();
  loaded_ = false;
  // Disabled so that no timer of an unloaded screen keeps firing.
  for (const auto& t : timers_) t->SetEnabled(false);
  App().FormUnloaded(*this);
}

Control* Form::HitTest(int x, int y) const {
  const Container* container = this;
  Control* found = nullptr;
  int ox = Left;
  int oy = Top;
  // Walk down through the topmost child under the point at each level.
  for (;;) {
    Control* next = nullptr;
    const auto& kids = container->Children();
    // The later a child lies in the list, the sooner it is tried.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      Control* c = *it;
      if (!c->Visible() || !c->TakesMouse()) continue;
      if (Rect{ox + c->Left, oy + c->Top, c->Width, c->Height}.Contains(x, y)) {
        next = c;
        break;
      }
    }
    // A disabled control, and all inside it, hands the mouse to its container.
    if (!next || !next->Enabled) return found;
    found = next;
    // Child positions are relative to their container: a frame at Left 10 on a screen at Left 100
    // has its children tested from x 110.
    ox += next->Left;
    oy += next->Top;
    const auto* inner = dynamic_cast<const Container*>(next);
    if (!inner) return found;
    container = inner;
  }
}

void Form::Draw(Canvas& canvas) const {
  Canvas::ClipScope clip(canvas, Rect{Left, Top, Width, Height});
  if (clip.Empty()) return;
  // A picture at least as large as the screen covers it all, so the fill is skipped.
  if (!picture_ || picture_->Width() < Width || picture_->Height() < Height) {
    canvas.Fill(Rect{Left, Top, Width, Height}, BackColor);
  }
  if (picture_) canvas.Blit(*picture_, Left, Top);
  DrawChildren(canvas, Left, Top);
}

}  // namespace platform
