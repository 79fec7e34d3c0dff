#pragma once
// Drives the program headless for tests: scripted input at frame coordinates on a virtual clock,
// and pictures of the frame.
#include <cstdint>
#include <set>
#include <string>

#include "platform/application.h"
#include "platform/control.h"

namespace platform {

class TestDriver {
 public:
  // Starts the application headless with a fixed random seed; the destructor shuts it down.
  explicit TestDriver(std::uint32_t seed = 1);
  ~TestDriver();
  TestDriver(const TestDriver&) = delete;
  TestDriver& operator=(const TestDriver&) = delete;

  // Each action posts its input now and processes events until nothing more is due.
  void MoveTo(int x, int y);
  void Press(int x, int y, int button = kLeftButton, int shift = 0);
  void Release(int x, int y, int button = kLeftButton, int shift = 0);
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  void DoubleClick(int x, int y) {
    Click(x, y);
    Click(x, y);
  }
  // The centre of a control on the frame.
  static void CentreOf(const Control& c, int& x, int& y);
  void Click(const Control& c);
  void MoveTo(const Control& c);
  void KeyDown(int key_code, int shift = 0);
  void Type(const std::string& utf8);
  // Puts the text on the clipboard and presses Ctrl+V.
  void Paste(const std::string& utf8);
  void Close();

  // Lets virtual time pass with events processed.
  void Advance(std::int64_t ms) { App().Wait(ms); }
  // Posts an input that becomes due ms from now (for input that must arrive inside a wait).
  void Schedule(std::int64_t ms, InputEvent e);

  bool SavePng(const std::string& path);

  // Every input ends with a look at the shown screens' labels: a caption that its box cuts is
  // kept here, as "screen/label: caption", for the test to fail on.
  void AuditCaptions();
  const std::set<std::string>& CutCaptions() const { return cut_captions_; }

 private:
  void Post(InputEvent e);
  std::set<std::string> cut_captions_;
};

}  // namespace platform
