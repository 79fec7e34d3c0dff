// A caption is whole only when its box, its container and the screen all hold every line.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/caption_fit.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/test_driver.h"
#include "platform/text_render.h"

namespace platform {
namespace {

// Puts the label inside a 200 by 100 panel, so the cases can test the container's bounds as well
// as the label's own box.
class LabelForm : public Form {
 public:
  PictureBox* panel = nullptr;
  Label* label = nullptr;

 protected:
  void FormLoad() override {
    panel = &Add<PictureBox>("Panel");
    panel->Move(10, 10, 200, 100);
    label = &Add<Label>("Caption", panel);
  }
};

struct FitCase {
  const char* what;
  int left, top, width, height;
  bool wrap;
  Alignment align;
  bool keep_inside;
  bool fits;
};

TEST(CaptionFit, EveryLineMustLieInsideTheLabelItsContainerAndTheScreen) {
  TestDriver driver;
  auto& f = App().FormOf<LabelForm>();
  const std::string text = "Zvol kliknutím obraz";
  // These sizes set the cases' boxes: width - 1 leaves one pixel too little, and first is the
  // width of the first wrapped line.
  const int width = MeasureText(f.label->TextFont(), text);
  const int first = MeasureText(f.label->TextFont(), "Zvol kliknutím");
  const int line = LineHeight(f.label->TextFont());
  // 200 - width + 1 puts the caption's end one pixel past the panel's right edge; top 100 starts
  // the label on the panel's bottom edge, which its case expects to fit.
  const FitCase cases[] = {
      {"one line in its box", 0, 0, width, line, false, Alignment::Left, false, true},
      {"a pixel too narrow", 0, 0, width - 1, line, false, Alignment::Left, false, false},
      {"a pixel too low", 0, 0, width, line - 1, false, Alignment::Left, false, false},
      {"wrapped into two lines that the box holds", 0, 0, first, 2 * line, true, Alignment::Left,
       false, true},
      {"wrapped into two lines, room for one", 0, 0, first, line, true, Alignment::Left, false,
       false},
      {"running off the panel's right edge", 200 - width + 1, 0, width, line, false,
       Alignment::Left, false, false},
      {"right-aligned text in a wide box stays on the panel", 0, 0, 200, line, false,
       Alignment::Right, false, true},
      {"off the edge, but drawn moved back inside", 200 - width / 2, 90, width, line, false,
       Alignment::Left, true, true},
      {"wholly outside the panel is not shown at all", 0, 100, width, line, false, Alignment::Left,
       false, true},
  };
  // The one label is reused, so every property is set before Move and SetCaption; CutCaptions must
  // be empty just when this label fits.
  for (const FitCase& c : cases) {
    Label& label = *f.label;
    label.WordWrap = c.wrap;
    label.Align = c.align;
    label.KeepInside = c.keep_inside;
    label.Move(c.left, c.top, c.width, c.height);
    label.SetCaption(text);
    EXPECT_EQ(CaptionFits(label), c.fits) << c.what;
    EXPECT_EQ(CutCaptions(f).empty(), c.fits) << c.what;
  }
}

}  // namespace
}  // namespace platform
