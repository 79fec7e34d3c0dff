// The help pictures: one per exercise type, and those of the setup and results-table screens.
#include <array>

#include "tools/mediagen/help_figures.h"
#include "tools/mediagen/help_texts.h"
#include "tools/mediagen/pictures.h"
#include "tools/mediagen/style.h"
#include "tools/mediagen/text_blocks.h"
#include "tools/mediagen/texts.h"

namespace mediagen {

using namespace palette;

namespace {

// The card under the header holds the texts; the last line stays above the closing hint.
constexpr int kCardTop = 70;
// The card ends at 452, so the closing hint that Header puts at y 456 stays below it. Steps also
// caps each block's height against this bottom.
constexpr int kCardBottom = 452;

// Every picture calls this first. It lays down the desk, the header card with its "?" disc, the
// title and subtitle, the closing hint and the empty text card, so the texts and figures drawn
// later land on that card.
void Header(Surface& s, const std::string& title, const std::string& subtitle) {
  Desk(s);
  Card(s, 14, 8, 612, 54, false, 14);
  FillDisc(s, {44, 35}, 18, kHighlightShade);
  CentredText(s, "?", 44, 22, TextFont(18, true), kInk);
  Block(s, title, {74, 9, 540, 28}, Role::Heading, kInk);
  Block(s, subtitle, {75, 37, 540, 22}, Role::Subheading, kSoftInk);
  Block(s, "Klepnutím nápovědu zavřeš.", {14, 456, 612, 20}, Role::Label, kHighlight,
        Align::Centre);
  Card(s, 14, kCardTop, 612, kCardBottom - kCardTop, false, 14);
}

// Numbered steps from y on in a column of the width; a step that starts at wide_from or below
// takes wide_width. Returns the y below them.
int Steps(Surface& s, const std::vector<std::string>& steps, int x, int y, int width,
          int wide_from = kCardBottom, int wide_width = 0) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The width is picked from where each step starts. In TypeHelp, wide_from is 82 + 176 + 6 =
    // 264, so a step starting at y 264 or lower gets 626 − 20 − 32 = 574 px instead of 392.
    const int w = y >= wide_from ? wide_width : width;
    FillDisc(s, {x + 9.0, y + 9.0}, 9.5, kHighlightShade);
    Block(s, std::to_string(i + 1), {x, y, 19, 18}, Role::Label, kInk, Align::Centre,
          Place::Middle);
    // The height left is measured to 6 px above the card bottom, so a long step cannot spill past
    // the card. Block's returned y plus a 4 px gap is where the next step's number disc goes.
    y = Block(s, steps[i], {x + 26, y, w - 26, kCardBottom - 6 - y}, Role::Body, kInk) + 4;
  }
  return y;
}

Surface TypeHelp(int type) {
  Surface s(640, 480);
  Header(s, TypeName(type), "Nápověda – " + TopicName(TopicOfType(type)));
  constexpr int kLeft = 32;
  constexpr int kWidth = 392;
  Block(s, "Cíl", {kLeft, kCardTop + 8, kWidth, 20}, Role::Section, kAccent);
  // The goal gets at most 80 px. The "Postup" heading follows 6 px below wherever the goal text
  // actually ended, so the steps move up or down with the goal's length.
  int y = Block(s, HelpGoal(type), {kLeft, kCardTop + 30, kWidth, 80}, Role::Body, kInk) + 6;
  Block(s, "Postup", {kLeft, y, kWidth, 20}, Role::Section, kAccent);
  constexpr int kFigureLeft = 436;
  // This is 82, the top of the figure square. The square reaches 82 + 176 = 258, which sets where
  // the steps widen.
  constexpr int kFigureTop = kCardTop + 12;
  // Below the figure the steps take the card's whole width.
  Steps(s, HelpSteps(type), kLeft, y + 22, kWidth, kFigureTop + kHelpFigureSize + 6,
        626 - 20 - kLeft);
  // The figure goes in the square from x 436 to 612, right of the text column that ends at 32 +
  // 392 = 424. It does not overlap the narrow steps.
  HelpFigure(s, type, kFigureLeft, kFigureTop);
  return s;
}

Surface SetupHelp() {
  Surface s(640, 480);
  Header(s, "Nastavení série", "Nápověda – jméno a počet příkladů");
  Steps(s,
        {"Do rámečku Jméno napiš své jméno. Pod ním se uloží tvůj výsledek do tabulky.",
         "Klepnutím na číslo 1 až 5 vyber, kolik příkladů v sérii budeš řešit. Šipka ukáže "
         "tvou volbu.",
         "Jakmile je vyplněno jméno i počet, objeví se vpravo dole tlačítko Pokračuj. "
         "Klepnutím na něj začneš.",
         "Za každý příklad můžeš získat 10 bodů. Z bodů celé série se určí známka.",
         "Tlačítkem Zpět vpravo nahoře se vrátíš do nabídky."},
        40, kCardTop + 20, 560);
  return s;
}

Surface TableHelp() {
  Surface s(640, 480);
  Header(s, "Tabulka výsledků", "Nápověda – nejlepší řešitelé tohoto typu úlohy");
  Steps(s,
        {"Tabulka ukazuje prvních deset výsledků tohoto typu úlohy.",
         "Ve sloupci Dobře jsou body získané za správné kroky, ve sloupci Chybně body "
         "ztracené chybami.",
         "Výsledky jsou seřazeny podle známky, při stejné známce podle bodů ve sloupci Dobře "
         "a pak podle bodů ve sloupci Chybně.",
         "Tvůj výsledek se do tabulky zapíše po posledním příkladu série.",
         "Tlačítkem Zpět se vrátíš tam, odkud jsi tabulku otevřel."},
        40, kCardTop + 20, 560);
  return s;
}

}  // namespace

void AddHelpPictures(PictureSet& set) {
  // Each type gets a file named from TwoDigits of its number. The lambda captures type by value,
  // so every entry draws its own type's help whenever it is called.
  for (int type = 1; type <= 20; ++type) {
    set["Bitmap\\Help\\" + TwoDigits(type) + ".bmp"] = [type] { return TypeHelp(type); };
  }
  set["Bitmap\\Help\\setup.bmp"] = SetupHelp;
  set["Bitmap\\Help\\tab.bmp"] = TableHelp;
}

}  // namespace mediagen
