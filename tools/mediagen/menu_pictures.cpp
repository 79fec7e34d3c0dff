// The menu screen: background, quit button, topic and exercise-type pictures.
#include <algorithm>

#include "tools/media_manifest/media_manifest.h"
#include "tools/mediagen/icons.h"
#include "tools/mediagen/pictures.h"
#include "tools/mediagen/texts.h"
#include "tools/mediagen/type_icons.h"

namespace mediagen {

using namespace palette;

namespace {

constexpr int kTopicLeft = 8;
constexpr int kTypeLeft = 333;
constexpr int kColumnTop = 140;

int TopicTop(int topic) {
  return kColumnTop + 61 * (topic - 1);
}

// Each type picture starts one pixel above the bottom of the one before it.
int TypeTop(int type) {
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
      Ring(s, {x + size * 0.45, y + size * 0.55}, size * 0.32, 2.2, c);
      Stroke(s, {x, y + size * 0.23}, {x + size, y + size * 0.23}, 2.2, c);
      break;
  }
}

Surface TopicPicture(int topic, bool highlighted) {
  Surface s(300, 53);
  Desk(s, kTopicLeft, TopicTop(topic));
  Card(s, 2, 2, 294, 47, highlighted, 12);
  FillDisc(s, {28, 25.5}, 17, highlighted ? kHighlightEdge : kCardEdge);
  CentredText(s, std::to_string(topic), 28, 13, TextFont(15, true), kWhite);
  Text(s, TopicName(topic), 56, 13, TextFont(16, true), kInk);
  TopicIcon(s, topic, 248, 9, 34, highlighted ? kHighlightEdge : kSoftInk);
  return s;
}

Surface TypePicture(int type, bool highlighted) {
  const int h = media::TypeImageHeight(type);
  Surface s(300, h);
  Desk(s, kTypeLeft, TypeTop(type));
  Card(s, 2, 2, 294, h - 6, highlighted, 10);
  // The type's own construction at the right; the texts take the room left of it.
  const double icon = std::min(44, h - 16);
  const double icon_left = 286 - icon;
  TypeIcon(s, type, icon_left, 2 + (h - 6 - icon) / 2, icon,
           highlighted ? kHighlightEdge : kSoftInk, kCardEdge);
  const int room = static_cast<int>(icon_left) - 8 - 16;
  const platform::Font name_font = FittingFont(TypeName(type), room, h < 50 ? 12 : 13);
  const platform::Font givens_font =
      FittingFont(GivensOfType(type), room, h < 50 ? 8.5 : 9.5, false);
  const int block = 18 + (h >= 50 ? 18 : 14);
  int y = 2 + (h - 6 - block) / 2;
  Text(s, TypeName(type), 16, y, name_font, kInk);
  Text(s, GivensOfType(type), 17, y + (h < 50 ? 18 : 20), givens_font, kSoftInk);
  FillRoundRect(s, 6, 8, 4, h - 18, 2, highlighted ? kHighlightEdge : kCardEdge);
  return s;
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
    FillRoundRect(s, left - 4, kColumnTop - 6, 308, 311, 14, Mix(kDeskTop, kDeskBottom, 0.6));
  }
  Text(s, "Vybraný typ úlohy spustíš klepnutím.", kTopicLeft + 4, 452, TextFont(10),
       Mix(kCard, kDeskBottom, 0.25));
  return s;
}

}  // namespace

void AddMenuPictures(PictureSet& set) {
  set["Bitmap\\Select\\bckg.bmp"] = MenuBackground;
  for (int look = 0; look <= 1; ++look) {
    const std::string suffix = "_" + std::to_string(look) + ".bmp";
    set["Bitmap\\Select\\end" + suffix] = [look] {
      return BigButton(icons::Exit, "Konec", look == 1, 546, 5);
    };
    for (int topic = 1; topic <= 5; ++topic) {
      set["Bitmap\\Select\\l_" + TwoDigits(topic) + suffix] = [topic, look] {
        return TopicPicture(topic, look == 1);
      };
    }
    for (int type = 1; type <= 20; ++type) {
      set["Bitmap\\Select\\r_" + TwoDigits(type) + suffix] = [type, look] {
        return TypePicture(type, look == 1);
      };
    }
  }
}

}  // namespace mediagen
