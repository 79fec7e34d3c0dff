#pragma once
// The event loop, the screens and the display: one thread, one window, every screen drawn into a
// 640 x 480 frame.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/form.h"
#include "platform/frame_print.h"
#include "platform/input_event.h"
#include "platform/surface.h"

namespace platform {

class Display;

enum class RunMode {
  Window,    // a real window and the real clock
  Headless,  // no window; a virtual clock on which waiting costs no real time (tests)
};

class Application {
 public:
  static Application& Instance();

  // Makes the process-wide settings the program depends on (in tests too: the signal actions).
  // In Window mode the window, and the fonts it needs, open at the first round of events.
  void Start(RunMode mode, const std::string& title = "Vortana Rysenka 1");
  // Destroys every screen and closes the window.
  void Shutdown();
  RunMode Mode() const { return mode_; }

  // The loaded screen of type T, loading it first (its load handler runs) when there is none.
  template <class T>
  T& FormOf() {
    auto it = by_type_.find(typeid(T));
    if (it != by_type_.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>();
    T& f = *owned;
    by_type_[typeid(T)] = &f;
    Register(std::move(owned));
    LoadForm(f);
    return f;
  }
  // The loaded screen of type T, or null.
  template <class T>
  T* FindForm() const {
    auto it = by_type_.find(typeid(T));
    return it == by_type_.end() ? nullptr : static_cast<T*>(it->second);
  }
  // The shown screens, back to front.
  const std::vector<Form*>& ShownForms() const { return stack_; }
  // Screens the layer makes itself (message boxes): owned here, not looked up by type.
  Form& AddUntypedForm(std::unique_ptr<Form> form);

  // Processes every pending event (input, timers, unloads) and shows what the caller changed.
  void DoEvents();
  // Pauses for ms milliseconds while events keep being processed. Returns at once for ms <= 0.
  void Wait(std::int64_t ms);
  // Processes events, sleeping between them, until the clock reaches deadline or done (asked
  // after each round of events) is true. True when done ended the wait.
  bool WaitUntil(std::int64_t deadline, const std::function<bool()>& done);
  // Pauses until the clock reaches deadline without processing events, showing the frame (for
  // animations that must not be interrupted).
  void SpinUntil(std::int64_t deadline);
  // Runs until Quit. A run that ends in a failure (a start that could not go on) quits with a
  // non-zero status, which main returns.
  void Run();
  void Quit(int status = 0) {
    running_ = false;
    exit_status_ = status;
  }
  bool Running() const { return running_; }
  int ExitStatus() const { return exit_status_; }

  // Milliseconds since start; the second clock is the same monotonic time.
  std::int64_t TickCount() const;

  // Input that the window delivers, or that a test script posts; due is a TickCount time.
  void Post(const InputEvent& e);

  // Full screen on (true when the switch worked) and off.
  bool EnterFullScreen();
  bool LeaveFullScreen();
  // Width, height and colour depth of the desktop.
  void DesktopMode(int& width, int& height, int& bits);
  // Tests decide whether the display switch works in headless mode.
  void SetHeadlessFullScreenWorks(bool works) { headless_fullscreen_ok_ = works; }
  // Tests put the text that Ctrl+V pastes in headless mode.
  void SetHeadlessClipboard(std::string text) { headless_clipboard_ = std::move(text); }

  // What a request to close the window does; by default the program ends.
  void SetCloseRequestHandler(std::function<void()> handler) { on_close_ = std::move(handler); }

  // The composed 640 x 480 frame: the design's pixels as they would be shown now.
  const Surface& ComposeFrame();
  // Tests: the whole frame as it is drawn for the window now (at the display's scale), and the
  // window's pixels.
  Surface ComposeShownFrame();
  Surface WindowPicture();
  // Tests and benchmarks: shows the frames of the headless program in a window of this size on
  // SDL's current video driver (the dummy one in tests), as the program does. False when no
  // window could be made. Called again, the window takes the new size, as a full-screen window
  // follows a change of the desktop's size.
  bool OpenHeadlessDisplay(int width, int height);
  // Frames shown so far, and the window pixels written for them.
  int FramesPresented() const { return frames_presented_; }
  // With RYSENKA_CHECK_FRAMES set (not to 0) when the program starts, every frame shown is
  // compared with the whole frame drawn anew at the display's scale, and a difference is
  // reported on the standard error; this counts the frames that differed.
  static constexpr const char* kCheckFramesVariable = "RYSENKA_CHECK_FRAMES";
  int FramesDiffering() const { return frames_differing_; }
  std::int64_t PixelsPresented() const;

  // Screen stacking (back to front) and activation, used by Form.
  void BringToFront(Form& f);
  void RemoveFromStack(Form& f);
  void Activate(Form& f);
  Form* ActiveForm() const { return active_; }
  void FormUnloaded(Form& f);

  // Modal screens take all input while they are shown, the last one shown first.
  void PushModal(Form& f);
  void PopModal(Form& f);

  // The keyboard is a stack: the screens keep their focused control beneath each modal screen's
  // own. Keys go to the top one's; when a modal screen closes, the one beneath (or the screens'
  // control) has them again.
  Control* FocusedControl() const { return modal_.empty() ? focus_ : modal_.back().focus; }
  // Gives the focus to c within the modal screen that owns it, or within the screens; null
  // takes it from the top.
  void SetFocus(Control* c);

 private:
  Application() = default;
  void Register(std::unique_ptr<Form> f);
  void LoadForm(Form& f);
  // Opens the window that Start asked for; a window that cannot open, or has no fonts, ends the
  // program.
  void OpenPendingWindow();
  void PumpWindowEvents();
  bool DispatchDueInput();
  void Dispatch(const InputEvent& e);
  void DispatchMouseDown(const InputEvent& e);
  void DispatchMouseUp(const InputEvent& e);
  void DispatchMouseMove(const InputEvent& e);
  void DispatchKey(const InputEvent& e);
  bool FireDueTimers();
  void ReapUnloaded();
  // One round of events; the frame is shown when anything happened.
  void ProcessEvents();
  // Brings the frame up to date and shows the parts that changed, at most once a frame time
  // unless forced.
  void Present(bool force);
  // Draws the screens on canvas.
  void Compose(Canvas& canvas);
  // Compares the window with the whole frame drawn anew (RYSENKA_CHECK_FRAMES).
  void CheckShownFrame();
  // Draws the whole frame anew at the display's scale into frame.
  void ComposeShownFrame(Surface& frame);
  void IdleUntil(std::int64_t deadline);
  std::int64_t NextTimerDue() const;
  struct Target {
    Form* form = nullptr;
    Control* control = nullptr;  // null: the screen's background
    bool operator==(const Target&) const = default;
  };
  Target HitTest(int x, int y) const;
  void UpdateCursor(const Target& t);

  RunMode mode_ = RunMode::Headless;
  bool started_ = false;
  bool running_ = true;
  int exit_status_ = 0;
  bool headless_fullscreen_ok_ = true;
  std::string headless_clipboard_;
  std::int64_t virtual_now_ = 0;
  std::int64_t last_present_ = -1000;  // when the frame was last composed
  bool frame_dirty_ = true;  // the screens may have changed since the frame was last composed
  std::unique_ptr<Display> display_;
  bool window_pending_ = false;
  std::string window_title_;
  Surface frame_;           // composed on request only: the display is brought up to date in tiles
  Surface shown_;           // the frame on the display at its scale, made at the first showing
  int shown_made_at_ = -1;  // ShownScaleChanges() when shown_ was made
  std::optional<FramePrint> shown_print_;  // the print of shown_ as it was drawn
  int frames_presented_ = 0;
  bool check_frames_ = false;
  int frames_differing_ = 0;
  // The whole frame drawn anew for the check, its memory kept between frames.
  Surface checked_ = Surface::SingleScale(0, 0, kBlack);

  std::vector<std::unique_ptr<Form>> forms_;
  std::unordered_map<std::type_index, Form*> by_type_;
  std::vector<Form*> stack_;  // shown screens, back to front
  struct Modal {
    Form* form = nullptr;
    Control* focus = nullptr;  // within form
  };
  std::vector<Modal> modal_;  // in the order they were shown
  Form* active_ = nullptr;
  Control* focus_ = nullptr;  // the screens' focus, beneath every modal screen

  std::deque<InputEvent> input_;
  int buttons_held_ = 0;
  Target capture_;
  bool capture_set_ = false;
  Target last_down_;
  std::int64_t last_down_time_ = -100000;
  int last_down_x_ = 0, last_down_y_ = 0;
  bool swallow_click_ = false;
  std::function<void()> on_close_;
  int pointer_x_ = -1, pointer_y_ = -1;
};

inline Application& App() {
  return Application::Instance();
}

// The classic helpers every screen uses.
inline void DoEvents() {
  App().DoEvents();
}
inline void Wait(std::int64_t ms) {
  App().Wait(ms);
}
inline std::int64_t TickCount() {
  return App().TickCount();
}
// The display's twips per pixel: 15, so layouts are used as designed.
constexpr int kTwipsPerPixel = 15;

}  // namespace platform
