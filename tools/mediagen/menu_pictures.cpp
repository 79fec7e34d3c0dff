// The menu screen: background, quit button, topic and exercise-type pictures.
#include <algorithm>

#include "platform/text_ink.h"

#include "tools/media_manifest/media_manifest.h"
#include "tools/mediagen/icons.h"
#include "tools/mediagen/menu_cards.h"
#include "tools/mediagen/pictures.h"
#include "tools/mediagen/text_blocks.h"
#include "tools/mediagen/texts.h"
#include "tools/mediagen/type_icons.h"

namespace mediagen {

using namespace palette;

namespace {

// Left edges of the topic and type columns on the 640 x 480 menu, and the top of both columns. The
// pictures pass their place on the screen to Desk with these, and MenuBackground sets its headings
// and trays by them.
constexpr int kTopicLeft = 8;
constexpr int kTypeLeft = 333;
constexpr int kColumnTop = 140;
// The gap between a card's icon and the card's right edge; ColumnIconSize also keeps it above and
// below the icon.
constexpr int kIconMargin = 6;

// A type picture's card leaves room for its shadow and the overlap with the next picture.
int CardHeight(int picture_height) {
  return picture_height - 6;
}

int TopicTop(int topic) {
  // Topic pictures stand 61 pixels apart, from 140 for topic 1 to 384 for topic 5. Each is 53
  // high, which leaves 8 pixels between them.
  return kColumnTop + 61 * (topic - 1);
}

// Each type picture starts one pixel above the bottom of the one before it.
int TypeTop(int type) {
  // Example: with two types before it, 60 and 70 high, a type starts at 140 + 59 + 69 = 268.
  int topic = TopicOfType(type);
  int top = kColumnTop;
  for (int other : media::TypesOfTopic(topic)) {
    if (other == type) break;
    top += media::TypeImageHeight(other) - 1;
  }
  return top;
}

void TopicIcon(Surface& s, int topic, double x, double y, double size, Color c) {
  switch (topic) {
    case 1:
    case 2:
      icons::Triangle(s, x, y, size, c);
      // Topic 2 adds a dashed line from the triangle's top corner at u 0.38 straight down to its
      // base at 0.85.
      if (topic == 2)
        Stroke(s, {x + size * 0.38, y + size * 0.12}, {x + size * 0.38, y + size * 0.85}, 1.5, c,
               3);
      break;
    case 3:
      icons::SymmetryCentre(s, x, y, size, c);
      break;
    case 4:
      icons::Circle(s, x, y, size, c);
      break;
    default:
      // The ring's top, at 0.55 − 0.32 = 0.23 of the box, touches the horizontal line drawn at
      // that height.
      Ring(s, {x + size * 0.45, y + size * 0.55}, size * 0.32, 2.2, c);
      Stroke(s, {x, y + size * 0.23}, {x + size, y + size * 0.23}, 2.2, c);
      break;
  }
}

Surface TopicPicture(int topic, bool highlighted) {
  // The number disc ends at x 45, clear of the name box that starts at 56. The icon spans 248 to
  // 282, inside the card that ends at 296.
  Surface s(300, 53);
  Desk(s, kTopicLeft, TopicTop(topic));
  Card(s, 2, 2, 294, 47, highlighted, 12);
  FillDisc(s, {28, 25.5}, 17, highlighted ? kHighlightEdge : kCardEdge);
  CentredText(s, std::to_string(topic), 28, 13, TextFont(15, true), kWhite);
  Block(s, TopicName(topic), {56, 4, 180, 43}, Role::Topic, kInk, Align::Left, Place::Middle);
  TopicIcon(s, topic, 248, 9, 34, highlighted ? kHighlightEdge : kSoftInk);
  return s;
}

// One icon size for every card of a topic's column, clear of the lowest card's edges.
double ColumnIconSize(int topic) {
  // The start value is above any picture height. A topic with no types keeps 1000 and gets the cap
  // of 44. Example: a lowest picture of 60 gives a card of 54 and an icon of 54 − 12 = 42.
  int lowest = 1000;
  for (int type : media::TypesOfTopic(topic))
    lowest = std::min(lowest, media::TypeImageHeight(type));
  return std::min(44, CardHeight(lowest) - 2 * kIconMargin);
}

Surface MenuBackground() {
  Surface s(640, 480);
  Desk(s);
  Banner(s, "Vortana Rysenka 1", "Konstrukční úlohy z geometrie");
  const platform::Font heading = TextFont(12, true);
  Text(s, "1. Vyber téma", kTopicLeft + 4, 110, heading, kHighlight);
  Text(s, "2. Vyber typ úlohy", kTypeLeft + 4, 110, heading, kHighlight);
  // A soft tray behind each column.
  for (int left : {kTopicLeft, kTypeLeft}) {
    // Each tray is 308 wide from left − 4, so it reaches 4 pixels past a 300-wide picture on both
    // sides. It runs from y 134 to 445, above the hint line at 452.
    FillRoundRect(s, left - 4, kColumnTop - 6, 308, 311, 14, Mix(kDeskTop, kDeskBottom, 0.6));
  }
  Text(s, "Vybraný typ úlohy spustíš klepnutím.", kTopicLeft + 4, 452, TextFont(10),
       Mix(kCard, kDeskBottom, 0.25));
  return s;
}

}  // namespace

TypeCardTexts LayOutTypeCard(const std::string& name, const std::string& givens,
                             const TextBox& room) {
  constexpr int kBelow = 2;   // between the name and the givens under it
  constexpr int kBeside = 8;  // between the name's last line and the givens after it
  // First choice: the name in evened lines with the givens on one line below, and the pair centred
  // in the room. Example: room height 50, name 30, givens 12 give top = room.y + (50 − 44) / 2 =
  // room.y + 3.
  const int under = BlockHeight(name, room.w, Role::Name, true);
  const int line = BlockHeight(givens, room.w, Role::Note);
  if (under + kBelow + line <= room.h) {
    const int top = room.y + (room.h - under - kBelow - line) / 2;
    return {{room.x, top, room.w, under}, true, {room.x + 1, top + under + kBelow, room.w, line}};
  }
  // Otherwise the name is broken greedily and centred on its own, which can leave room to the
  // right of its last line.
  const platform::Font font = RoleFont(Role::Name);
  const std::vector<std::string> lines = BreakLines(name, room.w, font, false);
  const int height = BlockHeight(name, room.w, Role::Name);
  const int top = room.y + (room.h - height) / 2;
  const TextBox whole{room.x, top, room.w, height};
  const int after = MarkedTextWidth(lines.back(), font) + kBeside;
  if (MarkedTextWidth(givens, RoleFont(Role::Note)) <= room.w - after) {
    // On the last line's baseline.
    const auto baseline = [](Role role) {
      return platform::TextInk(RoleFont(role), "H", true).Bottom;
    };
    // last is the top of the name's last line. Shifting by the difference between the two fonts'
    // "H" ink bottoms puts both texts on one baseline.
    const int last = top + height - RoleLineHeight(Role::Name) + 1;
    return {
        whole,
        false,
        {room.x + after, last + baseline(Role::Name) - baseline(Role::Note), room.w - after, line}};
  }
  return {
      whole, false, {room.x + 1, top + height + kBelow, room.w, room.y + room.h - top - height}};
}

Surface TypeCard(int type, const std::string& name, const std::string& givens, bool highlighted) {
  const int h = media::TypeImageHeight(type);
  const int card = CardHeight(h);
  Surface s(300, h);
  Desk(s, kTypeLeft, TypeTop(type));
  Card(s, 2, 2, 294, card, highlighted, 10);
  FillRoundRect(s, 6, 8, 4, card - 12, 2, highlighted ? kHighlightEdge : kCardEdge);
  // The type's own construction at the right; the texts take the room left of it.
  const double icon = ColumnIconSize(TopicOfType(type));
  // The icon's right edge lies kIconMargin inside the card's right edge at 296, and the icon is
  // centred down the card.
  const double icon_left = 2 + 294 - kIconMargin - icon;
  TypeIcon(s, type, icon_left, 2 + (card - icon) / 2, icon, highlighted ? kHighlightEdge : kSoftInk,
           kCardEdge);
  const TypeCardTexts texts =
      LayOutTypeCard(name, givens, {16, 4, static_cast<int>(icon_left) - 8 - 16, card - 4});
  Block(s, name, texts.name, Role::Name, kInk, Align::Left, Place::Top, texts.balanced);
  Block(s, givens, texts.givens, Role::Note, kSoftInk);
  return s;
}

void AddMenuPictures(PictureSet& set) {
  // Keys are manifest paths with backslashes, which main turns into '/' when writing. Values are
  // painters that main runs later, so topic, type and look are captured by value; look 1 is the
  // highlighted picture. In all, 53 pictures: the background, plus for each look the quit button,
  // 5 topics and 20 types.
  set["Bitmap\\Select\\bckg.bmp"] = MenuBackground;
  for (int look = 0; look <= 1; ++look) {
    const std::string suffix = "_" + std::to_string(look) + ".bmp";
    set["Bitmap\\Select\\end" + suffix] = [look] {
      return BigButton(icons::Exit, "Konec", look == 1 ? Look::Highlighted : Look::Plain, 546, 5);
    };
    for (int topic = 1; topic <= 5; ++topic) {
      set["Bitmap\\Select\\l_" + TwoDigits(topic) + suffix] = [topic, look] {
        return TopicPicture(topic, look == 1);
      };
    }
    for (int type = 1; type <= 20; ++type) {
      set["Bitmap\\Select\\r_" + TwoDigits(type) + suffix] = [type, look] {
        return TypeCard(type, TypeName(type), GivensOfType(type), look == 1);
      };
    }
  }
}

}  // namespace mediagen
