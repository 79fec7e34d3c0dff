#pragma once
// Control arrays: elements share a name and their handlers receive the element number first.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/control.h"
#include "platform/form.h"

namespace platform {

struct IndexedMouseHandlers {
  std::function<void(int, const MouseArgs&)> MouseDown, MouseUp, MouseMove;
  std::function<void(int)> Click, DblClick;
};

class ControlArrayBase {
 public:
  IndexedMouseHandlers On;

 protected:
  void Adopt(Control& c, int index) {
    c.index_ = index;
    c.array_ = this;
  }
};

template <class T>
class ControlArray : public ControlArrayBase {
 public:
  ControlArray(Form& form, std::string name) : form_(form), name_(std::move(name)) {}

  // An element made with the screen (visible, as designed).
  T& Add(int index, Container* container = nullptr) {
    T& c = form_.template Add<T>(name_, container);
    Adopt(c, index);
    elements_[index] = &c;
    return c;
  }
  // An element made at run time as a copy of the first element: same container and properties,
  // hidden, in front of its siblings.
  T& Load(int index) {
    if (elements_.empty()) throw std::logic_error("control array " + name_ + " has no element");
    if (elements_.count(index)) return *elements_[index];
    const T& first = *elements_.begin()->second;
    T& c = Add(index, first.Parent());
    c.CopyFrom(first);
    c.Hide();
    c.ZOrder(true);
    return c;
  }
  T& operator[](int index) const { return *elements_.at(index); }
  bool Has(int index) const { return elements_.count(index) != 0; }
  int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  const std::map<int, T*>& Elements() const { return elements_; }

 private:
  Form& form_;
  std::string name_;
  std::map<int, T*> elements_;
};

}  // namespace platform
