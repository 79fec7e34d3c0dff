// The exercise screens: background, tool bar, evaluation marks, panels and small controls.
#include <algorithm>
#include <cmath>

#include "tools/media_manifest/media_manifest.h"
#include "tools/mediagen/icons.h"
#include "tools/mediagen/pictures.h"

namespace mediagen {

using namespace palette;

namespace {

constexpr Color kColumn = platform::Rgb(16, 34, 62);  // behind the white texts of the left column
constexpr Color kKey = platform::kMagenta;            // shows the screen through the panel
constexpr Color kPanel = platform::Rgb(214, 226, 240);
// The continue button's position on the screen, handed to Desk when drawing a cell's ground.
constexpr int kPokracujLeft = 526, kPokracujTop = 457;

Surface GameBackground() {
  Surface s(640, 480);
  Desk(s);
  FillRoundRect(s, 8, 88, 210, 362, 12, kColumn);
  StrokeRoundRect(s, 8, 88, 210, 362, 12, 1.5, kCardEdge);
  // The board lies on a frame; the panel strip at the right edge stays desk.
  FillRoundRect(s, 220, 92, 396, 347, 8, kCardEdge);
  // The white board sits 6 pixels inside its frame on every side: 396 - 384 = 12.
  s.FillRect(226, 98, 384, 335, kWhite);
  return s;
}

// The left-column ground at (left, top): tool buttons and marks stand on it.
Surface ColumnGround(int left, int top, int w, int h) {
  // Cropping the full background gives the exact pixels under a small picture placed at (left,
  // top).
  return Crop(GameBackground(), left, top, w, h);
}

Surface Mark(bool right) {
  // Cut from the column where the mark stands, at (173, 404).
  Surface s = ColumnGround(173, 404, 32, 32);
  FillDisc(s, {16, 16}, 14.5, right ? kGreen : kRed);
  Ring(s, {16, 16}, 14, 1.5, kWhite);
  if (right) {
    icons::Confirm(s, 7, 7, 18, kWhite);
  } else {
    Stroke(s, {10.5, 10.5}, {21.5, 21.5}, 3.5, kWhite);
    Stroke(s, {21.5, 10.5}, {10.5, 21.5}, 3.5, kWhite);
  }
  return s;
}

Surface HintTip() {
  Surface s = ColumnGround(201, 413, 15, 13);
  FillRoundRect(s, 0.5, 0.5, 14, 12, 3, kHighlight);
  FillPolygon(s, {{4, 3}, {11, 6.5}, {4, 10}}, kInk);
  return s;
}

Surface WrongStepsFrame() {
  Surface s(406, 356);
  VerticalGradient(s, 0, 0, 406, 356, kHighlight, kHighlightShade);
  StrokeRoundRect(s, 1, 1, 404, 354, 6, 2, kHighlightEdge);
  // An edge-coloured field of 385 x 337 covered by a white one of 381 x 333, leaving a 2-pixel
  // border.
  s.FillRect(10, 9, 385, 337, kHighlightEdge);
  s.FillRect(12, 11, 381, 333, kWhite);
  return s;
}

// The marking panel. Its outline is hard-edged so no pixel blends into the key colour.
Surface MarkingPanel(bool with_handle) {
  // Starts in the key colour everywhere, so the 19-pixel strip left of the panel shows the screen
  // except where the handle is drawn.
  Surface s(315, 204, kKey);
  s.FillRect(19, 0, 296, 204, kPanel);
  // Rounded left corners, cut hard at every scale.
  s.Paint({19, 0, 8, 204}, [](double x, double y, double, Color under) {
    // A pixel farther than 8 from (27, cy), with cy held between 8 and 195, becomes key colour.
    // Along the straight edge nothing changes; near the top and bottom this carves quarter circles
    // of radius 8.
    const double cy = std::clamp(y - 0.5, 8.0, 195.0);
    return std::hypot(x - 27, y - cy) > 8 ? kKey : under;
  });
  s.FillRect(25, 2, 288, 20, kPaper);       // prompt strip, printed at (28, 6)
  s.FillRect(20, 23, 291, 179, kCardEdge);  // frame of the sample figure
  s.FillRect(21, 24, 289, 177, kWhite);
  s.FillRect(27, 0, 288, 1, kCardEdge);
  // The handle on the left strip carries a right-pointing triangle; board0 is the same panel
  // without it.
  if (with_handle) {
    s.FillRect(0, 178, 19, 25, kHighlightShade);
    s.FillRect(0, 178, 19, 1, kHighlightEdge);
    s.FillRect(0, 202, 19, 1, kHighlightEdge);
    s.FillRect(0, 178, 1, 25, kHighlightEdge);
    FillPolygon(s, {{5, 184}, {13, 190.5}, {5, 197}}, kInk);
  }
  return s;
}

Surface ReopenTab() {
  Surface s = Crop(GameBackground(), 622, 340, 18, 28);
  s.FillRect(0, 0, 18, 28, kHighlightShade);
  s.FillRect(0, 0, 18, 1, kHighlightEdge);
  s.FillRect(0, 27, 18, 1, kHighlightEdge);
  s.FillRect(0, 0, 1, 28, kHighlightEdge);
  FillPolygon(s, {{12, 7}, {5, 14}, {12, 21}}, kInk);
  return s;
}

// The continue button: t = 0 unavailable (grey) ... 1 available (green).
Surface ContinueCell(double t, double shine) {
  Surface s(media::kContinueCellWidth, media::kContinueCellHeight);
  Desk(s, kPokracujLeft, kPokracujTop);
  // The face, edge and ink each move from their grey towards their green as t rises.
  Color top = Mix(kGreyFace, platform::Rgb(110, 214, 140), t);
  Color bottom = Mix(Mix(kGreyFace, kGreyInk, 0.3), kGreen, t);
  GradientRoundRect(s, 0.5, 0.5, 93, 22, 8, top, bottom);
  StrokeRoundRect(s, 0.5, 0.5, 93, 22, 8, 1.2, Mix(kGreyInk, platform::Rgb(20, 110, 55), t));
  if (shine > 0) {
    s.Paint({1, 1, 92, 21}, [shine](double x, double y, double, Color under) {
      // A slanted band 6 pixels to either side of its centre line, brightened up to 55% towards
      // white at the middle. At shine 0 the band lies left of the cell; at shine 1 its centre is
      // near x = 102 at the top row, beyond the 94-pixel width.
      const double d = std::abs(x - 0.5 - shine * 110 + (y - 0.5) * 0.6 + 8);
      return d < 6 ? Mix(under, kWhite, (1 - d / 6) * 0.55) : under;
    });
  }
  Color ink = Mix(kGreyInk, kWhite, t);
  Text(s, "Pokračuj", 8, 4, TextFont(9, true), ink);
  FillPolygon(s, {{78, 7}, {86, 11.5}, {78, 16}}, ink);
  return s;
}

Surface ContinueStrip() {
  const int cells = media::kContinueCells;
  Surface strip(cells * media::kContinueCellWidth, media::kContinueCellHeight);
  for (int i = 0; i < cells; ++i) {
    // t runs from 0 to 1 across the 23 cells. The colour uses t·1.6 capped at 1, so cells from i =
    // 14 on show the full green, since 14 / 22 · 1.6 is above 1.
    double t = i / (cells - 1.0);
    // The first and last cells have no shine; the cells between them carry the band at position t.
    double shine = i == 0 || i == cells - 1 ? 0 : t;
    strip.BitBlt(i * media::kContinueCellWidth, 0, media::kContinueCellWidth,
                 media::kContinueCellHeight, ContinueCell(std::min(1.0, t * 1.6), shine), 0, 0);
  }
  return strip;
}

// Pan arrows on the board's white edge; direction in radians.
Surface PanArrow(int w, int h, double direction, bool highlighted) {
  Surface s(w, h, kWhite);
  Point c{w / 2.0, h / 2.0};
  // The radius is half the shorter side plus 1.5, with the tip at 1.25 r. For 15 x 9 this gives r
  // = 6 and a tip 7.5 from the centre, right at the edge.
  double r = std::min(w, h) / 2.0 + 1.5;
  auto at = [&](double angle, double radius) {
    // Minus sin because y grows downward, so angles turn counter-clockwise on the screen and pi/2
    // points up.
    return Point{c.x + radius * std::cos(angle), c.y - radius * std::sin(angle)};
  };
  FillPolygon(s, {at(direction, r * 1.25), at(direction + 2.3, r), at(direction - 2.3, r)},
              highlighted ? kAccent : kGreyInk);
  return s;
}

Surface ToolBarButton(const Icon& icon, const std::string& word, int index, Look look) {
  // index sets x = 273 + 91·index, so check (0) gets 273 and back (3) gets 546.
  return BigButton(icon, word, look, 273 + 91 * index, 5);
}

// The check button once the example is checked: sunk, with words that say only that, so that
// nothing on it reads as the result.
Surface CheckedButton() {
  // Drawn in the check button's slot 0, with no icon.
  return ToolBarButton(nullptr, "Kontrola provedena", 0, Look::Done);
}

}  // namespace

void AddGamePictures(PictureSet& set) {
  set["Bitmap\\Games\\bckg.bmp"] = GameBackground;
  struct ToolBarEntry {
    const char* name;
    Icon icon;
    const char* word;
    bool disabled_by_check;  // has an unavailable look, "_2"
  };
  const ToolBarEntry bar[] = {{"check", icons::Check, "Kontrola", false},
                              {"new", icons::NewSheet, "Nový příklad", true},
                              {"tab", icons::Table, "Výsledky", true},
                              {"back", icons::Back, "Zpět", false}};
  // i is both the entry's index and its slot on the bar, so the array order decides each button's
  // position.
  for (int i = 0; i < 4; ++i) {
    const ToolBarEntry& entry = bar[i];
    const std::string stem = std::string("Bitmap\\Games\\") + entry.name;
    auto add = [&](const char* suffix, Look look) {
      // entry, i and look are captured by copy, so each stored picture keeps its own values after
      // the loop moves on.
      set[stem + suffix] = [entry, i, look] {
        return ToolBarButton(entry.icon, entry.word, i, look);
      };
    };
    add("_0.bmp", Look::Plain);
    add("_1.bmp", Look::Highlighted);
    // Only new and tab get an _2 file.
    if (entry.disabled_by_check) add("_2.bmp", Look::Unavailable);
  }
  set["Bitmap\\Games\\mkont.bmp"] = CheckedButton;
  set["Bitmap\\Games\\Check_ok.bmp"] = [] { return Mark(true); };
  set["Bitmap\\Games\\Check_ko.bmp"] = [] { return Mark(false); };
  set["Bitmap\\Games\\new_hin2.bmp"] = HintTip;
  set["Bitmap\\Games\\new_Hint.bmp"] = WrongStepsFrame;
  set["Bitmap\\Games\\board1.bmp"] = [] { return MarkingPanel(true); };
  set["Bitmap\\Games\\board0.bmp"] = [] { return MarkingPanel(false); };
  set["Bitmap\\Games\\board1_s.bmp"] = ReopenTab;
  // The same picture as the strip's first cell: t = 0 and no shine.
  set["Bitmap\\Games\\pokracbg.bmp"] = [] { return ContinueCell(0, 0); };
  set["Bitmap\\Games\\pokracuj.bmp"] = ContinueStrip;
  constexpr double kPi = 3.14159265358979;
  struct ArrowEntry {
    const char* name;
    int w, h;
    double direction;
  };
  for (const ArrowEntry& arrow :
       {ArrowEntry{"a_left", 15, 9, kPi}, ArrowEntry{"a_right", 15, 9, 0},
        ArrowEntry{"a_up", 9, 15, kPi / 2}, ArrowEntry{"a_down", 9, 15, -kPi / 2}}) {
    // The name with 0 gets the grey arrow; the name without a suffix gets the accent-coloured one.
    set[std::string("Bitmap\\Games\\") + arrow.name + "0.bmp"] = [arrow] {
      return PanArrow(arrow.w, arrow.h, arrow.direction, false);
    };
    set[std::string("Bitmap\\Games\\") + arrow.name + ".bmp"] = [arrow] {
      return PanArrow(arrow.w, arrow.h, arrow.direction, true);
    };
  }
}

}  // namespace mediagen
