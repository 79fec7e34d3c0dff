#pragma once
// What the pupil sees of the circle and tangent screen after each gesture, written down as text:
// the step, the tool buttons, the prompt and the description, the open list, what was charged
// and what was registered or taken back since the last gesture. A change of the screen's rules
// is compared with what the screen did before through these traces (see golden_test.cpp).
#include <string>

#include "circles/tecny_form.h"

namespace circles_test {

class ScreenTrace {
 public:
  explicit ScreenTrace(circles::TecnyForm& form);

  // Appends the gesture and the screen after it.
  void Note(const std::string& gesture);
  // Appends a line of its own (the name of a case, a seed).
  void Heading(const std::string& text);
  const std::string& Text() const { return text_; }

 private:
  circles::TecnyForm& form_;
  std::string text_;
  int logged_ = 0;   // error-log entries already written down
  int objects_ = 0;  // objects already written down
};

}  // namespace circles_test
