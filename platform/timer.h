#pragma once
// A screen's timer. Its handler is never entered again while it runs.
#include <cstdint>
#include <functional>

namespace platform {

class Form;

class Timer {
 public:
  explicit Timer(Form& owner) : owner_(owner) {}
  int Interval = 0;  // milliseconds; 0 never fires
  std::function<void()> OnTimer;
  bool Enabled() const { return enabled_; }
  // Enabling starts a new interval.
  void SetEnabled(bool on);

  Form& Owner() const { return owner_; }
  // Called by the event loop: fires when due. True when it fired.
  bool FireIfDue(std::int64_t now);
  std::int64_t Due() const { return due_; }
  // True while its handler runs (it cannot fire again until it returns).
  bool Running() const { return running_; }

 private:
  Form& owner_;
  bool enabled_ = false;
  bool running_ = false;
  std::int64_t due_ = 0;
};

}  // namespace platform
