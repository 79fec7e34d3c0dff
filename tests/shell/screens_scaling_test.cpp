/*
 * Checks screen sizing and scaling on a form that holds a label, an image, a timer and a picture
 * box containing a text box and a line. After SizeScreen and ScaleFormToScreen the form is 640 by
 * 480 and has its caption set. Positions and sizes keep their design values, even inside the box,
 * and every font checked is set to 10 points with bold kept.
 */
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/image_box.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/shapes.h"
#include "platform/test_driver.h"
#include "platform/text_box.h"
#include "platform/timer.h"
#include "shell/screen_scaling.h"

namespace shell_test {
namespace {

class ScaledScreen : public platform::Form {
 public:
  ScaledScreen()
      : label(Add<platform::Label>("Label")),
        box(Add<platform::PictureBox>("Box")),
        inner(Add<platform::TextBox>("Inner", &box)),
        image(Add<platform::ImageBox>("Image")),
        line(Add<platform::LineShape>("Line", &box)) {
    label.Move(300, 140, 300, 57);
    label.SetFont(platform::Font{"MS Sans Serif", 8, true, false});
    box.Move(10, 20, 200, 100);
    inner.Move(5, 5, 50, 20);
    // A 14-point font that must end up at 10, so the test sees a real change rather than an
    // unchanged default.
    inner.SetFontSize(14);
    image.Move(1, 2, 3, 4);
    line.X1 = 1;
    line.Y1 = 2;
    line.X2 = 30;
    line.Y2 = 40;
    AddTimer().Interval = 100;
  }
  platform::Label& label;
  platform::PictureBox& box;
  platform::TextBox& inner;
  platform::ImageBox& image;
  platform::LineShape& line;
};

TEST(ScreenScaling, KeepsTheDesignAndGivesEveryFontTenPoints) {
  platform::TestDriver driver;
  ScaledScreen& screen = platform::App().FormOf<ScaledScreen>();
  shell::SizeScreen(screen);
  shell::ScaleFormToScreen(screen);
  EXPECT_EQ(screen.Caption, "Vortana Rysenka 1");
  EXPECT_EQ(screen.Width, 640);
  EXPECT_EQ(screen.Height, 480);
  EXPECT_EQ(screen.label.Left, 300);
  EXPECT_EQ(screen.label.Top, 140);
  EXPECT_EQ(screen.label.Width, 300);
  EXPECT_EQ(screen.label.Height, 57);
  EXPECT_EQ(screen.label.TextFont().Size, 10);
  EXPECT_TRUE(screen.label.TextFont().Bold);
  EXPECT_EQ(screen.inner.TextFont.Size, 10);
  EXPECT_EQ(screen.inner.Left, 5);
  // The box's own drawing surface gets the 10-point font as well.
  EXPECT_EQ(screen.box.Image().TextFont.Size, 10);
  EXPECT_EQ(screen.image.Height, 4);
  EXPECT_EQ(screen.line.X2, 30);
  EXPECT_EQ(screen.line.Y2, 40);
}

}  // namespace
}  // namespace shell_test
