// What the window shows: the design's own pixels on a 640 x 480 screen, and on larger screens the
// screens drawn at the window's scale, updated in parts without leaving anything stale.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/frame_scaler.h"
#include "platform/image_box.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/shapes.h"
#include "platform/test_driver.h"
#include "platform/text_box.h"
#include "tests/platform/screen_sizes.h"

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

class ShownFrameAt : public testing::TestWithParam<ScreenSize> {};

TEST_P(ShownFrameAt, PartialUpdatesLeaveNothingStale) {
  const auto [width, height] = GetParam();
  TestDriver driver;
  ASSERT_TRUE(App().OpenHeadlessDisplay(width, height));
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
  FrameScaler placement;
  placement.Resize(640, 480, width, height);
  const Rect& picture = placement.Picture();
  const Surface window = App().WindowPicture();
  const Surface shown = App().ComposeShownFrame();
  ASSERT_EQ(shown.Width(), picture.w);
  ASSERT_EQ(shown.Height(), picture.h);
  EXPECT_TRUE(PictureOf(window, picture).Pixels() == shown.Pixels());
}

// Every kind of change a screen makes, each followed by a frame: the window shows just what the
// screens draw, at 1:1 and at the window's scale, though only the parts found changed are drawn.
// At 4 (a 3840 x 2160 screen) the tiles are 32 x 4 design pixels.
TEST_P(ShownFrameAt, EveryKindOfChangeReachesTheWindow) {
  const auto [width, height] = GetParam();
  TestDriver driver;
  ASSERT_TRUE(App().OpenHeadlessDisplay(width, height));
  BoardForm& form = App().FormOf<BoardForm>();
  auto sticker = std::make_shared<Surface>(60, 40, Rgb(200, 30, 30));
  auto other = std::make_shared<Surface>(60, 40, Rgb(30, 200, 30));
  ImageBox& icon = form.Add<ImageBox>("Icon");
  icon.Move(20, 300, 60, 40);
  icon.SetPicture(sticker);
  // Rows 300 to 320: the last is the first row of a band of tiles at 640 x 480.
  ImageBox& strip = form.Add<ImageBox>("Strip");
  strip.Move(90, 300, 40, 21);
  strip.SetPicture(sticker);
  // A name whose letters at 1.6 reach a few pixels past its box, which ends on a tile's edge
  // (shown column 256), and a statement's value going on from its letter.
  Label& name = form.Add<Label>("Name");
  name.Back = BackStyle::Transparent;
  name.SetFont(Font{"MS Sans Serif", 12, false, false});
  name.SetAutoSize(true);
  name.SetCaption("Pavla Nováková");
  name.Move(160 - name.Width, 440);
  Label& letter = form.Add<Label>("Letter");
  Label& value = form.Add<Label>("Value");
  for (Label* l : {&letter, &value}) {
    l->Back = BackStyle::Transparent;
    l->SetAutoSize(true);
    l->Top = 460;
  }
  letter.Left = 20;
  letter.SetCaption("a");
  value.SetCaption("= 12 cm");
  value.Follow(letter, 2);
  // A line of two runs, the design's blanks between them: at 1.6 the first lies in the tiles'
  // fourth column, the other in their sixth.
  Label& statement = form.Add<Label>("Statement");
  statement.Back = BackStyle::Transparent;
  statement.SetAutoSize(true);
  statement.Move(244, 440);
  const std::string gap(44, ' ');
  statement.SetCaption("Sestroj k" + gap + "AB");
  // Strokes drawn above the board, six and three design pixels wide: at 4 pens of 24 and 12.
  std::vector<LineShape*> thick;
  std::vector<LineShape*> shallow;
  for (int k = 0; k < 10; ++k) {
    for (auto* strokes : {&thick, &shallow}) {
      LineShape& stroke = form.Add<LineShape>(
          (strokes == &thick ? "Thick" : "Shallow") + std::to_string(k), form.board);
      stroke.BorderWidth = strokes == &thick ? 6 : 3;
      stroke.Hide();
      strokes->push_back(&stroke);
    }
  }
  // From (x1, y) to (x2, y + drop).
  const auto ShowStroke = [](LineShape& stroke, int x1, int y, int x2, int drop = 0) {
    stroke.X1 = x1;
    stroke.Y1 = y;
    stroke.X2 = x2;
    stroke.Y2 = y + drop;
    stroke.Show();
  };
  form.Show();
  driver.Advance(50);
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const std::vector<Change> changes{
      {"a stroke on the board", [&] { form.board->Image().Line(50, 50, 300, 60, kRed); }},
      {"the same picture drawn on", [&] { sticker->FillRect(10, 10, 8, 8, kBlack); }},
      {"another picture", [&] { icon.SetPicture(other); }},
      {"a control moved", [&] { icon.Left = 40; }},
      {"a control hidden", [&] { icon.Hide(); }},
      {"a rubber band",
       [&] {
         form.band->X1 = 10;
         form.band->Y1 = 10;
         form.band->X2 = 400;
         form.band->Y2 = 300;
         form.band->Show();
       }},
      {"the band's end moved", [&] { form.band->Y2 = 100; }},
      {"a ring",
       [&] {
         form.ring->Move(100, 100, 80, 80);
         form.ring->Show();
       }},
      {"a caption", [&] { form.readout->SetCaption("12 mm"); }},
      {"a caption shortened whose letters reached past its box", [&] { name.SetCaption("P"); }},
      {"the letter a value goes on from", [&] { letter.SetCaption("wide"); }},
      {"a circle alone on the board", [&] { form.board->Image().Circle(200, 150, 40, kRed); }},
      {"the first of two runs", [&] { statement.SetCaption("Sestroj p" + gap + "AB"); }},
      {"thick strokes by a row of tiles, each a pixel lower",
       [&] {
         for (int k = 0; k < 10; ++k) ShowStroke(*thick[k], 10 + 40 * k, 240 + k, 40 + 40 * k);
       }},
      {"shallow thick strokes crossing rows of tiles",
       [&] {
         for (int k = 0; k < 10; ++k) ShowStroke(*shallow[k], 5, 262 + 5 * k, 415, 3);
       }},
      {"a picture whose last row is the first of a band of tiles",
       [&] { strip.SetPicture(other); }},
      {"a caption's colour", [&] { form.readout->ForeColor = kRed; }},
      {"typing with the caret",
       [&] {
         form.name->SetFocus();
         form.name->SetText("Eva");
       }},
      {"the screen's colour", [&] { form.BackColor = Rgb(90, 60, 40); }},
      {"the board cleared", [&] { form.board->Cls(); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    driver.Advance(20);
    const Surface window = App().WindowPicture();
    if (width == 640) {
      ASSERT_TRUE(window.Pixels() == App().ComposeFrame().Pixels());
    } else {
      const Surface anew = App().ComposeShownFrame();
      const Rect shown{(width - anew.Width()) / 2, (height - anew.Height()) / 2, anew.Width(),
                       anew.Height()};
      ASSERT_TRUE(PictureOf(window, shown).Pixels() == anew.Pixels());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScale, ShownFrameAt, testing::ValuesIn(kScreenSizes), ScreenName);

// A control that draws another colour every time it is drawn: what the window shows can never be
// the frame drawn anew.
class Flicker : public Control {
 public:
  using Control::Control;
  void Draw(Canvas& canvas, int origin_x, int origin_y) const override {
    canvas.Fill(Rect{origin_x + Left, origin_y + Top, Width, Height}, Rgb(0, 0, ++draws_));
  }

 private:
  mutable int draws_ = 0;
};

TEST(ShownFrame, TheCheckSwitchFindsAFrameUnlikeTheFrameDrawnAnew) {
  for (const bool check : {true, false}) {
    SCOPED_TRACE(check ? "checked" : "unchecked");
    if (check) ::setenv(Application::kCheckFramesVariable, "1", 1);
    TestDriver driver;
    ::unsetenv(Application::kCheckFramesVariable);
    ASSERT_TRUE(App().OpenHeadlessDisplay(1366, 768));
    BoardForm& form = App().FormOf<BoardForm>();
    form.Show();
    driver.Advance(50);
    EXPECT_EQ(App().FramesDiffering(), 0) << "a screen that draws the same every time";
    form.Add<Flicker>("Flicker").Move(10, 400, 40, 40);
    driver.MoveTo(300, 300);
    driver.Advance(50);
    if (check) {
      EXPECT_GT(App().FramesDiffering(), 0);
    } else {
      EXPECT_EQ(App().FramesDiffering(), 0) << "nothing is compared without the switch";
    }
  }
}

}  // namespace
}  // namespace platform
