#include "platform/application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "platform/canvas.h"
#include "platform/display.h"
#include "platform/frame_diff.h"
#include "platform/frame_print.h"
#include "platform/picture.h"
#include "platform/sound.h"
#include "platform/text_render.h"
#include "platform/timer.h"

namespace platform {

namespace {
constexpr std::int64_t kFrameMs = 16;
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;
// The longest sleep without looking at the clock and the timers again.
constexpr std::int64_t kLongestSleepMs = 1000;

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
  // A write past the account's file-size limit fails with EFBIG, told like every other storing
  // failure, rather than ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  mode_ = mode;
  started_ = true;
  exit_status_ = 0;
  const char* check = std::getenv(kCheckFramesVariable);
  check_frames_ = check != nullptr && *check != '\0' && std::string_view(check) != "0";
  running_ = true;
  // The start shows nothing before its first pause; the window and its fonts get ready in that
  // pause instead of before it.
  window_title_ = title;
  window_pending_ = mode_ == RunMode::Window;
}

void Application::OpenPendingWindow() {
  if (!window_pending_) return;
  window_pending_ = false;
  std::string error;
  if (!CheckFonts(&error)) {
    std::cerr << "Rýsenka: " << error << " (install fonts-liberation2 and fonts-dejavu-core)\n";
    std::exit(1);
  }
  // Ctrl+C and kill end the program at once instead of asking the quit question.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Without a session bus SDL's start asks D-Bus to launch one, which forks and waits for a
  // helper before the window exists. The program uses no session bus: typed letters come from
  // the X keyboard, and an input method has its own address.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  auto display = std::make_unique<Display>();
  if (!display->Open(window_title_, error)) {
    std::cerr << "No window could be opened: " << error << "\n";
    std::exit(1);
  }
  if (!display->ReachesAScreen()) {
    std::cerr << "Rýsenka: no display could be opened (DISPLAY is not set or its X server cannot "
                 "be reached)\n";
    std::exit(1);
  }
  display_ = std::move(display);
}

void Application::Shutdown() {
  // The sound's threads post events that wake the window's wait (a message the X server is sent
  // for the window): they end before the window does.
  if (mode_ == RunMode::Window) CloseSound();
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
  window_pending_ = false;
  frames_presented_ = 0;
  last_present_ = -1000;
  frame_dirty_ = true;
  shown_ = Surface();
  shown_print_.reset();
  frames_differing_ = 0;
  frame_ = Surface();
  SetShownScale(1);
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
  modal_.push_back({&f, nullptr});
}

void Application::PopModal(Form& f) {
  // Whatever layer it was, the focus of the others stays theirs.
  std::erase_if(modal_, [&f](const Modal& m) { return m.form == &f; });
  frame_dirty_ = true;
}

void Application::SetFocus(Control* c) {
  frame_dirty_ = true;
  const Form* owner = c ? &c->Owner() : modal_.empty() ? nullptr : modal_.back().form;
  for (Modal& m : modal_) {
    if (m.form == owner) {
      m.focus = c;
      return;
    }
  }
  focus_ = c;
}

void Application::ReapUnloaded() {
  // A screen is destroyed only when none of its handlers is running any more.
  const auto destroyed = std::erase_if(
      forms_, [](const std::unique_ptr<Form>& f) { return !f->loaded_ && f->busy_ == 0; });
  if (destroyed > 0) ReleaseUnusedShownPictures();
}

void Application::Post(const InputEvent& e) {
  input_.push_back(e);
}

void Application::PumpWindowEvents() {
  OpenPendingWindow();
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
      if (t->Enabled() && t->Interval > 0 && !t->Running()) next = std::min(next, t->Due());
    }
  }
  return next;
}

void Application::DoEvents() {
  // The caller may have changed the screens before calling.
  frame_dirty_ = true;
  ProcessEvents();
}

void Application::ProcessEvents() {
  PumpWindowEvents();
  bool changed = DispatchDueInput();
  changed |= FireDueTimers();
  ReapUnloaded();
  if (changed) frame_dirty_ = true;
  if (frame_dirty_) Present(false);
}

void Application::Present(bool force) {
  if (!display_) {
    frame_dirty_ = false;
    return;
  }
  const std::int64_t now = TickCount();
  if (!force && now - last_present_ < kFrameMs) return;  // shown when the frame time is up
  frame_dirty_ = false;
  last_present_ = now;
  const double scale = display_->PictureScale();
  SetShownScale(scale);
  const Scaling scaling{scale};
  const int width = scaling.Edge(kFrameWidth);
  const int height = scaling.Edge(kFrameHeight);
  // Pictures are shown anew at another scale: nothing drawn at the last one stands.
  if (shown_.Width() != width || shown_.Height() != height ||
      shown_made_at_ != ShownScaleChanges()) {
    shown_ = Surface::SingleScale(width, height, kBlack);
    shown_print_.reset();
    shown_made_at_ = ShownScaleChanges();
  }
  // Only the tiles whose drawing at the scale differs from what they show are drawn and
  // compared: each operation is printed over every pixel it reaches at that scale.
  FramePrint print(width, height);
  Canvas printing(print, kFrameWidth, kFrameHeight, scale);
  Compose(printing);
  const std::vector<Rect> changed = UpdateFrame(shown_, [&](Surface& tile, const Rect& area) {
    if (shown_print_ && shown_print_->At(area.x, area.y) == print.At(area.x, area.y)) {
      return false;
    }
    Canvas canvas(tile, scale, area.x, area.y);
    Compose(canvas);
    return true;
  });
  shown_print_ = std::move(print);
  if (changed.empty() && !display_->NeedsWholeFrame()) return;
  display_->Present(shown_, changed);
  ++frames_presented_;
  if (check_frames_) CheckShownFrame();
}

void Application::CheckShownFrame() {
  ComposeShownFrame(checked_);
  Rect where;
  const int differing = display_->Differences(checked_, where);
  if (differing == 0) return;
  ++frames_differing_;
  std::cerr << "Rýsenka: frame " << frames_presented_ << " at scale " << display_->PictureScale()
            << " differs from the whole frame drawn anew in " << differing << " pixels, at "
            << where.x << "," << where.y << " " << where.w << "x" << where.h << "\n";
}

void Application::IdleUntil(std::int64_t deadline) {
  std::int64_t next = std::min(deadline, NextTimerDue());
  if (frame_dirty_ && display_) next = std::min(next, last_present_ + kFrameMs);
  if (mode_ == RunMode::Headless) {
    if (!input_.empty()) next = std::min(next, input_.front().due);
    virtual_now_ = std::max(virtual_now_ + 1, next);
    return;
  }
  if (!input_.empty()) return;
  // Sleeps until input arrives or the next timer or frame is due: waiting costs no CPU.
  const std::int64_t ms = std::min(next - TickCount(), kLongestSleepMs);
  if (ms > 0) display_->WaitForEvent(static_cast<int>(ms));
}

void Application::Wait(std::int64_t ms) {
  if (ms <= 0) return;
  WaitUntil(TickCount() + ms, nullptr);
}

bool Application::WaitUntil(std::int64_t deadline, const std::function<bool()>& done) {
  frame_dirty_ = true;  // the caller may have changed the screens before waiting
  for (;;) {
    ProcessEvents();
    if (done && done()) return true;
    if (TickCount() >= deadline) return false;
    IdleUntil(deadline);
  }
}

void Application::SpinUntil(std::int64_t deadline) {
  if (mode_ == RunMode::Headless) {
    virtual_now_ = std::max(virtual_now_, deadline + 1);
    return;
  }
  Present(true);
  const std::int64_t ms = deadline + 1 - TickCount();
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Application::Run() {
  while (running_) {
    ProcessEvents();
    if (!running_) break;
    if (mode_ == RunMode::Headless && input_.empty() && NextTimerDue() == INT64_MAX) {
      Present(true);
      return;  // nothing can happen any more
    }
    IdleUntil(INT64_MAX);
  }
}

bool Application::EnterFullScreen() {
  if (mode_ == RunMode::Headless) return headless_fullscreen_ok_;
  OpenPendingWindow();
  const bool done = display_->SetFullScreen(true);
  // What the screens draw from now on is drawn at the full screen's scale too.
  SetShownScale(display_->PictureScale());
  return done;
}

bool Application::LeaveFullScreen() {
  if (mode_ == RunMode::Headless) return headless_fullscreen_ok_;
  OpenPendingWindow();
  const bool done = display_->SetFullScreen(false);
  SetShownScale(display_->PictureScale());
  return done;
}

void Application::DesktopMode(int& width, int& height, int& bits) {
  OpenPendingWindow();
  SDL_DisplayMode mode{};
  if (mode_ == RunMode::Window && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    width = mode.w;
    height = mode.h;
    bits = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
    return;
  }
  width = 640;
  height = 480;
  bits = 32;
}

bool Application::OpenHeadlessDisplay(int width, int height) {
  if (!display_) {
    auto display = std::make_unique<Display>();
    std::string error;
    if (!display->Open("", error)) return false;
    display_ = std::move(display);
  }
  display_->Resize(width, height);
  SetShownScale(display_->PictureScale());
  return true;
}

std::int64_t Application::PixelsPresented() const {
  return display_ ? display_->PixelsWritten() : 0;
}

const Surface& Application::ComposeFrame() {
  // Made at the first composition rather than with the program: the program itself never asks.
  if (frame_.Empty()) frame_ = Surface::SingleScale(kFrameWidth, kFrameHeight, kBlack);
  Canvas canvas(frame_);
  Compose(canvas);
  return frame_;
}

Surface Application::ComposeShownFrame() {
  Surface frame = Surface::SingleScale(0, 0, kBlack);
  ComposeShownFrame(frame);
  return frame;
}

void Application::ComposeShownFrame(Surface& frame) {
  const double scale = display_ ? display_->PictureScale() : 1.0;
  const Scaling scaling{scale};
  frame.Reshape(scaling.Edge(kFrameWidth), scaling.Edge(kFrameHeight));
  Canvas canvas(frame, scale);
  canvas.Fill(Rect{0, 0, kFrameWidth, kFrameHeight}, kBlack);
  Compose(canvas);
}

Surface Application::WindowPicture() {
  return display_ ? display_->WindowPicture() : Surface();
}

void Application::Compose(Canvas& canvas) {
  // Screens are opaque: drawing starts at the topmost one that covers the whole frame.
  auto first = stack_.end();
  for (auto it = stack_.begin(); it != stack_.end(); ++it) {
    const Form& f = **it;
    if (f.visible_ && f.Left <= 0 && f.Top <= 0 && f.Left + f.Width >= kFrameWidth &&
        f.Top + f.Height >= kFrameHeight) {
      first = it;
    }
  }
  if (first == stack_.end()) {
    first = stack_.begin();
    canvas.Fill(Rect{0, 0, kFrameWidth, kFrameHeight}, kBlack);
  }
  for (auto it = first; it != stack_.end(); ++it) {
    if ((*it)->visible_) (*it)->Draw(canvas);
  }
}

}  // namespace platform
