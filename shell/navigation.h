#pragma once
// Changing the screen in front: the new screen is shown before the old one goes, so the
// display never shows the bare background between them.
#include "platform/form.h"

namespace shell {

// Shows next, makes it the current screen and hides from, which stays loaded.
void ShowInstead(platform::Form& from, platform::Form& next);

// As ShowInstead, and unloads from.
void LeaveFor(platform::Form& from, platform::Form& next);

}  // namespace shell
