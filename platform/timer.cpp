/*
 * Fires a screen's timer from the event loop once its interval since enabling or last firing has
 * passed.
 */
#include "platform/timer.h"

#include "platform/application.h"
#include "platform/form.h"

namespace platform {

void Timer::SetEnabled(bool on) {
  enabled_ = on;
  if (on) due_ = App().TickCount() + Interval;
}

bool Timer::FireIfDue(std::int64_t now) {
  if (!enabled_ || running_ || Interval <= 0 || now < due_ || !owner_.IsLoaded()) return false;
  // The next interval counts from this firing, not from the handler's return.
  due_ = now + Interval;
  running_ = true;
  {
    HandlerScope scope(owner_);
    if (OnTimer) OnTimer();
  }
  running_ = false;
  return true;
}

}  // namespace platform
