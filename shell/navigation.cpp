/*
 * Both moves show next first and make it CurrentForm before hiding from; LeaveFor then also
 * unloads from.
 */
#include "shell/navigation.h"

#include "shell/state.h"

namespace shell {

void ShowInstead(platform::Form& from, platform::Form& next) {
  next.Show();
  CurrentForm = &next;
  from.Hide();
}

void LeaveFor(platform::Form& from, platform::Form& next) {
  ShowInstead(from, next);
  from.Unload();
}

}  // namespace shell
