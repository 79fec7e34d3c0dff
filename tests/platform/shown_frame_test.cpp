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
#include "tests/platform/edge_strokes.h"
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

// Whether the window shows just the frame drawn anew: the design's pixels in a 640 x 480 window,
// else the frame drawn whole at the window's scale, in the middle of the window.
testing::AssertionResult ShowsTheFrameDrawnAnew(int width, int height) {
  const Surface window = App().WindowPicture();
  const Surface anew = width == 640 ? App().ComposeFrame() : App().ComposeShownFrame();
  const int left = (width - anew.Width()) / 2;
  const int top = (height - anew.Height()) / 2;
  int differing = 0;
  int first_x = 0, first_y = 0;
  for (int y = 0; y < anew.Height(); ++y) {
    for (int x = 0; x < anew.Width(); ++x) {
      if (window.Point(left + x, top + y) == anew.Point(x, y)) continue;
      if (differing++ == 0) first_x = x, first_y = y;
    }
  }
  if (differing == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differing << " pixels differ from the frame drawn anew, "
                                     << "the first at " << first_x << "," << first_y;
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
    ASSERT_TRUE(ShowsTheFrameDrawnAnew(width, height));
  }
}

// A wide pen is printed into every tile it reaches, not only those its line crosses: strokes laid
// by tiles' edges, a design pixel further across at each, shown and then taken away, leave the
// window showing just the frame drawn anew. At the largest screens' scales, where a pen reaches
// furthest past its line: at 4 a stroke 6 design pixels wide is 24 pixels wide, and a tile 32 x 4
// design pixels.
TEST(ShownFrame, AWidePenBesideATilesEdgeRedrawsTheTilesItReaches) {
  constexpr int kWidth = 6;
  constexpr int kSteps = 9;  // from 4 before the edge, where the pen stops short of it, to 4 past
  for (const auto& [width, height] : {ScreenSize{2560, 1440}, ScreenSize{3840, 2160}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    TestDriver driver;
    ASSERT_TRUE(App().OpenHeadlessDisplay(width, height));
    BoardForm& form = App().FormOf<BoardForm>();
    // Each stroke by an edge of its own, so that no other stroke redraws the tiles its pen
    // reaches: the frame's rows 128, 160 … 384 lie on edges of tiles at 3 as at 4, and so do its
    // columns 256, 384 and 512. Strokes by a row of tiles lie between those columns.
    std::vector<Control*> shapes;
    int by_rows = 0, by_columns = 0;
    for (const EdgeStroke& s : kEdgeStrokes) {
      const int column = s.by_column ? 256 + 128 * by_columns++ : 192 + 128 * by_rows++;
      for (int step = 0; step < kSteps; ++step) {
        const int across = step - kSteps / 2;
        // The point of the edge, moved across it, on the board.
        const int x = column + (s.by_column ? across : 0) - form.board->Left;
        const int y = 128 + 32 * step + (s.by_column ? 0 : across) - form.board->Top;
        const std::string name = std::string(s.what) + " " + std::to_string(across);
        if (s.ring) {
          CircleShape& ring = form.Add<CircleShape>(name, form.board);
          ring.BorderWidth = kWidth;
          ring.Move(x + s.x1 - s.x2, y + s.y1 - s.x2, 2 * s.x2, 2 * s.x2);
          shapes.push_back(&ring);
        } else {
          LineShape& line = form.Add<LineShape>(name, form.board);
          line.BorderWidth = kWidth;
          line.X1 = x + s.x1;
          line.Y1 = y + s.y1;
          line.X2 = x + s.x2;
          line.Y2 = y + s.y2;
          shapes.push_back(&line);
        }
        shapes.back()->Hide();
      }
    }
    form.Show();
    driver.Advance(50);
    for (Control* shape : shapes) shape->Show();
    driver.Advance(20);
    EXPECT_TRUE(ShowsTheFrameDrawnAnew(width, height)) << "the strokes shown";
    for (Control* shape : shapes) shape->Hide();
    driver.Advance(20);
    EXPECT_TRUE(ShowsTheFrameDrawnAnew(width, height)) << "the strokes taken away";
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
