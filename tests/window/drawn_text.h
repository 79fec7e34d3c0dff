#pragma once
// The lines of text that the labels and text boxes of a screen show, as the window draws them at
// a scale: where each line's ink lies, and the sizes of its font whose letters make that ink.
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/font.h"

namespace window_test {

// A line of text shown on the screen.
struct ShownText {
  const platform::Control* control = nullptr;
  std::string text;
  platform::Font font;
  int design_top = 0;  // of the line, on the frame
  platform::Color ink = platform::kBlack;
  bool typed = false;  // a text box's
  bool smooth = true;
};

// Every line the control shows (none for a control without text).
std::vector<ShownText> LinesOf(const platform::Control& c);

// The columns of the frame at the scale that the line's letters ink, drawn by its control alone
// on a band of the line's rows: from, the first column looked at, and a flag for each column on
// up to the column where the control cuts its lines, if it does.
struct InkedColumns {
  int from = 0;
  std::vector<bool> inked;
};
InkedColumns DrawnColumns(const ShownText& line, double scale);

// The sizes of the line's font at the scale, as quarter points below its size there, in which its
// runs' letters, set where the drawn ones begin, ink the columns the line inks as drawn.
std::vector<int> SizesDrawn(const ShownText& line, double scale);

}  // namespace window_test
