/*
 * Sends each InputEvent by kind to a mouse or key handler, and runs every handler inside a
 * HandlerScope on the target form. For mouse events, the target is the captured one, or else the
 * top visible form under the pointer and its control. The control's events fire, or else the
 * form's On callbacks. A press captures its target until all buttons are up, and the release fires
 * a click only over that same target. Pointer position, held buttons, capture and the last press
 * are kept between calls. Keys reach only a focused TextBox that is enabled and shown.
 */
#include <algorithm>
#include <cstdlib>

#include "platform/application.h"
#include "platform/display.h"
#include "platform/text_box.h"
#include "utf8/utf8.h"

// Input reaches the screens here: hit testing, the classic order of mouse events, capture,
// double-clicks, cursors and keys for the focused text box.
namespace platform {

namespace {
// A press counts as a double-click only if it comes within this many milliseconds of the recorded
// press and lands on the same target.
constexpr std::int64_t kDoubleClickMs = 500;
// It must also fall within this many pixels on each axis: after a press at (100,50), (104,46)
// qualifies and (105,50) does not.
constexpr int kDoubleClickSlop = 4;
}  // namespace

Application::Target Application::HitTest(int x, int y) const {
  // The stack is walked from its back, so where forms overlap the one pushed last wins.
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    Form* f = *it;
    if (!f->visible_ || !Rect{f->Left, f->Top, f->Width, f->Height}.Contains(x, y)) continue;
    // While a modal screen is shown, nothing else takes the mouse.
    if (!modal_.empty() && f != modal_.back().form) return {};
    return {f, f->HitTest(x, y)};
  }
  return {};
}

namespace {
// Turns frame pixels into coordinates from the control's origin, or the form's when there is no
// control: form Left 100, control origin 20, x 130 gives 10.
MouseArgs ArgsFor(const Control* c, const Form* f, int x, int y, int button, int shift) {
  int ox = f->Left;
  int oy = f->Top;
  if (c) {
    int cx = 0;
    int cy = 0;
    c->ScreenOrigin(cx, cy);
    ox += cx;
    oy += cy;
  }
  return MouseArgs{button, shift, x - ox, y - oy};
}
}  // namespace

void Application::UpdateCursor(const Target& t) {
  if (!display_) return;
  Cursor c = Cursor::Default;
  if (t.control) {
    c = t.control->MousePointer;
  } else if (t.form) {
    c = t.form->MousePointer;
  }
  display_->SetCursor(c);
}

void Application::Dispatch(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::MouseDown:
      DispatchMouseDown(e);
      break;
    case InputEvent::Kind::MouseUp:
      DispatchMouseUp(e);
      break;
    case InputEvent::Kind::MouseMove:
      DispatchMouseMove(e);
      break;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
    case InputEvent::Kind::Text:
      DispatchKey(e);
      break;
    case InputEvent::Kind::Close:
      if (on_close_) {
        on_close_();
      } else {
        Quit();
      }
      break;
  }
}

void Application::DispatchMouseDown(const InputEvent& e) {
  pointer_x_ = e.x;
  pointer_y_ = e.y;
  // buttons_held_ is updated even when nothing is hit, so a later release still clears the bit.
  Target t = capture_set_ ? capture_ : HitTest(e.x, e.y);
  buttons_held_ |= e.button;
  if (!t.form) return;
  Form& form = *t.form;
  HandlerScope scope(form);
  // Only the first held button takes capture, and later buttons keep that target.
  if (!capture_set_) {
    capture_ = t;
    capture_set_ = true;
  }
  // While a modal form is open, pressing neither raises nor activates another form.
  if (active_ != &form && modal_.empty()) {
    BringToFront(form);
    Activate(form);
  }
  if (auto* box = dynamic_cast<TextBox*>(t.control)) SetFocus(box);
  const MouseArgs args = ArgsFor(t.control, &form, e.x, e.y, e.button, e.shift);
  const std::int64_t now = TickCount();
  const bool double_click = t == last_down_ && now - last_down_time_ <= kDoubleClickMs &&
                            std::abs(e.x - last_down_x_) <= kDoubleClickSlop &&
                            std::abs(e.y - last_down_y_) <= kDoubleClickSlop;
  if (double_click) {
    // The second press of a double-click raises the double-click instead of press and click.
    last_down_time_ = -100000;
    swallow_click_ = true;
    if (t.control) {
      t.control->FireDblClick();
    } else if (form.On.DblClick) {
      form.On.DblClick();
    }
    return;
  }
  last_down_ = t;
  last_down_time_ = now;
  last_down_x_ = e.x;
  last_down_y_ = e.y;
  swallow_click_ = false;
  if (t.control) {
    t.control->FireMouseDown(args);
  } else if (form.On.MouseDown) {
    form.On.MouseDown(args);
  }
}

void Application::DispatchMouseUp(const InputEvent& e) {
  pointer_x_ = e.x;
  pointer_y_ = e.y;
  buttons_held_ &= ~e.button;
  if (!capture_set_) return;
  const Target t = capture_;
  // Capture ends only when the last held button is released.
  if (buttons_held_ == 0) {
    capture_set_ = false;
    capture_ = {};
  }
  // A handler run during the press may have unloaded the form.
  if (!t.form || !t.form->loaded_) return;
  Form& form = *t.form;
  HandlerScope scope(form);
  const MouseArgs args = ArgsFor(t.control, &form, e.x, e.y, e.button, e.shift);
  if (t.control) {
    t.control->FireMouseUp(args);
  } else if (form.On.MouseUp) {
    form.On.MouseUp(args);
  }
  // A click needs the release over the pressed control, which must still be there and shown.
  const bool click = !swallow_click_ && form.loaded_ && HitTest(e.x, e.y) == t;
  swallow_click_ = false;
  if (!click) return;
  if (t.control) {
    t.control->FireClick();
  } else if (form.On.Click) {
    form.On.Click();
  }
}

void Application::DispatchMouseMove(const InputEvent& e) {
  pointer_x_ = e.x;
  pointer_y_ = e.y;
  const Target t = capture_set_ ? capture_ : HitTest(e.x, e.y);
  // While captured, the cursor still follows what is under the pointer rather than the captured
  // target.
  UpdateCursor(capture_set_ ? HitTest(e.x, e.y) : t);
  if (!t.form || !t.form->loaded_) return;
  Form& form = *t.form;
  HandlerScope scope(form);
  // Moves report every button held, not just the event's button.
  const MouseArgs args = ArgsFor(t.control, &form, e.x, e.y, buttons_held_, e.shift);
  if (t.control) {
    t.control->FireMouseMove(args);
  } else if (form.On.MouseMove) {
    form.On.MouseMove(args);
  }
}

void Application::DispatchKey(const InputEvent& e) {
  auto* box = dynamic_cast<TextBox*>(FocusedControl());
  if (!box || !box->Enabled || !box->ReallyVisible() || !box->Owner().Visible()) return;
  HandlerScope scope(box->Owner());
  if (e.kind == InputEvent::Kind::KeyDown) {
    // Ctrl+V pastes here, and headless runs read their own stored clipboard text.
    if (e.key == kKeyV && (e.shift & kCtrlMask)) {
      if (mode_ == RunMode::Headless) {
        box->Paste(headless_clipboard_);
      } else if (display_) {
        box->Paste(display_->ClipboardText());
      }
      return;
    }
    box->HandleKeyDown(e.key, e.shift);
  } else if (e.kind == InputEvent::Kind::Text) {
    // Text typed with Ctrl held is dropped.
    if (e.shift & kCtrlMask) return;
    for (int cp : utf8::DecodeUtf8(e.text)) box->HandleCharacter(cp);
  }
}

}  // namespace platform
