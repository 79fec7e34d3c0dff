#pragma once
// A screen: a 640 x 480 (or smaller) window of the program, holding its controls.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/surface.h"

namespace platform {

class Timer;

class Form : public Container {
 public:
  Form();
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  std::string Caption;
  // Place on the display.
  int Left = 0;
  int Top = 0;
  int Width = 640;
  int Height = 480;
  Color BackColor = kBlack;
  Cursor MousePointer = Cursor::Default;
  // The background picture, drawn at the top-left corner over the back colour.
  void SetPicture(std::shared_ptr<const Surface> picture) { picture_ = std::move(picture); }
  const Surface* Picture() const { return picture_.get(); }

  // Events of the screen itself.
  MouseHandlers On;
  std::function<void()> OnActivate;
  // Raised by Unload; setting cancel keeps the screen loaded.
  std::function<void(bool& cancel)> OnUnload;

  // Makes a control owned by this screen, inside container (the screen when null), in front of
  // its siblings.
  template <class T>
  T& Add(std::string name, Container* container = nullptr) {
    auto owned = std::make_unique<T>(*this, container ? container : this, std::move(name));
    T& c = *owned;
    AdoptControl(std::move(owned));
    return c;
  }
  // Every control of the screen, nested ones included, in the order they were made.
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  Timer& AddTimer();

  bool IsLoaded() const { return loaded_; }
  bool Visible() const { return visible_; }
  // Shows the screen in front of the others and activates it.
  void Show();
  void Hide();
  // Asks the screen to close (its unload event may cancel); the object itself is destroyed only
  // once none of its handlers is running any more.
  void Unload();

  // The deepest control under a point in screen pixels that takes the mouse, or null for the
  // screen's own background. A disabled control passes the event to its container.
  Control* HitTest(int x, int y) const;

  void Draw(Canvas& canvas) const;

 protected:
  // Called once after the screen's controls are made; screens override it with their load.
  virtual void FormLoad() {}

 private:
  friend class Application;
  friend class HandlerScope;
  void AdoptControl(std::unique_ptr<Control> c);
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::shared_ptr<const Surface> picture_;
  bool loaded_ = false;
  bool visible_ = false;
  int busy_ = 0;
};

// Marks a screen busy while one of its handlers runs.
class HandlerScope {
 public:
  explicit HandlerScope(Form& f) : form_(f) { ++form_.busy_; }
  ~HandlerScope() { --form_.busy_; }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  Form& form_;
};

}  // namespace platform
