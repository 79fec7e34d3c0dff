// The title screen and the credits (opened from the menu banner).
#include <cmath>
#include <numbers>

#include "tools/mediagen/geometry.h"
#include "tools/mediagen/icons.h"
#include "tools/mediagen/pictures.h"
#include "tools/mediagen/text_blocks.h"
#include "tools/mediagen/texts.h"

namespace mediagen {

using namespace palette;

namespace {

// A construction on squared paper: triangle ABC with its angles and the two compass arcs, from
// A and from B, that meet at C.
void SampleConstruction(Surface& s, double x, double y, double scale) {
  Point a{x, y + 150 * scale}, b{x + 230 * scale, y + 150 * scale}, c{x + 80 * scale, y};
  const double at_a = Direction(a, c);
  const double at_b = Direction(b, c);
  Arc(s, a, std::hypot(c.x - a.x, c.y - a.y), at_a - 0.22, at_a + 0.22, 1.5, kCardEdge);
  Arc(s, b, std::hypot(c.x - b.x, c.y - b.y), at_b - 0.18, at_b + 0.18, 1.5, kCardEdge);
  for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, a}}) Stroke(s, p, q, 3 * scale, kWhite);
  Arc(s, a, 26 * scale, 0, at_a, 2, kHighlight);
  Arc(s, b, 26 * scale, at_b, std::numbers::pi, 2, kHighlight);
  platform::Font label = TextFont(13 * scale, true);
  platform::Font greek = TextFont(12 * scale, false, true);
  Text(s, "A", static_cast<int>(a.x - 20 * scale), static_cast<int>(a.y), label, kWhite);
  Text(s, "B", static_cast<int>(b.x + 8 * scale), static_cast<int>(b.y), label, kWhite);
  Text(s, "C", static_cast<int>(c.x - 6 * scale), static_cast<int>(c.y - 24 * scale), label,
       kWhite);
  Text(s, "α", static_cast<int>(a.x + 32 * scale), static_cast<int>(a.y - 26 * scale), greek,
       kHighlight);
  Text(s, "β", static_cast<int>(b.x - 44 * scale), static_cast<int>(b.y - 26 * scale), greek,
       kHighlight);
  for (Point p : {a, b, c}) FillDisc(s, p, 4 * scale, kHighlight);
}

Surface Title() {
  Surface s(640, 480);
  Desk(s);
  Logo(s, 60, 54, 96);
  Text(s, "Vortana Rysenka 1", 176, 62, TextFont(30, true), kWhite);
  Text(s, "Rýsování konstrukčních úloh z geometrie", 180, 116, TextFont(15), kHighlight);
  SampleConstruction(s, 330, 200, 1.0);
  const platform::Font item = TextFont(13, true);
  int y = 196;
  for (int topic = 1; topic <= 5; ++topic, y += 36) {
    FillDisc(s, {78, y + 10.0}, 13, kHighlight);
    CentredText(s, std::to_string(topic), 78, y + 1, TextFont(12, true), kInk);
    Text(s, TopicName(topic), 102, y, item, kWhite);
  }
  CentredText(s, "Klepnutím myši pokračuj", 320, 440, TextFont(11), Mix(kCard, kDeskBottom, 0.3));
  return s;
}

Surface Credits() {
  Surface s(640, 480);
  Desk(s);
  Card(s, 30, 24, 580, 432, false, 18);
  Logo(s, 56, 46, 64);
  Block(s, "Vortana Rysenka 1", {136, 52, 440, 30}, Role::Heading, kInk);
  Block(s, "O programu", {138, 84, 440, 22}, Role::Subheading, kSoftInk);
  int y = 138;
  for (const char* paragraph :
       {"Program provází žáky konstrukčními úlohami z rovinné geometrie: trojúhelníky podle vět "
        "SSS, SUS a USU i s výškami a těžnicemi, čtyřúhelníky, rovnoběžníky, lichoběžníky, "
        "kružnice a tečny.",
        "V každém příkladu nejprve označíš zadané prvky na náčrtku, pak krok za krokem vybíráš "
        "nástroje a rýsuješ na nákresně. Kontrola ukáže, co se povedlo a kde byla chyba. Body "
        "za celou sérii příkladů se promítnou do známky a do tabulky výsledků.",
        "Obrázky, zvuky i úlohy vznikly přímo pro tento program."}) {
    y = Block(s, paragraph, {56, y, 528, 400 - y}, Role::Body, kInk) + 10;
  }
  Block(s, "Klepnutím se vrátíš do nabídky.", {30, 414, 580, 22}, Role::Label, kAccent,
        Align::Centre);
  return s;
}

}  // namespace

void AddTitleAndCredits(PictureSet& set) {
  set["Bitmap\\Intro\\title.bmp"] = Title;
  set["Bitmap\\Help\\credits.bmp"] = Credits;
}

}  // namespace mediagen
