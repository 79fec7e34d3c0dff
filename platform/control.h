#pragma once
// The base of every control: place, visibility, enabled state, tag, pointer and mouse events.
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/cursor.h"

namespace platform {

class Form;
class Container;
class ControlArrayBase;

// Mouse buttons as a bit mask, as the classic events pass them.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
// Shift state bits.
enum ShiftState : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

struct MouseArgs {
  int Button = 0;  // the pressed or released button; for a move, every button held
  int Shift = 0;
  int X = 0;  // pixels relative to the control
  int Y = 0;
};

struct MouseHandlers {
  std::function<void(const MouseArgs&)> MouseDown, MouseUp, MouseMove;
  std::function<void()> Click, DblClick;
};

class Control {
 public:
  Control(Form& form, Container* container, std::string name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  // Element number within a control array; -1 for a plain control.
  int Index() const { return index_; }
  Form& Owner() const { return form_; }
  Container* Parent() const { return container_; }

  // Place and size in pixels of the container.
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  void Move(int left, int top, int width, int height);
  void Move(int left, int top) { Move(left, top, Width, Height); }

  bool Enabled = true;
  std::string Tag;
  Cursor MousePointer = Cursor::Default;

  bool Visible() const { return visible_; }
  // Showing a control raises its paint event.
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible together with every container up to the screen.
  bool ReallyVisible() const;

  // Brings the control in front of its siblings (true) or behind them (false).
  void ZOrder(bool to_front = true);

  // Whether the control takes part in hit testing: shapes do not.
  virtual bool TakesMouse() const { return true; }
  // Whether a font size applies to the control (scaling sweeps use it).
  virtual bool HasFont() const { return false; }
  virtual void SetFontSize(double) {}

  MouseHandlers On;

  // Event delivery (called by the event loop; routes to the control array where there is one).
  void FireMouseDown(const MouseArgs& a);
  void FireMouseUp(const MouseArgs& a);
  void FireMouseMove(const MouseArgs& a);
  void FireClick();
  void FireDblClick();
  virtual void FirePaint() {}

  // Draws the control at its place; origin is the container's top-left corner on the canvas.
  virtual void Draw(Canvas& canvas, int origin_x, int origin_y) const = 0;

  // Position of the control's top-left corner in screen (form) pixels.
  void ScreenOrigin(int& x, int& y) const;

 protected:
  // Copies the properties shared by every control (for control arrays).
  void CopyBaseFrom(const Control& other);

 private:
  friend class ControlArrayBase;
  Form& form_;
  Container* container_;
  std::string name_;
  int index_ = -1;
  ControlArrayBase* array_ = nullptr;
  bool visible_ = true;
};

// A control that holds other controls, drawn above it and clipped to it, in z-order.
class Container {
 public:
  virtual ~Container() = default;
  const std::vector<Control*>& Children() const { return children_; }
  void AddChild(Control* c) { children_.push_back(c); }
  void RemoveChild(Control* c);
  void Raise(Control* c, bool to_front);
  // Draws the children in z-order, clipped to the container's area.
  void DrawChildren(Canvas& canvas, int origin_x, int origin_y) const;

 private:
  std::vector<Control*> children_;
};

}  // namespace platform
