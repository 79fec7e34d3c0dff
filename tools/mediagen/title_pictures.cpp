// The title screen and the credits (opened from the menu banner).
#include <cmath>
#include <numbers>
#include <tuple>

#include "tools/mediagen/figure_labels.h"
#include "tools/mediagen/geometry.h"
#include "tools/mediagen/icons.h"
#include "tools/mediagen/pictures.h"
#include "tools/mediagen/text_blocks.h"
#include "tools/mediagen/texts.h"

namespace mediagen {

using namespace palette;

namespace {

// A construction on squared paper: triangle ABC with its angles and the two compass arcs, from
// A and from B, that meet at C; its names placed clear of its lines.
void SampleConstruction(Surface& s, double x, double y, double scale) {
  // In scaled units, base AB is 230 long on the line y + 150, and apex C stands 80 right of A at
  // y.
  Point a{x, y + 150 * scale}, b{x + 230 * scale, y + 150 * scale}, c{x + 80 * scale, y};
  // The rectangle given to labels reaches 40 scaled units beyond the figure on every side.
  FigureLabels labels({x - 40 * scale, y - 40 * scale}, {x + 270 * scale, y + 190 * scale});
  const double at_a = Direction(a, c);
  const double at_b = Direction(b, c);
  // Arcs centred on A and on B pass through C, spanning 0.22 and 0.18 either side of the direction
  // to C.
  for (const auto& [centre, at, half] : {std::tuple{a, at_a, 0.22}, {b, at_b, 0.18}}) {
    Arc(s, centre, Distance(centre, c), at - half, at + half, 1.5, kCardEdge);
    // Every arc, side, angle arc and point mark is registered with labels using the drawn
    // geometry, and labels.Draw runs last, after all names have been placed.
    labels.Arc(centre, Distance(centre, c), at - half, at + half, 1.5);
  }
  for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, a}}) {
    Stroke(s, p, q, 3 * scale, kWhite);
    labels.Segment(p, q, 3 * scale);
  }
  const platform::Font label = TextFont(13 * scale, true);
  const platform::Font greek = TextFont(12 * scale, false, true);
  for (const auto& [vertex, a0, a1, name] :
       {std::tuple{a, 0.0, at_a, "α"}, {b, at_b, std::numbers::pi, "β"}}) {
    Arc(s, vertex, 26 * scale, a0, a1, 2, kHighlight);
    labels.Arc(vertex, 26 * scale, a0, a1, 2);
    // The name receives the arc's mid-angle, its 26-unit radius and half its span.
    labels.NameElement(name, greek, kHighlight, vertex, (a0 + a1) / 2, 26 * scale, (a1 - a0) / 2);
  }
  for (const auto& [p, name] : {std::pair{a, "A"}, {b, "B"}, {c, "C"}}) {
    FillDisc(s, p, 4 * scale, kHighlight);
    labels.Mark(p, 4 * scale);
    labels.NamePoint(name, label, kWhite, p);
  }
  labels.Draw(s);
}

// The title screen shows the logo, the name, the subtitle, the sample construction at (330, 200)
// scale 1, and the five topics.
Surface Title() {
  Surface s(640, 480);
  Desk(s);
  Logo(s, 60, 54, 96);
  Text(s, "Vortana Rysenka 1", 176, 62, TextFont(30, true), kWhite);
  Text(s, "Rýsování konstrukčních úloh z geometrie", 180, 116, TextFont(15), kHighlight);
  SampleConstruction(s, 330, 200, 1.0);
  const platform::Font item = TextFont(13, true);
  int y = 196;
  // Topic rows are 36 pixels apart from y 196, so the fifth starts at 340.
  for (int topic = 1; topic <= 5; ++topic, y += 36) {
    FillDisc(s, {78, y + 10.0}, 13, kHighlight);
    // The digit is centred on the disc at x 78, whose centre lies 10 below the row top.
    CentredText(s, std::to_string(topic), 78, y + 1, TextFont(12, true), kInk);
    Text(s, TopicName(topic), 102, y, item, kWhite);
  }
  // The hint colour is the card colour mixed 30% toward the desk bottom.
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
  // Paragraphs start at 138. Each box height is 400 - y, keeping the text above the closing line
  // at 414, and each paragraph is followed by a 10-pixel gap.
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
  // The closing line is centred across the card's full 580-pixel width.
  Block(s, "Klepnutím se vrátíš do nabídky.", {30, 414, 580, 22}, Role::Label, kAccent,
        Align::Centre);
  return s;
}

}  // namespace

// The painters are stored as plain functions, so each screen is drawn only when its painter is
// called.
void AddTitleAndCredits(PictureSet& set) {
  set["Bitmap\\Intro\\title.bmp"] = Title;
  set["Bitmap\\Help\\credits.bmp"] = Credits;
}

}  // namespace mediagen
