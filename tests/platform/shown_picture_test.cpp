// A surface drawn while the screen shows the design at a larger scale is drawn at that scale too:
// its shown picture must agree with the design's pixels, where they are exact and where strokes
// and text are drawn finer, and pictures are shown from their finer files, those set before the
// scale changed as well; a change of scale shows every picture as drawn anew at the new scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/form.h"
#include "platform/image_file.h"
#include "platform/picture.h"
#include "platform/picture_box.h"
#include "platform/resample.h"
#include "platform/scaling.h"
#include "platform/surface.h"
#include "platform/test_driver.h"
#include "platform/text_render.h"

namespace platform {
namespace {

// Draws at a scale for the life of the value.
class AtScale {
 public:
  explicit AtScale(double scale) { SetShownScale(scale); }
  ~AtScale() { SetShownScale(1); }
  AtScale(const AtScale&) = delete;
  AtScale& operator=(const AtScale&) = delete;
};

// A picture with a different colour in every pixel, so that any misplaced pixel shows.
Surface Patterned(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) s.PSet(x, y, Rgb(x * 17, y * 13, (x ^ y) * 29));
  }
  return s;
}

// The design's pixels enlarged twice, pixel by pixel.
std::vector<Color> Doubled(const Surface& s) {
  std::vector<Color> out;
  for (int y = 0; y < 2 * s.Height(); ++y) {
    for (int x = 0; x < 2 * s.Width(); ++x) out.push_back(s.Point(x / 2, y / 2));
  }
  return out;
}

TEST(ShownPicture, AtTwiceTheScaleBlocksAndCopiesAreTheDesignsPixelsDoubled) {
  using Draw = std::function<void(Surface&)>;
  const Surface sprite = [] {
    AtScale scale(2);
    Surface s = Patterned(5, 4);
    s.FillRect(1, 1, 2, 2, kMagenta);
    return s;
  }();
  const struct {
    const char* name;
    Draw draw;
  } cases[] = {
      {"fill", [](Surface& s) { s.FillRect(3, 2, 7, 5, kRed); }},
      {"pixels", [](Surface& s) { s.PSet(4, 4, kBlack), s.PSet(0, 11, kBlack); }},
      {"copy", [&](Surface& s) { s.BitBlt(2, 3, 5, 4, sprite, 0, 0); }},
      {"clipped copy", [&](Surface& s) { s.BitBlt(-2, 9, 5, 4, sprite, 0, 0); }},
      {"and", [&](Surface& s) { s.BitBlt(4, 1, 5, 4, sprite, 0, 0, RasterOp::And); }},
      {"or", [&](Surface& s) { s.BitBlt(4, 1, 5, 4, sprite, 0, 0, RasterOp::Or); }},
      {"copy onto itself", [](Surface& s) { s.BitBlt(3, 2, 8, 6, s, 1, 0); }},
      {"mask", [&](Surface& s) { s.CopyMask(1, 1, 5, 4, sprite, 0, 0, kMagenta); }},
      {"sprite", [&](Surface& s) { s.DrawTransparent(6, 5, sprite, kMagenta); }},
      {"invert", [](Surface& s) { s.InvertRect(2, 2, 9, 3); }},
      {"clear", [](Surface& s) { s.BackColor = kRed, s.Cls(); }},
      {"resize", [](Surface& s) { s.BackColor = kBlack, s.Resize(14, 9); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AtScale scale(2);
    Surface s = Patterned(12, 12);
    c.draw(s);
    const Surface& shown = s.Shown(2);
    ASSERT_EQ(shown.Width(), 2 * s.Width());
    ASSERT_EQ(shown.Height(), 2 * s.Height());
    EXPECT_TRUE(shown.Pixels() == Doubled(s));
  }
}

bool IsInk(Color c) {
  return c != kWhite && c != kOutside;
}

// Every ink pixel of the shown picture lies over (or beside) an ink pixel of the design, and
// every ink pixel of the design has ink in its shown pixels.
void ExpectInkAgrees(const Surface& design, double scale) {
  const Surface& shown = design.Shown(scale);
  const Scaling scaling{scale};
  int stray = 0;
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      if (!IsInk(shown.Point(x, y))) continue;
      const int dx = static_cast<int>(x / scale);
      const int dy = static_cast<int>(y / scale);
      bool near = false;
      for (int v = -1; v <= 1 && !near; ++v) {
        for (int u = -1; u <= 1 && !near; ++u) near = IsInk(design.Point(dx + u, dy + v));
      }
      stray += !near;
    }
  }
  EXPECT_EQ(stray, 0) << "shown ink away from the design's ink";
  int bare = 0;
  for (int y = 0; y < design.Height(); ++y) {
    for (int x = 0; x < design.Width(); ++x) {
      if (!IsInk(design.Point(x, y))) continue;
      const Rect a = scaling.Area(Rect{x, y, 1, 1}).Grown(1);
      bool inked = false;
      for (int v = a.y; v < a.y + a.h && !inked; ++v) {
        for (int u = a.x; u < a.x + a.w && !inked; ++u) inked = IsInk(shown.Point(u, v));
      }
      bare += !inked;
    }
  }
  EXPECT_EQ(bare, 0) << "design ink missing in the shown picture";
}

TEST(ShownPicture, StrokesAndMarksAreDrawnFinerWhereTheDesignHasThem) {
  using Draw = std::function<void(Surface&)>;
  const struct {
    const char* name;
    Draw draw;
  } cases[] = {
      {"thin line", [](Surface& s) { s.Line(3, 40, 57, 7, kBlack); }},
      {"wide line", [](Surface& s) { s.DrawWidth = 2, s.Line(5, 5, 50, 44, kBlack); }},
      {"circle", [](Surface& s) { s.Circle(30, 24, 17, kBlack); }},
      {"wide circle", [](Surface& s) { s.DrawWidth = 3, s.Circle(30, 24, 12, kRed); }},
      {"box", [](Surface& s) { s.Box(4, 6, 44, 30, kBlack); }},
      {"point", [](Surface& s) { s.FillCircle(20, 20, 2, kBlack); }},
  };
  for (double scale : {2.0, 1.6, 1.25, 800.0 / 480, 1.875, 2.5, 3.0}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " at " << scale);
      AtScale at(scale);
      Surface s(60, 48);
      c.draw(s);
      ExpectInkAgrees(s, scale);
    }
  }
}

// The box around the ink of a picture, in its own pixels.
Rect InkBox(const Surface& s) {
  int x0 = s.Width(), y0 = s.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (!IsInk(s.Point(x, y))) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

TEST(ShownPicture, DottedStrokesAndTextStayWhereTheDesignHasThem) {
  // Dots and letters drawn finer cannot fall on the design's pixels one by one; they keep to the
  // design's box and fill it.
  using Draw = std::function<void(Surface&)>;
  const struct {
    const char* name;
    Draw draw;
  } cases[] = {
      {"dotted line", [](Surface& s) { s.Style = DrawStyle::Dot, s.Line(2, 30, 58, 30, kBlack); }},
      {"dotted circle", [](Surface& s) { s.Style = DrawStyle::Dot, s.Circle(30, 24, 20, kRed); }},
      {"text", [](Surface& s) { s.CurrentX = 2, s.CurrentY = 10, s.Print("Aγ kl 6,5 cm"); }},
      {"bold text",
       [](Surface& s) {
         s.TextFont.Bold = true;
         s.CurrentX = 4;
         s.CurrentY = 20;
         s.Print("Zvolte bod");
       }},
  };
  for (double scale : {2.0, 1.6, 1.25}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " at " << scale);
      AtScale at(scale);
      Surface s(60, 48);
      c.draw(s);
      const Rect design = Scaling{scale}.Area(InkBox(s));
      const Rect shown = InkBox(s.Shown(scale));
      const int slack = static_cast<int>(std::ceil(scale));
      EXPECT_EQ(shown.Intersect(design.Grown(slack)).w, shown.w) << "ink left or right of it";
      EXPECT_EQ(shown.Intersect(design.Grown(slack)).h, shown.h) << "ink above or below it";
      EXPECT_GE(shown.w, design.w * 9 / 10);
      EXPECT_GE(shown.h, design.h * 8 / 10);
    }
  }
}

TEST(ShownPicture, DrawingAgainInWhiteWipesTheShownPictureToo) {
  // Marks and labels are wiped by drawing them again in the back colour.
  for (double scale : {2.0, 1.6}) {
    SCOPED_TRACE(scale);
    AtScale at(scale);
    Surface s(80, 40);
    s.TextFont = Font{"MS Sans Serif", 10, true, false};
    for (Color c : {kBlack, kWhite}) {
      s.ForeColor = c;
      s.CurrentX = 5;
      s.CurrentY = 3;
      s.Print("ABC");
      s.DrawWidth = 2;
      s.Line(4, 30, 75, 22, c);
      s.Circle(60, 15, 9, c);
    }
    const Surface& shown = s.Shown(scale);
    int ink = 0;
    for (Color p : shown.Pixels()) ink += p != kWhite;
    EXPECT_EQ(ink, 0);
  }
}

TEST(ShownPicture, TextAtScaleIsLaidOutInRunsCutOnlyAtBlankRuns) {
  const Font plain{"MS Sans Serif", 10, false, false};
  const Font bold{"MS Sans Serif", 10, true, false};
  struct Case {
    Font font;
    std::string_view text;
    bool typed;
    std::vector<std::string> runs;
  };
  const Case cases[] = {
      {plain,
       "Zvolte bod na kružnici k a veďte tečnu",
       false,
       {"Zvolte bod na kružnici k a veďte tečnu"}},
      {bold, " c = 6,5 cm, ", false, {"c = 6,5 cm,"}},
      {plain, "Sestroj trojúhelník     :", false, {"Sestroj trojúhelník", ":"}},
      {plain, "přímka b, b      AB", false, {"přímka b, b", "AB"}},
      {plain, "Nov  ak", true, {"Nov  ak"}},
  };
  for (const Case& c : cases) {
    for (double scale : {1.25, 1.6, 2.0}) {
      SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(scale));
      const ShownLine line = LayOutShown(c.font, c.text, scale, c.typed);
      EXPECT_EQ(line.font, LayOutShown(c.font, "x", scale).font)
          << "one size for every text of the font";
      ASSERT_EQ(line.runs.size(), c.runs.size());
      for (std::size_t k = 0; k < c.runs.size(); ++k) {
        EXPECT_EQ(line.runs[k].text, c.runs[k]);
        EXPECT_EQ(line.runs[k].width, MeasureText(line.font, c.runs[k]));
        EXPECT_EQ(line.runs[k].room, MeasureText(c.font, c.runs[k]));
        const std::size_t at = c.typed ? 0 : c.text.find(c.runs[k]);
        EXPECT_EQ(line.runs[k].offset, MeasureText(c.font, c.text.substr(0, at)));
      }
      EXPECT_EQ(line.blank, MeasureText(line.font, " "));
    }
  }
}

TEST(ShownPicture, AFontAtScaleTakesTheDesignsRoomScaled) {
  // Hinting draws small sizes wider or narrower than their scaled copies (MS Sans Serif 8 at 1.6
  // by a tenth): the size at the scale is the one whose letters keep the design's proportions.
  const std::string_view text = "Sestroj trojúhelník ABC, je-li dáno: |AB| = 6,5 cm, α = 45°";
  for (const Font& font :
       {Font{"MS Sans Serif", 8, false, false}, Font{"MS Sans Serif", 10, true, false},
        Font{"DejaVu Sans", 16, true, false}}) {
    for (double scale : {1.6, 2.0}) {
      SCOPED_TRACE(font.Name + " " + std::to_string(font.Size) + " at " + std::to_string(scale));
      const Font shown = LayOutShown(font, "x", scale).font;
      EXPECT_NEAR(shown.Size, font.Size * scale, 0.15 * font.Size * scale);
      const double room = MeasureText(font, text) * scale;
      EXPECT_NEAR(MeasureText(shown, text), room, 0.03 * room);
    }
  }
}

TEST(ShownPicture, GreekLettersAtScaleAreDrawnInTheFaceOfTheTextBesideThem) {
  const Font symbol{"Symbol", 10, false, false};
  const ShownLine greek = LayOutShown(symbol, "abgd", 1.6);
  EXPECT_EQ(greek.font, LayOutShown(Font{"MS Sans Serif", 10, false, false}, "x", 1.6).font);
  ASSERT_EQ(greek.runs.size(), 1u);
  EXPECT_EQ(greek.runs[0].text, "αβγδ");
  // The perpendicular's sign, which that face lacks, keeps its own at the letters' size.
  const ShownLine sign = LayOutShown(symbol, "^", 2);
  EXPECT_EQ(sign.font.Name, "Symbol");
  EXPECT_EQ(sign.font.Size, LayOutShown(symbol, "abgd", 2).font.Size * 0.9);
  ASSERT_EQ(sign.runs.size(), 1u);
  EXPECT_EQ(sign.runs[0].text, "^");
}

TEST(ShownPicture, TextPrintedAfterSpacesStaysWhereTheDesignPutsIt) {
  // A line that leaves room for another text, as the task statements do: its last mark is shown
  // where the design has it, not moved by the spaces drawn at another size.
  for (double scale : {1.6, 2.0}) {
    SCOPED_TRACE(scale);
    AtScale at(scale);
    Surface s(300, 20);
    s.TextFont = Font{"MS Sans Serif", 10, false, false};
    s.CurrentX = 4;
    s.Print("Sestroj trojúhelník             :");
    const auto rightmost_ink = [](const Surface& p) {
      int right = -1;
      for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
          if (p.Point(x, y) != kWhite) right = std::max(right, x);
        }
      }
      return right;
    };
    const int design = rightmost_ink(s);
    EXPECT_NEAR(rightmost_ink(s.Shown(scale)), (design + 0.5) * scale, 2);
  }
}

constexpr Color kBlueInk = Rgb(0, 0, 255);
constexpr Color kGreenInk = Rgb(0, 160, 0);

// How many pixels of two pictures of one size differ.
int Differing(const Surface& a, const Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Width() * a.Height() + 1;
  int n = 0;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) n += a.Pixels()[i] != b.Pixels()[i];
  return n;
}

TEST(ShownPicture, AfterAChangeOfScaleADrawingIsShownAsIfDrawnAtTheNewScale) {
  // Each case draws a picture from nothing, reading other pictures it draws as it goes; drawn
  // before the change, it must be shown as the same drawing made at the new scale.
  using Drawing = std::function<Surface()>;
  const auto figure = [] {
    Surface s(60, 48);
    s.DrawWidth = 2;
    s.Line(3, 40, 57, 7, kBlack);
    s.DrawWidth = 1;
    s.Circle(30, 24, 12, kBlack);
    s.TextFont = Font{"MS Sans Serif", 10, false, true};
    s.SmoothText = true;
    s.CurrentX = 4;
    s.CurrentY = 4;
    s.Print("A");
    return s;
  };
  const auto sprite = [] {
    Surface s(20, 16, kMagenta);
    s.FillCircle(10, 8, 6, kBlueInk);
    s.CurrentX = 2;
    s.Print("k");
    return s;
  };
  const struct {
    const char* name;
    Drawing draw;
  } cases[] = {
      {"strokes, rings and text", figure},
      {"dotted, boxed and filled",
       [] {
         Surface s(60, 48);
         s.Style = DrawStyle::Dot;
         s.Line(2, 30, 58, 30, kBlack);
         s.Circle(30, 24, 20, kRed);
         s.Style = DrawStyle::Solid;
         s.DrawWidth = 3;
         s.Box(4, 6, 44, 30, kBlueInk);
         s.FillCircle(20, 20, 2, kBlack);
         s.FillRect(40, 35, 9, 7, kGreenInk);
         s.PSet(1, 1, kRed);
         s.InvertRect(10, 10, 30, 12);
         return s;
       }},
      {"names printed and wiped",
       [] {
         Surface s(80, 40);
         s.TextFont = Font{"MS Sans Serif", 10, true, false};
         s.CurrentX = 5;
         s.Print("ABC", true);
         s.Print(" c = 6,5 cm");
         s.ForeColor = kWhite;
         s.CurrentX = 5;
         s.CurrentY = 0;
         s.Print("ABC");
         s.ForeColor = kRed;
         s.CurrentX = 5;
         s.Print("α");
         return s;
       }},
      {"cleared, resized and drawn again",
       [&] {
         Surface s = figure();
         s.BackColor = kBlack;
         s.Cls();
         s.Line(0, 0, 30, 20, kWhite);
         s.BackColor = Rgb(0, 0, 90);
         s.Resize(70, 60);
         s.Line(50, 50, 69, 10, kWhite);
         return s;
       }},
      {"copies of pictures drawn on afterwards",
       [&] {
         Surface s(90, 60, kGreenInk);
         Surface source = figure();
         s.BitBlt(10, 5, 60, 48, source, 0, 0);
         source.Cls();
         source.FillRect(0, 0, 30, 30, kRed);
         s.BitBlt(70, 40, 20, 20, source, 20, 20, RasterOp::And);
         s.BitBlt(0, 0, 20, 20, source, 25, 25, RasterOp::Or);
         return s;
       }},
      {"a copy onto itself",
       [&] {
         Surface s = figure();
         s.BitBlt(3, 2, 50, 40, s, 1, 0);
         return s;
       }},
      {"sprites and masks",
       [&] {
         Surface s = figure();
         const Surface key = sprite();
         s.DrawTransparent(30, 20, key, kMagenta);
         s.CopyMask(0, 30, 20, 16, key, 0, 0, kMagenta);
         return s;
       }},
      {"a copy of a picture, both drawn on afterwards",
       [&] {
         Surface first = figure();
         Surface second = first;
         first.Line(0, 47, 59, 0, kRed);
         second.Line(0, 0, 59, 47, kBlueInk);
         Surface s(120, 48);
         s.BitBlt(0, 0, 60, 48, first, 0, 0);
         s.BitBlt(60, 0, 60, 48, second, 0, 0);
         return s;
       }},
  };
  for (const auto& [before, after] : {std::pair{1.0, 2.0}, {2.0, 1.6}, {1.6, 2.0}, {1.25, 1.875}}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << before << " then " << after);
      SetShownScale(before);
      const Surface changed = c.draw();
      AtScale at(after);
      const Surface started = c.draw();
      ASSERT_TRUE(changed.Pixels() == started.Pixels());
      EXPECT_EQ(Differing(changed.Shown(after), started.Shown(after)), 0);
    }
  }
}

// A fill that leaves part of a picture uncovered keeps what was drawn before it: after a change of
// scale the picture is shown as the same drawing started at the new scale, its earlier strokes
// still there beside the fill.
TEST(ShownPicture, AFillOverPartOfAPictureKeepsWhatWasDrawnBeforeItAfterAChangeOfScale) {
  constexpr int kWidth = 40;
  constexpr int kHeight = 30;
  const struct {
    const char* name;
    Rect fill;
  } cases[] = {
      {"the left half, from the top-left corner", {0, 0, 20, kHeight}},
      {"the right half, to the bottom-right corner", {20, 0, 20, kHeight}},
      {"the top rows", {0, 0, kWidth, 10}},
      {"all but the last column", {0, 0, kWidth - 1, kHeight}},
      {"all but the first row, reaching past three sides", {-5, 1, kWidth + 10, kHeight + 5}},
      {"the middle", {10, 8, 20, 14}},
  };
  for (const auto& [before, after] : {std::pair{1.0, 2.0}, {1.6, 2.0}, {2.0, 1.25}}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << before << " then " << after);
      const auto draw = [&c] {
        Surface s(kWidth, kHeight);
        s.Box(0, 0, kWidth - 1, kHeight - 1, kBlack);
        s.Line(0, kHeight - 1, kWidth - 1, 0, kBlueInk);
        s.FillRect(c.fill.x, c.fill.y, c.fill.w, c.fill.h, kRed);
        return s;
      };
      SetShownScale(before);
      const Surface changed = draw();
      AtScale at(after);
      const Surface started = draw();
      EXPECT_EQ(Differing(changed.Shown(after), started.Shown(after)), 0);
      ExpectInkAgrees(changed, after);
    }
  }
}

// A painter is not kept, nor then the drawing before it: a picture painted on is shown after a
// change of scale from its pixels as the painter left them, enlarged, until a clear starts a
// drawing that is kept again.
TEST(ShownPicture, AfterAChangeOfScaleAPaintedPictureIsShownAsItsPainterLeftIt) {
  const auto painted = [] {
    Surface s(40, 30);
    s.DrawWidth = 2;
    s.Line(2, 27, 37, 3, kBlack);
    s.DrawWidth = 1;
    s.Circle(20, 15, 9, kBlueInk);
    // A shading over the top-left part of the picture and what lay there.
    s.Paint({0, 0, 30, 30}, [](double x, double y, double, Color under) {
      return x + y < 30 ? Rgb(static_cast<int>(x * 6), static_cast<int>(y * 8), 120) : under;
    });
    return s;
  };
  const struct {
    const char* name;
    std::function<Surface()> draw;
    bool cleared;
  } cases[] = {
      {"strokes painted over", painted, false},
      {"painted, then drawn on",
       [&] {
         Surface s = painted();
         s.Line(0, 0, 39, 29, kRed);
         s.FillRect(30, 2, 6, 5, kGreenInk);
         return s;
       },
       false},
      {"painted, then cleared and drawn on",
       [&] {
         Surface s = painted();
         s.Cls();
         s.Line(0, 0, 39, 29, kRed);
         s.Circle(12, 20, 7, kBlack);
         return s;
       },
       true},
  };
  for (const auto& [before, after] : {std::pair{1.0, 2.0}, {2.0, 1.6}, {1.6, 2.0}, {1.25, 1.875}}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << before << " then " << after);
      SetShownScale(before);
      const Surface changed = c.draw();
      AtScale at(after);
      const Scaling scaling{after};
      const Surface expected = c.cleared ? c.draw().Shown(after)
                                         : Resample(changed, scaling.Edge(changed.Width()),
                                                    scaling.Edge(changed.Height()));
      EXPECT_EQ(Differing(changed.Shown(after), expected), 0);
    }
  }
}

class FinerFileTest : public testing::Test {
 protected:
  std::string Path(const std::string& name) const { return testing::TempDir() + "/" + name; }
};

TEST_F(FinerFileTest, APictureIsShownFromItsFinerFileAndReducedToTheScale) {
  // The design picture is grey; its finer file has a black stripe and a magenta corner that
  // must reach the screen without a pink fringe.
  Surface finer(40, 20, kWhite);
  finer.FillRect(0, 8, 40, 3, kBlack);
  finer.FillRect(30, 0, 10, 8, kMagenta);
  ASSERT_TRUE(SaveBmp(Surface(20, 10, Rgb(128, 128, 128)), Path("pic.bmp")));
  ASSERT_TRUE(SavePng(finer, FinerPicturePath(Path("pic.bmp"))));
  EXPECT_EQ(FinerPicturePath("/a/b.c/pic.bmp"), "/a/b.c/pic@2x.png");
  const auto picture = LoadPicture(Path("pic.bmp"));
  ASSERT_EQ(picture->Width(), 20);

  EXPECT_TRUE(picture->Shown(2).Pixels() == finer.Pixels());
  const Surface& reduced = picture->Shown(1.6);
  ASSERT_EQ(reduced.Width(), 32);
  ASSERT_EQ(reduced.Height(), 16);
  EXPECT_EQ(reduced.Point(2, 7), kBlack) << "the stripe, at 1.6 times its row";
  EXPECT_EQ(reduced.Point(2, 1), kWhite);
  EXPECT_EQ(reduced.Point(30, 1), kMagenta);
  for (Color c : reduced.Pixels()) {
    EXPECT_FALSE(c != kMagenta && RedOf(c) > 160 && BlueOf(c) > 160 && GreenOf(c) < 100)
        << "a see-through pixel blended into its neighbours";
  }
}

TEST_F(FinerFileTest, AFinerFileOfAnotherSizeIsNotUsed) {
  ASSERT_TRUE(SaveBmp(Surface(20, 10, kRed), Path("odd.bmp")));
  ASSERT_TRUE(SavePng(Surface(30, 15, kBlack), FinerPicturePath(Path("odd.bmp"))));
  const auto picture = LoadPicture(Path("odd.bmp"));
  const Surface& shown = picture->Shown(2);
  ASSERT_EQ(shown.Width(), 40);
  for (Color c : shown.Pixels()) ASSERT_EQ(c, kRed) << "enlarged from the picture itself";
}

// Two picture boxes and a strip of two cells cut from a picture.
class PicturesForm : public Form {
 public:
  PictureBox* early = nullptr;
  PictureBox* late = nullptr;

 protected:
  void FormLoad() override {
    early = &Add<PictureBox>("Early");
    late = &Add<PictureBox>("Late");
    for (PictureBox* box : {early, late}) box->Move(0, 0, 60, 30);
  }
};

// A mark, a stroke and a name drawn over a picture, and a name wiped again.
void DrawOver(Surface& s) {
  s.FillRect(3, 3, 6, 5, kRed);
  s.DrawWidth = 2;
  s.Line(2, 26, 56, 4, kBlack);
  s.TextFont = Font{"MS Sans Serif", 10, true, false};
  s.CurrentX = 30;
  s.CurrentY = 14;
  s.Print("AB");
  s.ForeColor = kWhite;
  s.CurrentX = 12;
  s.CurrentY = 10;
  s.Print("C");
}

TEST_F(FinerFileTest, PicturesSetBeforeTheScaleChangedAreShownAsThoseSetAtTheNewScale) {
  // The design's pictures are plain grey; their finer files have a colour in every pixel.
  ASSERT_TRUE(SaveBmp(Surface(60, 30, Rgb(128, 128, 128)), Path("board.bmp")));
  ASSERT_TRUE(SavePng(Patterned(120, 60), FinerPicturePath(Path("board.bmp"))));
  ASSERT_TRUE(SaveBmp(Surface(48, 12, Rgb(128, 128, 128)), Path("strip.bmp")));
  ASSERT_TRUE(SavePng(Patterned(96, 24), FinerPicturePath(Path("strip.bmp"))));
  const auto board = LoadPicture(Path("board.bmp"));
  const auto strip = LoadPicture(Path("strip.bmp"));
  for (const auto& [before, after] : {std::pair{1.0, 2.0}, {1.0, 1.6}, {1.6, 2.0}, {2.0, 1.6}}) {
    SCOPED_TRACE(testing::Message() << before << " then " << after);
    TestDriver driver;
    PicturesForm& form = App().FormOf<PicturesForm>();
    PictureClip early_cells;
    {
      AtScale at(before);
      form.early->SetPicture(board);
      early_cells.SetPicture(strip, 2);
      DrawOver(form.early->Image());
    }
    AtScale at(after);
    form.late->SetPicture(board);
    PictureClip late_cells;
    late_cells.SetPicture(strip, 2);
    DrawOver(form.late->Image());
    // What was drawn over the picture before the change is kept, drawn at the new scale.
    const Scaling scaling{after};
    EXPECT_EQ(form.early->Image().Shown(after).Point(scaling.Edge(5), scaling.Edge(5)), kRed);
    EXPECT_EQ(Differing(form.early->Image().Shown(after), form.late->Image().Shown(after)), 0);
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(early_cells.Cell(i)->Shown(after).Pixels() ==
                  late_cells.Cell(i)->Shown(after).Pixels())
          << "cell " << i;
    }
    // What is drawn over the picture afterwards is drawn as well.
    form.early->Image().FillRect(40, 20, 4, 4, kBlueInk);
    form.late->Image().FillRect(40, 20, 4, 4, kBlueInk);
    EXPECT_EQ(Differing(form.early->Image().Shown(after), form.late->Image().Shown(after)), 0);
  }
}

}  // namespace
}  // namespace platform
