/*
 * Draws the parts every screen shares: the desk ground, cards, the logo, the help badge, the
 * banner and the 91 x 75 tool-bar button. Banner is built from Card, Logo, Block and HelpBadge.
 * BigButton first paints its own piece of Desk at the button's screen position, so its corners
 * blend with the screen behind. It then adds a card or a sunk face, an optional icon and its word
 * through Block.
 */
#include "tools/mediagen/style.h"

#include <cmath>

#include "platform/text_render.h"
#include "tools/mediagen/text_blocks.h"

namespace mediagen {

using namespace palette;

void Desk(Surface& s, int left, int top) {
  for (int y = 0; y < s.Height(); ++y) {
    // Each row's colour uses its screen row out of 479. For example, row 0 of a button at top 5
    // gets 5/479, so pieces continue the full screen's gradient.
    s.FillRect(0, y, s.Width(), 1, Mix(kDeskTop, kDeskBottom, (top + y) / 479.0));
  }
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      // Grid lines fall on every 20th screen column and row, mixed 5% toward white. The left and
      // top offsets keep the grid continuous across separately drawn pieces.
      if ((left + x) % 20 == 0 || (top + y) % 20 == 0) Blend(s, x, y, kWhite, 0.05);
    }
  }
}

void Card(Surface& s, double x, double y, double w, double h, bool highlighted, double radius) {
  // The dark shadow is drawn first, shifted 2 right and 3 down, so only its lower-right rim shows
  // past the card.
  FillRoundRect(s, x + 2, y + 3, w, h, radius, platform::Rgb(5, 15, 35));
  if (highlighted) {
    // Highlighted cards use the orange gradient and a 2.5-pixel edge; plain ones use a 1.5-pixel
    // blue edge.
    GradientRoundRect(s, x, y, w, h, radius, kHighlight, kHighlightShade);
    StrokeRoundRect(s, x, y, w, h, radius, 2.5, kHighlightEdge);
  } else {
    GradientRoundRect(s, x, y, w, h, radius, kCard, kCardShade);
    StrokeRoundRect(s, x, y, w, h, radius, 1.5, kCardEdge);
  }
}

void Logo(Surface& s, double x, double y, double size) {
  FillDisc(s, {x + size / 2, y + size / 2}, size / 2, kHighlight);
  Ring(s, {x + size / 2, y + size / 2}, size / 2 - 1, 2, kHighlightEdge);
  // A triangle with a compass arc: what the program teaches.
  Point a{x + size * 0.2, y + size * 0.75}, b{x + size * 0.8, y + size * 0.75},
      c{x + size * 0.45, y + size * 0.22};
  Stroke(s, a, b, size * 0.07, kInk);
  Stroke(s, b, c, size * 0.07, kInk);
  Stroke(s, c, a, size * 0.07, kInk);
  // The compass arc is centred on corner a with radius 0.3 size, spanning angles 0.1 to 1.1.
  Arc(s, a, size * 0.3, 0.1, 1.1, size * 0.04, kAccent);
}

void HelpBadge(Surface& s, Point centre, double radius) {
  FillDisc(s, centre, radius, kCardEdge);
  // The mark's size is the radius times 1.1, rounded; radius 12 gives 13. The text's top sits half
  // a line above the centre, which centres the mark vertically.
  const platform::Font mark = TextFont(std::round(radius * 1.1), true);
  CentredText(s, "?", static_cast<int>(centre.x),
              static_cast<int>(centre.y - platform::LineHeight(mark) / 2.0), mark, kWhite);
}

void Banner(Surface& s, const std::string& title, const std::string& subtitle) {
  Card(s, 5, 6, 539, 75, false, 14);
  Logo(s, 18, 17, 52);
  // Without a subtitle, the title is centred in the banner's full 66-pixel height; otherwise title
  // and subtitle take two fixed rows.
  if (subtitle.empty()) {
    Block(s, title, {84, 10, 412, 66}, Role::Heading, kInk, Align::Left, Place::Middle);
  } else {
    Block(s, title, {84, 13, 412, 30}, Role::Heading, kInk);
    Block(s, subtitle, {86, 47, 410, 24}, Role::Subheading, kSoftInk);
  }
  // A quiet hint that the banner explains the screen.
  HelpBadge(s, {519, 30}, 12);
}

Surface BigButton(const Icon& icon, const std::string& word, Look look, int left, int top) {
  Surface s(91, 75);
  Desk(s, left, top);
  Color ink = kInk;
  if (look == Look::Unavailable || look == Look::Done) {
    // Sunk into the desk, without a shadow: nothing happens on a click.
    const Color desk = Mix(kDeskTop, kDeskBottom, (top + 37) / 479.0);
    FillRoundRect(s, 3, 3, 84, 68, 12, Mix(desk, kCardShade, 0.3));
    StrokeRoundRect(s, 3, 3, 84, 68, 12, 1.5, Mix(desk, kCardEdge, 0.45));
    // Done mixes the ink 90% toward the grey face and Unavailable 60%, so a Done word stays
    // clearer.
    ink = Mix(desk, kGreyFace, look == Look::Done ? 0.9 : 0.6);
  } else {
    Card(s, 3, 3, 84, 68, look == Look::Highlighted, 12);
  }
  if (!icon) {
    Block(s, word, {6, 6, 79, 64}, Role::Word, ink, Align::Centre, Place::Middle, true);
    return s;
  }
  // The icon's 31-pixel square starts at x 30, centring it in the 91-pixel width. Highlighted
  // icons take the orange edge colour instead of the word's ink.
  icon(s, 30, 7, 31, look == Look::Highlighted ? kHighlightEdge : ink);
  Block(s, word, {6, 40, 79, 30}, Role::Word, ink, Align::Centre, Place::Middle, true);
  return s;
}

}  // namespace mediagen
