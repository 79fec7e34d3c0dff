/*
 * Runs the application headless for a test. Each scripted input is stamped due at the current
 * virtual tick, posted, processed with DoEvents, and then followed by a caption audit whose
 * findings collect in a set.
 */
#include "platform/test_driver.h"

#include "platform/caption_fit.h"
#include "platform/image_file.h"
#include "platform/message_box.h"
#include "platform/random.h"

namespace platform {

TestDriver::TestDriver(std::uint32_t seed) {
  // A running application is shut down first, so each driver begins from a fresh headless start.
  App().Shutdown();
  App().Start(RunMode::Headless);
  SeedRandom(seed);
}

TestDriver::~TestDriver() {
  // The responder is cleared before shutdown so that none set by the test outlives this driver.
  SetMessageBoxResponder(nullptr);
  App().Shutdown();
}

void TestDriver::Post(InputEvent e) {
  // Stamped due now so that DoEvents below processes it at once instead of waiting for virtual
  // time.
  e.due = App().TickCount();
  App().Post(e);
  App().DoEvents();
  AuditCaptions();
}

void TestDriver::AuditCaptions() {
  for (const Form* form : App().ShownForms()) {
    // Forms listed as shown but not visible are not audited; the set keeps each cut caption once,
    // however often it is seen.
    if (!form->Visible()) continue;
    for (std::string& cut : platform::CutCaptions(*form)) cut_captions_.insert(std::move(cut));
  }
}

namespace {
InputEvent MouseEvent(InputEvent::Kind kind, int x, int y, int button, int shift) {
  InputEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.button = button;
  e.shift = shift;
  return e;
}
}  // namespace

void TestDriver::MoveTo(int x, int y) {
  Post(MouseEvent(InputEvent::Kind::MouseMove, x, y, 0, 0));
}

void TestDriver::Press(int x, int y, int button, int shift) {
  Post(MouseEvent(InputEvent::Kind::MouseDown, x, y, button, shift));
}

void TestDriver::Release(int x, int y, int button, int shift) {
  Post(MouseEvent(InputEvent::Kind::MouseUp, x, y, button, shift));
}

void TestDriver::CentreOf(const Control& c, int& x, int& y) {
  c.ScreenOrigin(x, y);
  // The screen origin is offset by the owning form's Left and Top, then by half the control's
  // size: a width of 81 adds 40.
  x += c.Owner().Left + c.Width / 2;
  y += c.Owner().Top + c.Height / 2;
}

void TestDriver::Click(const Control& c) {
  int x = 0;
  int y = 0;
  CentreOf(c, x, y);
  Click(x, y);
}

void TestDriver::MoveTo(const Control& c) {
  int x = 0;
  int y = 0;
  CentreOf(c, x, y);
  MoveTo(x, y);
}

void TestDriver::KeyDown(int key_code, int shift) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyDown;
  e.key = key_code;
  e.shift = shift;
  Post(e);
  // The same event is posted again as the release, so each key is a full press.
  e.kind = InputEvent::Kind::KeyUp;
  Post(e);
}

void TestDriver::Type(const std::string& utf8) {
  InputEvent e;
  e.kind = InputEvent::Kind::Text;
  e.text = utf8;
  Post(e);
}

void TestDriver::Paste(const std::string& utf8) {
  App().SetHeadlessClipboard(utf8);
  KeyDown(kKeyV, kCtrlMask);
}

void TestDriver::Close() {
  InputEvent e;
  e.kind = InputEvent::Kind::Close;
  Post(e);
}

void TestDriver::Schedule(std::int64_t ms, InputEvent e) {
  e.due = App().TickCount() + ms;
  // Posted without DoEvents: it is handled only once virtual time reaches it, during Advance or a
  // later input.
  App().Post(e);
}

bool TestDriver::SavePng(const std::string& path) {
  return platform::SavePng(App().ComposeFrame(), path);
}

}  // namespace platform
