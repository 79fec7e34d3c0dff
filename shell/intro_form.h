#pragma once
// The title screen: ten seconds, or until a press, then the menu.
#include <cstdint>

#include "platform/form.h"
#include "platform/timer.h"

namespace shell {

inline constexpr std::int64_t kTitleDurationMs = 10000;

class IntroForm : public platform::Form {
 public:
  IntroForm();

  // Enabled by the start-up once the title is shown; its first tick does the waiting.
  platform::Timer& Timer1;

 protected:
  void FormLoad() override;

 private:
  void Form_MouseDown();
  void Timer1_Timer();

  std::int64_t endTime_ = 0;
  bool skip_ = false;
};

}  // namespace shell
