// The setup screen: backgrounds per type, the back button, the arrow and the number pictures.
#include <cmath>

#include "tools/mediagen/icons.h"
#include "tools/mediagen/pictures.h"
#include "tools/mediagen/text_blocks.h"
#include "tools/mediagen/texts.h"

namespace mediagen {

using namespace palette;

namespace {

// The top-left corner, in screen coordinates, of a 35 x 29 number picture; NumberPicture crops
// exactly that area.
struct NumberSpot {
  int x, y;
};
// Where the number images 1..5 stand, and the arrow between them.
constexpr NumberSpot kNumbers[] = {{128, 253}, {198, 293}, {198, 370}, {128, 409}, {60, 370}};
// Top-left of the 95 x 100 arrow crop; the dial centre falls inside it at (46.5, 51).
constexpr int kArrowLeft = 101, kArrowTop = 293;
// Centre of the dial disc and both rings in SetupGround, and the point every arrow starts from.
constexpr Point kDialCentre{147.5, 344};

// k must be 1..5, since kNumbers is indexed unchecked. The centre is the spot plus half of 35 x
// 29; for example, k = 1 gives (145.5, 267.5).
Point NumberCentre(int k) {
  const NumberSpot& n = kNumbers[k - 1];
  return {n.x + 17.5, n.y + 14.5};
}

// The background with no banner text: what the arrow and number pictures are cut from.
Surface SetupGround() {
  // A full 640 x 480 screen, so crops taken at screen coordinates match the finished background
  // pixel for pixel.
  Surface s(640, 480);
  Desk(s);
  Block(s, "Počet příkladů:", {40, 212, 200, 24}, Role::Section, kHighlight);
  // The dial face takes a desk tone 55% of the way to the bottom colour, framed by an outer ring
  // at radius 112 and an inner ring at 50.
  FillDisc(s, kDialCentre, 112, Mix(kDeskTop, kDeskBottom, 0.55));
  Ring(s, kDialCentre, 112, 2, kCardEdge);
  Ring(s, kDialCentre, 50, 1.5, Mix(kCardEdge, kDeskBottom, 0.4));
  return s;
}

Surface SetupBackground(int type) {
  Surface s = SetupGround();
  Banner(s, TypeName(type), TopicName(TopicOfType(type)) + " – nastavení série příkladů");
  Card(s, 330, 130, 290, 196, false, 14);
  Block(s, "Jak začít", {350, 146, 250, 24}, Role::Section, kInk);
  // Step rows start at 178. Each text box gets the height 316 - y, which keeps the steps inside
  // the card (its bottom is at 326). Block returns the y below the text, and an 8-pixel gap
  // follows.
  int y = 178;
  const char* steps[] = {"Napiš do rámečku dole své jméno.",
                         "Vyber, kolik příkladů chceš řešit (1 až 5).",
                         "Klepni na tlačítko Pokračuj."};
  for (int i = 0; i < 3; ++i) {
    // The digit disc is centred 8 pixels below the row top, at x 358, just left of the step text
    // at 376.
    FillDisc(s, {358, y + 8.0}, 10, kHighlightShade);
    CentredText(s, std::to_string(i + 1), 358, y, TextFont(10, true), kInk);
    y = Block(s, steps[i], {376, y, 230, 316 - y}, Role::Body, kInk, Align::Left, Place::Top,
              true) +
        8;
  }
  // The caption ends a little before the frame of the name box.
  const platform::Font caption = TextFont(12, true);
  // The caption is right-aligned to end at x 393, 8 pixels before the frame that starts at 401.
  Text(s, "Jméno:", 393 - TextWidth("Jméno:", caption), 414, caption, kWhite);
  FillRoundRect(s, 401, 408, 205, 30, 6, kCardEdge);
  // The white field is inset 5 pixels inside the 205 x 30 frame, so it spans 406..601 by 413..433.
  s.FillRect(406, 413, 195, 20, kWhite);
  return s;
}

// The arrow is drawn on the same piece of ground it will cover, so only the arrow changes on
// screen.
Surface ArrowPicture(int k) {
  Surface s = Crop(SetupGround(), kArrowLeft, kArrowTop, 95, 100);
  // The dial centre moved into crop coordinates.
  Point centre{kDialCentre.x - kArrowLeft, kDialCentre.y - kArrowTop};
  Point target = NumberCentre(k);
  double dx = target.x - kDialCentre.x, dy = target.y - kDialCentre.y;
  double len = std::hypot(dx, dy);
  // The shaft is 44 pixels long along the unit vector toward number k. For k = 1, dx = -2 and dy =
  // -76.5, so the tip lands near (45.3, 7.0), almost straight up.
  Point tip{centre.x + dx / len * 44, centre.y + dy / len * 44};
  Stroke(s, centre, tip, 5, kHighlight);
  // dy is negated because screen y grows downward. Adding the sine below flips the barbs back into
  // screen space, 14 pixels behind the tip at ±0.45 rad.
  double angle = std::atan2(-dy, dx);
  Point left{tip.x - 14 * std::cos(angle - 0.45), tip.y + 14 * std::sin(angle - 0.45)};
  Point right{tip.x - 14 * std::cos(angle + 0.45), tip.y + 14 * std::sin(angle + 0.45)};
  // The head's point sits 5 pixels beyond the shaft tip, so the round shaft end stays hidden under
  // the head.
  FillPolygon(s, {Point{tip.x + dx / len * 5, tip.y + dy / len * 5}, left, right}, kHighlight);
  // A dark disc with a lighter centre covers where the shaft starts, forming the dial's hub.
  FillDisc(s, centre, 9, kHighlightEdge);
  FillDisc(s, centre, 4, kHighlight);
  return s;
}

// Cropping at the number's own spot makes the picture's corners match the background around it.
Surface NumberPicture(int k, bool highlighted) {
  const NumberSpot& n = kNumbers[k - 1];
  Surface s = Crop(SetupGround(), n.x, n.y, 35, 29);
  // The card is inset 1 pixel, leaving room for its 2 x 3 shadow inside the 35 x 29 crop.
  Card(s, 1, 1, 31, 25, highlighted, 8);
  CentredText(s, std::to_string(k), 17, 3, TextFont(14, true), kInk);
  return s;
}

}  // namespace

// The lambdas capture type, look and k by value, so each painter draws its picture only when
// called.
void AddSetupPictures(PictureSet& set) {
  for (int type = 1; type <= 20; ++type) {
    set["Bitmap\\Setup\\bckg_" + TwoDigits(type) + ".bmp"] = [type] {
      return SetupBackground(type);
    };
  }
  for (int look = 0; look <= 1; ++look) {
    set["Bitmap\\Setup\\back_" + std::to_string(look) + ".bmp"] = [look] {
      // The back button sits at (546, 5) and paints the desk for that spot.
      return BigButton(icons::Back, "Zpět", look == 1 ? Look::Highlighted : Look::Plain, 546, 5);
    };
    for (int k = 1; k <= 5; ++k) {
      set["Bitmap\\Setup\\" + std::to_string(k) + "_" + std::to_string(look) + ".bmp"] = [k, look] {
        return NumberPicture(k, look == 1);
      };
    }
  }
  // Arrow k points at number k, under the names butt_1..butt_5.
  for (int k = 1; k <= 5; ++k) {
    set["Bitmap\\Setup\\butt_" + std::to_string(k) + ".bmp"] = [k] { return ArrowPicture(k); };
  }
}

}  // namespace mediagen
