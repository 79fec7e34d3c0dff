#include "tests/window/random_pupil.h"

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/input_event.h"
#include "platform/text_box.h"

namespace window_test {

namespace {
// Where a control lies on the frame.
platform::Rect FrameArea(const platform::Control& c) {
  int x = 0;
  int y = 0;
  c.ScreenOrigin(x, y);
  return {x + c.Owner().Left, y + c.Owner().Top, c.Width, c.Height};
}
}  // namespace

bool RandomPupil::PointOnAControl(int& x, int& y, const char* name) {
  const platform::Form& front = *platform::App().ShownForms().back();
  std::vector<const platform::Control*> reachable;
  for (const auto& c : front.Controls()) {
    if (!c->ReallyVisible() || !c->TakesMouse() || c->Width <= 0 || c->Height <= 0) continue;
    if (name && c->Name() != name) continue;
    reachable.push_back(c.get());
  }
  if (reachable.empty() && name) return false;
  // A screen without controls (the help) is pressed anywhere.
  const platform::Rect area =
      reachable.empty()
          ? platform::Rect{front.Left, front.Top, front.Width, front.Height}
          : FrameArea(
                *reachable[static_cast<std::size_t>(Below(static_cast<int>(reachable.size())))]);
  x = area.x + Below(area.w);
  y = area.y + Below(area.h);
  return true;
}

void RandomPupil::Drag() {
  int x = 0;
  int y = 0;
  // Mostly across the drawing board, where the rubber bands follow the pointer.
  if (!(Below(4) != 0 && PointOnAControl(x, y, "Pic")) && !PointOnAControl(x, y)) return;
  driver_.Press(x, y);
  for (int i = Below(6); i >= 0; --i) {
    x += Below(81) - 40;
    y += Below(81) - 40;
    driver_.MoveTo(x, y);
    driver_.Advance(10 + Below(30));
  }
  driver_.Release(x, y);
}

void RandomPupil::Keys() {
  static const int kEdits[] = {platform::kKeyBack,  platform::kKeyDelete, platform::kKeyLeft,
                               platform::kKeyRight, platform::kKeyHome,   platform::kKeyEnd,
                               platform::kKeyReturn};
  static const std::vector<std::string> kTyped = {"N", "o", "v", "á", "k", " ", "K", "ř", "1",
                                                  "2", "5", ",", "0", "a", "ž", "l", "W"};
  for (int i = 1 + Below(4); i > 0; --i) {
    if (Below(3) == 0) {
      driver_.KeyDown(kEdits[Below(std::size(kEdits))]);
    } else {
      driver_.Type(kTyped[static_cast<std::size_t>(Below(static_cast<int>(kTyped.size())))]);
    }
  }
}

void RandomPupil::Act() {
  int x = 0;
  int y = 0;
  const int choice = Below(100);
  if (choice < 40) {
    if (PointOnAControl(x, y)) driver_.Click(x, y);
  } else if (choice < 60) {
    Drag();
  } else if (choice < 72) {
    driver_.MoveTo(Below(640), Below(480));
  } else if (choice < 84) {
    if (dynamic_cast<platform::TextBox*>(platform::App().FocusedControl())) Keys();
  } else if (choice < 90) {
    // Held down with the right button: the evaluation lists the wrong steps meanwhile.
    if (PointOnAControl(x, y)) {
      driver_.Press(x, y, platform::kRightButton);
      driver_.Advance(50 + Below(300));
      driver_.Release(x, y, platform::kRightButton);
    }
  } else {
    driver_.Advance(20 + Below(1200));
  }
  driver_.Advance(20);
}

}  // namespace window_test
