// How the 640 x 480 frame reaches the window: where it lies at common screen sizes, that showing
// only the changed areas gives the same window as scaling the whole frame, and that a move which
// changes nothing shows no frame.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "platform/application.h"
#include "platform/frame_diff.h"
#include "platform/frame_scaler.h"
#include "platform/picture_box.h"
#include "platform/shapes.h"
#include "platform/test_driver.h"
#include "tests/platform/screen_sizes.h"

namespace platform {
namespace {

struct PlacementCase {
  int window_width, window_height;
  int sharp_factor;  // 0: smooth
  double scale;      // the frame is drawn at
  Rect picture;
};

TEST(FramePresentation, WholeScaleWhereItFillsMostOfTheScreenElseSmooth) {
  const PlacementCase cases[] = {
      {640, 480, 1, 1, {0, 0, 640, 480}},
      {1024, 768, 0, 1.6, {0, 0, 1024, 768}},
      {1366, 768, 0, 1.6, {171, 0, 1024, 768}},
      {1920, 1080, 2, 2, {320, 60, 1280, 960}},
      {1280, 1024, 2, 2, {0, 32, 1280, 960}},
      {800, 600, 0, 1.25, {0, 0, 800, 600}},
      {1280, 800, 0, 800.0 / 480, {106, 0, 1067, 800}},
      {1440, 900, 0, 1.875, {120, 0, 1200, 900}},
      {1600, 900, 0, 1.875, {200, 0, 1200, 900}},
      {1920, 1200, 0, 2.5, {160, 0, 1600, 1200}},
      {2560, 1440, 3, 3, {320, 0, 1920, 1440}},
      {3840, 2160, 4, 4, {640, 120, 2560, 1920}},
      {320, 200, 0, 1, {26, 0, 267, 200}},
  };
  for (const PlacementCase& c : cases) {
    FrameScaler scaler;
    scaler.Resize(640, 480, c.window_width, c.window_height);
    SCOPED_TRACE(testing::Message() << c.window_width << " x " << c.window_height);
    EXPECT_EQ(scaler.SharpFactor(), c.sharp_factor);
    EXPECT_DOUBLE_EQ(scaler.PictureScale(), c.scale);
    const Rect& p = scaler.Picture();
    EXPECT_EQ((std::vector<int>{p.x, p.y, p.w, p.h}),
              (std::vector<int>{c.picture.x, c.picture.y, c.picture.w, c.picture.h}));
  }
}

TEST(FramePresentation, WindowPixelsMapBackToTheFramePixelUnderThem) {
  FrameScaler sharp;
  sharp.Resize(640, 480, 1920, 1080);
  int x = 0;
  int y = 0;
  sharp.ToFrame(320, 60, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  sharp.ToFrame(320 + 2 * 639 + 1, 60 + 2 * 479 + 1, x, y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 479);
  sharp.ToFrame(319, 59, x, y);  // the dark border left of and above the picture
  EXPECT_LT(x, 0);
  EXPECT_LT(y, 0);
  FrameScaler smooth;
  smooth.Resize(640, 480, 1366, 768);
  smooth.ToFrame(171 + 1023, 767, x, y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 479);
}

// A screen whose every design pixel has a colour of its own, drawn pixel by pixel.
class CodedForm : public Form {
 public:
  static Color CodeOf(int x, int y) { return Rgb(x & 255, (x >> 8) | (y & 63) << 2, y >> 6); }
  static int XOf(Color c) { return RedOf(c) | (GreenOf(c) & 3) << 8; }
  static int YOf(Color c) { return GreenOf(c) >> 2 | BlueOf(c) << 6; }

 protected:
  void FormLoad() override {
    auto& board = Add<PictureBox>("Pic");
    board.Move(0, 0, 640, 480);
    Surface& image = board.Image();
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) image.PSet(x, y, CodeOf(x, y));
    }
  }
};

// A press on any shown pixel is read as the design pixel the screen shows there, on every column
// and row of the picture; pixels of the dark border lie outside the design.
TEST(FramePresentation, EveryShownPixelReadsAsTheDesignPixelDrawnThere) {
  for (const auto& [w, h] : kScreenSizes) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    TestDriver driver;
    ASSERT_TRUE(App().OpenHeadlessDisplay(w, h));
    App().FormOf<CodedForm>().Show();
    driver.Advance(20);
    const Surface window = App().WindowPicture();
    FrameScaler placement;
    placement.Resize(640, 480, w, h);
    const Rect& p = placement.Picture();
    int mismatches = 0;
    int fx = 0;
    int fy = 0;
    for (int wx = p.x; wx < p.x + p.w; ++wx) {
      const int wy = p.y + (wx - p.x) * p.h / p.w;  // a diagonal, so every row is met too
      placement.ToFrame(wx, wy, fx, fy);
      const Color shown = window.Point(wx, wy);
      if (fx != CodedForm::XOf(shown)) ++mismatches;
    }
    for (int wy = p.y; wy < p.y + p.h; ++wy) {
      const int wx = p.x + (wy - p.y) * p.w / p.h;
      placement.ToFrame(wx, wy, fx, fy);
      if (fy != CodedForm::YOf(window.Point(wx, wy))) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
    placement.ToFrame(p.x - 1, p.y - 1, fx, fy);
    EXPECT_EQ((std::pair{fx, fy}), (std::pair{-1, -1}));
    placement.ToFrame(p.x + p.w, p.y + p.h, fx, fy);
    EXPECT_EQ((std::pair{fx, fy}), (std::pair{640, 480}));
  }
}

// A frame with detail everywhere, so that any wrongly scaled pixel shows.
Surface Patterned() {
  Surface s(640, 480, kWhite);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) s.PSet(x, y, Rgb(x * 7, y * 5, (x ^ y) * 3));
  }
  return s;
}

std::vector<std::uint32_t> ScaleAll(const FrameScaler& scaler, const Surface& frame, int w, int h) {
  std::vector<std::uint32_t> window(static_cast<std::size_t>(w) * h, 0);
  scaler.Scale(frame, Rect{0, 0, w, h}, PixelTarget{window.data(), w, 16, 8, 0});
  return window;
}

// Brings a copy of before up to after, drawn tile by tile, and gives the areas found changed.
std::vector<Rect> Update(const Surface& before, const Surface& after) {
  Surface shown = before;
  const std::vector<Rect> changed = UpdateFrame(shown, [&](Surface& tile, const Rect& area) {
    tile.BitBlt(0, 0, area.w, area.h, after, area.x, area.y);
    return true;
  });
  EXPECT_TRUE(shown.Pixels() == after.Pixels());
  return changed;
}

TEST(FramePresentation, ShowingTheChangedAreasEqualsScalingTheWholeFrame) {
  const Surface before = Patterned();
  Surface after = before;
  after.Line(10, 470, 630, 12, kBlack);  // a long diagonal band
  after.FillRect(300, 200, 1, 1, kRed);  // and one pixel
  after.FillRect(0, 479, 1, 1, kRed);    // and the corners of the last and first band
  after.FillRect(639, 0, 1, 1, kRed);
  const std::vector<Rect> changed = Update(before, after);
  int changed_pixels = 0;
  for (const Rect& r : changed) changed_pixels += r.w * r.h;
  EXPECT_LT(changed_pixels, 640 * 480 / 8);  // a few bands, not one box around the diagonal
  EXPECT_TRUE(Update(after, after).empty());

  std::vector<ScreenSize> screens(std::begin(kScreenSizes), std::end(kScreenSizes));
  screens.push_back({500, 400});
  for (const auto& [w, h] : screens) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    FrameScaler scaler;
    scaler.Resize(640, 480, w, h);
    std::vector<std::uint32_t> window = ScaleAll(scaler, before, w, h);
    for (const Rect& r : changed) {
      scaler.Scale(after, scaler.WindowArea(r), PixelTarget{window.data(), w, 16, 8, 0});
    }
    EXPECT_TRUE(window == ScaleAll(scaler, after, w, h));
  }
}

TEST(FramePresentation, ColoursLandInTheWindowsChannelOrder) {
  const Surface frame(640, 480, Rgb(10, 20, 30));
  struct Case {
    int red_shift, green_shift, blue_shift;
    std::uint32_t pixel;
  };
  for (const Case& c :
       {Case{16, 8, 0, 0x0A141Eu}, Case{0, 8, 16, 0x1E140Au}, Case{24, 16, 8, 0x0A141E00u}}) {
    for (const auto& [w, h] : {std::pair{1024, 768}, {1280, 960}}) {
      FrameScaler scaler;
      scaler.Resize(640, 480, w, h);
      std::vector<std::uint32_t> window(static_cast<std::size_t>(w) * h, 0);
      scaler.Scale(frame, Rect{0, 0, w, h},
                   PixelTarget{window.data(), w, c.red_shift, c.green_shift, c.blue_shift});
      EXPECT_EQ(window[static_cast<std::size_t>(h / 2) * w + w / 2], c.pixel) << c.red_shift;
      EXPECT_EQ(window.back(), c.pixel) << c.red_shift;
    }
  }
}

class BandForm : public Form {
 public:
  PictureBox* board = nullptr;
  LineShape* band = nullptr;

 protected:
  void FormLoad() override {
    BackColor = Rgb(40, 60, 90);
    board = &Add<PictureBox>("Pic");
    board->Move(200, 100, 400, 300);
    board->SetBackColor(kWhite);
    band = &Add<LineShape>("Line1", board);
    band->X1 = 10;
    band->Y1 = 10;
    band->Hide();
    // The pupil drags a rubber band from (10, 10) with the button held.
    board->On.MouseMove = [this](const MouseArgs& a) {
      if (!a.Button) return;
      band->X2 = a.X;
      band->Y2 = a.Y;
      band->Show();
    };
  }
};

TEST(FramePresentation, AMoveShowsOnlyWhatItChanged) {
  TestDriver driver;
  ASSERT_TRUE(App().OpenHeadlessDisplay(1024, 768));
  App().FormOf<BandForm>().Show();
  driver.Advance(100);
  const int frames = App().FramesPresented();
  ASSERT_GE(frames, 1);

  driver.MoveTo(300, 200);  // nothing on the board follows the pointer yet
  driver.Advance(20);
  EXPECT_EQ(App().FramesPresented(), frames);

  driver.Press(300, 200);
  driver.MoveTo(330, 210);
  driver.Advance(20);
  const std::int64_t pixels = App().PixelsPresented();
  driver.MoveTo(340, 230);
  driver.Advance(20);
  EXPECT_EQ(App().FramesPresented(), frames + 2);
  EXPECT_LT(App().PixelsPresented() - pixels, 1024 * 768 / 10);
  driver.Release(340, 230);
}

}  // namespace
}  // namespace platform
