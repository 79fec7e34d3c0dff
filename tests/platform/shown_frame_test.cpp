// What the window shows: the design's own pixels on a 640 x 480 screen, and on larger screens the
// screens drawn at the window's scale, updated in parts without leaving anything stale.
#include <gtest/gtest.h>

#include <string>

#include "platform/application.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/shapes.h"
#include "platform/test_driver.h"
#include "platform/text_box.h"

namespace platform {
namespace {

class BoardForm : public Form {
 public:
  PictureBox* board = nullptr;
  LineShape* band = nullptr;
  CircleShape* ring = nullptr;
  Label* readout = nullptr;
  TextBox* name = nullptr;

 protected:
  void FormLoad() override {
    BackColor = Rgb(40, 60, 90);
    board = &Add<PictureBox>("Pic");
    board->Move(150, 90, 420, 330);
    board->SetBackColor(kWhite);
    Surface& image = board->Image();
    image.DrawWidth = 2;
    image.Line(20, 300, 380, 40, kBlack);
    image.CurrentX = 30;
    image.CurrentY = 20;
    image.Print("A  c = 6,5 cm");
    band = &Add<LineShape>("Line1", board);
    band->Border = BorderStyle::Dot;
    band->Hide();
    ring = &Add<CircleShape>("Circle1", board);
    ring->Hide();
    readout = &Add<Label>("Readout", board);
    readout->Back = BackStyle::Transparent;
    readout->SetAutoSize(true);
    name = &Add<TextBox>("Name");
    name->Move(10, 20, 120, 24);
    board->On.MouseMove = [this](const MouseArgs& a) {
      if (!a.Button) return;
      band->X1 = 40;
      band->Y1 = 200;
      band->X2 = a.X;
      band->Y2 = a.Y;
      band->Show();
      ring->Move(a.X - a.Y / 4, a.Y - a.Y / 4, a.Y / 2, a.Y / 2);
      ring->Show();
      readout->SetCaption(std::to_string(a.X) + " mm");
      readout->Move(a.X + 8, a.Y - 20);
    };
  }
};

TEST(ShownFrame, OnA640By480ScreenTheWindowShowsTheDesignsPixels) {
  TestDriver driver;
  ASSERT_TRUE(App().OpenHeadlessDisplay(640, 480));
  BoardForm& form = App().FormOf<BoardForm>();
  form.Show();
  form.name->SetFocus();
  form.name->SetText("Eva");
  driver.Press(300, 300);
  driver.MoveTo(420, 250);
  driver.Advance(20);
  const Surface window = App().WindowPicture();
  ASSERT_EQ(window.Width(), 640);
  EXPECT_TRUE(window.Pixels() == App().ComposeFrame().Pixels());
}

// The picture's part of the window.
Surface PictureOf(const Surface& window, const Rect& where) {
  Surface part = Surface::SingleScale(where.w, where.h, kBlack);
  part.BitBlt(0, 0, where.w, where.h, window, where.x, where.y);
  return part;
}

TEST(ShownFrame, PartialUpdatesLeaveNothingStale) {
  struct Screen {
    int width, height;
    Rect picture;
  };
  for (const Screen& screen :
       {Screen{1366, 768, {171, 0, 1024, 768}}, Screen{1920, 1080, {320, 60, 1280, 960}}}) {
    SCOPED_TRACE(screen.width);
    TestDriver driver;
    ASSERT_TRUE(App().OpenHeadlessDisplay(screen.width, screen.height));
    BoardForm& form = App().FormOf<BoardForm>();
    form.Show();
    form.name->SetFocus();
    driver.Advance(50);
    const int frames = App().FramesPresented();
    // Drag the band about, type into the box, and let go.
    driver.Press(300, 300);
    for (int i = 0; i < 12; ++i) {
      driver.MoveTo(200 + 29 * i, 380 - 23 * i);
      driver.Advance(20);
      if (i % 4 == 0) driver.Type("a");
    }
    driver.Release(520, 150);
    form.band->Hide();
    form.ring->Hide();
    driver.Advance(20);
    ASSERT_GT(App().FramesPresented(), frames + 10);
    const Surface window = App().WindowPicture();
    const Surface shown = App().ComposeShownFrame();
    ASSERT_EQ(shown.Width(), screen.picture.w);
    ASSERT_EQ(shown.Height(), screen.picture.h);
    EXPECT_TRUE(PictureOf(window, screen.picture).Pixels() == shown.Pixels());
  }
}

}  // namespace
}  // namespace platform
