#include "platform/application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "platform/display.h"
#include "platform/text_box.h"
#include "platform/timer.h"
#include "platform/utf8.h"

namespace platform {

namespace {
constexpr std::int64_t kDoubleClickMs = 500;
constexpr int kDoubleClickSlop = 4;
constexpr std::int64_t kFrameMs = 16;

std::int64_t RealMilliseconds() {
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  return duration_cast<milliseconds>(steady_clock::now() - start).count();
}
}  // namespace

Application& Application::Instance() {
  static Application app;
  return app;
}

void Application::Start(RunMode mode, const std::string& title) {
  mode_ = mode;
  started_ = true;
  running_ = true;
  if (mode_ == RunMode::Window) {
    // Ctrl+C and kill end the program at once instead of asking the quit question.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto display = std::make_unique<Display>();
    std::string error;
    if (display->Open(title, error)) {
      display_ = std::move(display);
    } else {
      std::cerr << "No window could be opened: " << error << "\n";
      std::exit(1);
    }
  }
}

void Application::Shutdown() {
  capture_set_ = false;
  focus_ = nullptr;
  active_ = nullptr;
  stack_.clear();
  modal_.clear();
  by_type_.clear();
  forms_.clear();
  input_.clear();
  buttons_held_ = 0;
  display_.reset();
  virtual_now_ = 0;
  last_down_time_ = -100000;
  on_close_ = nullptr;
  running_ = true;
}

std::int64_t Application::TickCount() const {
  return mode_ == RunMode::Headless ? virtual_now_ : RealMilliseconds();
}

void Application::Register(std::unique_ptr<Form> f) {
  forms_.push_back(std::move(f));
}

Form& Application::AddUntypedForm(std::unique_ptr<Form> form) {
  Form& f = *form;
  Register(std::move(form));
  LoadForm(f);
  return f;
}

void Application::LoadForm(Form& f) {
  f.loaded_ = true;
  HandlerScope scope(f);
  f.FormLoad();
}

void Application::BringToFront(Form& f) {
  stack_.erase(std::remove(stack_.begin(), stack_.end(), &f), stack_.end());
  stack_.push_back(&f);
  frame_dirty_ = true;
}

void Application::RemoveFromStack(Form& f) {
  stack_.erase(std::remove(stack_.begin(), stack_.end(), &f), stack_.end());
  if (active_ == &f) active_ = stack_.empty() ? nullptr : stack_.back();
  frame_dirty_ = true;
}

void Application::Activate(Form& f) {
  if (active_ == &f) return;
  active_ = &f;
  if (f.OnActivate) {
    HandlerScope scope(f);
    f.OnActivate();
  }
}

void Application::FormUnloaded(Form& f) {
  // Input state must not keep pointing into a screen that is going away.
  if (capture_.form == &f) capture_set_ = false, capture_ = {};
  if (last_down_.form == &f) last_down_ = {};
  if (focus_ && &focus_->Owner() == &f) focus_ = nullptr;
  for (auto it = by_type_.begin(); it != by_type_.end(); ++it) {
    if (it->second == &f) {
      by_type_.erase(it);
      break;
    }
  }
  PopModal(f);
}

void Application::PushModal(Form& f) {
  modal_.push_back(&f);
}

void Application::PopModal(Form& f) {
  modal_.erase(std::remove(modal_.begin(), modal_.end(), &f), modal_.end());
}

void Application::SetFocus(Control* c) {
  focus_ = c;
  frame_dirty_ = true;
}

void Application::ReapUnloaded() {
  // A screen is destroyed only when none of its handlers is running any more.
  std::erase_if(forms_,
                [](const std::unique_ptr<Form>& f) { return !f->loaded_ && f->busy_ == 0; });
}

void Application::Post(const InputEvent& e) {
  input_.push_back(e);
}

void Application::PumpWindowEvents() {
  if (!display_) return;
  std::vector<InputEvent> events;
  if (display_->Poll(events, TickCount())) frame_dirty_ = true;
  for (const InputEvent& e : events) input_.push_back(e);
}

bool Application::DispatchDueInput() {
  bool any = false;
  const std::int64_t now = TickCount();
  // Events handled here may run handlers that call DoEvents again; take one at a time.
  while (!input_.empty() && input_.front().due <= now) {
    InputEvent e = input_.front();
    input_.pop_front();
    Dispatch(e);
    any = true;
  }
  return any;
}

bool Application::FireDueTimers() {
  bool any = false;
  const std::int64_t now = TickCount();
  // Timers of screens loaded while iterating are picked up on the next round.
  std::vector<Timer*> timers;
  for (const auto& f : forms_) {
    if (!f->loaded_) continue;
    for (const auto& t : f->timers_) timers.push_back(t.get());
  }
  for (Timer* t : timers) any |= t->FireIfDue(now);
  return any;
}

std::int64_t Application::NextTimerDue() const {
  std::int64_t next = INT64_MAX;
  for (const auto& f : forms_) {
    if (!f->loaded_) continue;
    for (const auto& t : f->timers_) {
      if (t->Enabled() && t->Interval > 0) next = std::min(next, t->Due());
    }
  }
  return next;
}

void Application::DoEvents() {
  PumpWindowEvents();
  bool changed = DispatchDueInput();
  changed |= FireDueTimers();
  ReapUnloaded();
  if (changed) frame_dirty_ = true;
  // Handlers change the screens between events while they wait (animations): keep showing them.
  // Otherwise a frame is drawn only when something happened.
  if (frame_dirty_ || waiting_ > 0) Present(false);
}

void Application::Present(bool force) {
  if (!display_) return;
  const std::int64_t now = TickCount();
  if (!force && now - last_present_ < kFrameMs) return;
  last_present_ = now;
  display_->Present(ComposeFrame());
  frame_dirty_ = false;
}

void Application::IdleUntil(std::int64_t deadline) {
  if (mode_ == RunMode::Headless) {
    std::int64_t next = deadline;
    if (!input_.empty()) next = std::min(next, input_.front().due);
    next = std::min(next, NextTimerDue());
    virtual_now_ = std::max(virtual_now_ + 1, next);
    return;
  }
  // About a millisecond between pumps: waiting never spins a core.
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void Application::Wait(std::int64_t ms) {
  if (ms <= 0) return;
  const std::int64_t deadline = TickCount() + ms;
  ++waiting_;
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{waiting_};
  for (;;) {
    DoEvents();
    if (TickCount() >= deadline) return;
    IdleUntil(deadline);
  }
}

void Application::SpinUntil(std::int64_t deadline) {
  if (mode_ == RunMode::Headless) {
    virtual_now_ = std::max(virtual_now_, deadline + 1);
    return;
  }
  Present(true);
  while (TickCount() <= deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void Application::Run() {
  while (running_) {
    DoEvents();
    if (!running_) break;
    if (frame_dirty_) Present(true);
    if (mode_ == RunMode::Headless) {
      if (input_.empty() && NextTimerDue() == INT64_MAX) return;  // nothing can happen any more
      IdleUntil(INT64_MAX);
      continue;
    }
    // Sleep until input arrives or the next timer is due: an idle program uses no CPU.
    const std::int64_t next = NextTimerDue();
    const std::int64_t wait =
        next == INT64_MAX ? 250 : std::clamp<std::int64_t>(next - TickCount(), 0, 250);
    if (input_.empty() && wait > 0) display_->WaitForEvent(static_cast<int>(wait));
  }
}

bool Application::EnterFullScreen() {
  if (!display_) return headless_fullscreen_ok_;
  return display_->SetFullScreen(true);
}

bool Application::LeaveFullScreen() {
  if (!display_) return headless_fullscreen_ok_;
  return display_->SetFullScreen(false);
}

void Application::DesktopMode(int& width, int& height, int& bits) const {
  SDL_DisplayMode mode{};
  if (display_ && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    width = mode.w;
    height = mode.h;
    bits = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
    return;
  }
  width = 640;
  height = 480;
  bits = 32;
}

const Surface& Application::ComposeFrame() {
  frame_.FillRect(0, 0, frame_.Width(), frame_.Height(), kBlack);
  Canvas canvas(frame_);
  for (const Form* f : stack_) {
    if (f->visible_) f->Draw(canvas);
  }
  return frame_;
}

Application::Target Application::HitTest(int x, int y) const {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    Form* f = *it;
    if (!f->visible_ || !Rect{f->Left, f->Top, f->Width, f->Height}.Contains(x, y)) continue;
    // While a modal screen is shown, nothing else takes the mouse.
    if (!modal_.empty() && f != modal_.back()) return {};
    return {f, f->HitTest(x, y)};
  }
  return {};
}

namespace {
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
  Target t = capture_set_ ? capture_ : HitTest(e.x, e.y);
  buttons_held_ |= e.button;
  if (!t.form) return;
  Form& form = *t.form;
  HandlerScope scope(form);
  if (!capture_set_) {
    capture_ = t;
    capture_set_ = true;
  }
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
  if (buttons_held_ == 0) {
    capture_set_ = false;
    capture_ = {};
  }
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
  UpdateCursor(capture_set_ ? HitTest(e.x, e.y) : t);
  if (!t.form || !t.form->loaded_) return;
  Form& form = *t.form;
  HandlerScope scope(form);
  const MouseArgs args = ArgsFor(t.control, &form, e.x, e.y, buttons_held_, e.shift);
  if (t.control) {
    t.control->FireMouseMove(args);
  } else if (form.On.MouseMove) {
    form.On.MouseMove(args);
  }
}

void Application::DispatchKey(const InputEvent& e) {
  auto* box = dynamic_cast<TextBox*>(focus_);
  if (!box || !box->Enabled || !box->ReallyVisible() || !box->Owner().Visible()) return;
  if (!modal_.empty() && &box->Owner() != modal_.back()) return;
  HandlerScope scope(box->Owner());
  if (e.kind == InputEvent::Kind::KeyDown) {
    if (e.key == kKeyV && (e.shift & kCtrlMask)) {
      // Pasted text goes through the same key filter as typed text.
      const std::string pasted = display_ ? display_->ClipboardText() : std::string();
      for (int cp : DecodeUtf8(pasted)) box->HandleCharacter(cp);
      return;
    }
    box->HandleKeyDown(e.key, e.shift);
  } else if (e.kind == InputEvent::Kind::Text) {
    if (e.shift & kCtrlMask) return;
    for (int cp : DecodeUtf8(e.text)) box->HandleCharacter(cp);
  }
}

}  // namespace platform
