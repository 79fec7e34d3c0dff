#pragma once
// Words as the window shows them at a scale: where the design sets words one blank apart, their
// ink stands as far apart as the font of that scale sets them, inside a label's line, across the
// labels that make one line of text (a task statement), and in a text box.
#include "platform/form.h"

namespace window_test {

// Checks every line of text that the labels and text boxes of the screen show, each drawn alone
// at the scale.
void ExpectWordsOneFontSpaceApart(const platform::Form& screen, double scale);

}  // namespace window_test
