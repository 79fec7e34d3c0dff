// The help pictures: one per exercise type, and those of the setup and results-table screens.
#include <array>

#include "tools/mediagen/icons.h"
#include "tools/mediagen/pictures.h"
#include "tools/mediagen/texts.h"

namespace mediagen {

using namespace palette;

namespace {

// How the locus steps of each type go, in the pupil's words.
const std::array<const char*, 20> kRoad = {
    "Nástrojem Úsečka narýsuj stranu c. Zbylý vrchol najdeš jako průsečík dvou kružnic, "
    "jejichž poloměry jsou délky zbývajících stran.",
    "Nástrojem Úsečka narýsuj stranu při zadaném úhlu. Nástrojem Polopřímka vynes úhel, "
    "nástrojem Kružnice naneseš na polopřímku druhou stranu.",
    "Nástrojem Úsečka narýsuj zadanou stranu. Dvěma polopřímkami vyneseš oba úhly při ní; "
    "jejich průsečík je třetí vrchol.",
    "Nejprve narýsuj stranu, ke které je dána výška. Třetí vrchol leží na rovnoběžce ve "
    "vzdálenosti výšky a na polopřímce se zadaným úhlem.",
    "Nejprve narýsuj stranu, ke které je dána těžnice. Třetí vrchol leží na kružnici se "
    "středem ve středu strany (poloměr těžnice) a na kružnici o poloměru druhé strany.",
    "Nejprve narýsuj stranu, ke které je dána těžnice. Třetí vrchol leží na kružnici s "
    "poloměrem těžnice a na polopřímce se zadaným úhlem.",
    "Nejprve narýsuj stranu, ke které je dána výška. Třetí vrchol leží na rovnoběžce ve "
    "vzdálenosti výšky a na kružnici o poloměru druhé strany.",
    "Nejprve narýsuj stranu, ke které je dána výška i těžnice. Třetí vrchol leží na "
    "rovnoběžce ve vzdálenosti výšky a na kružnici s poloměrem těžnice.",
    "Tlačítkem Trojúhelník vyber výchozí trojúhelník, tlačítkem Podle věty větu SSS nebo "
    "SUS, zapiš tři hodnoty a potvrď. Čtvrtý vrchol najdeš kružnicí nebo polopřímkou.",
    "Vyber výchozí trojúhelník a větu, zapiš hodnoty a potvrď. Pak zvol střed souměrnosti "
    "a tlačítkem Obraz bodu najdi chybějící vrchol ve středové souměrnosti.",
    "Vyber výchozí trojúhelník a větu, zapiš hodnoty a potvrď. Čtvrtý vrchol leží na "
    "rovnoběžce se základnou; najdeš ho kružnicí nebo polopřímkou.",
    "Veď bodem A kolmici k přímce a, označ průsečík B a najdi střed C úsečky AB. Kružnice "
    "k má střed C a prochází bodem A.",
    "Najdi střed C úsečky AB a veď jím kolmici. Její průsečík D s přímkou a je střed "
    "kružnice k.",
    "Veď bodem A kolmici k rovnoběžkám, označ průsečík B a najdi střed C úsečky AB. "
    "Kružnice k má střed C.",
    "Veď bodem A kolmici k přímce a. Její průsečík B s přímkou b je střed kružnice k.",
    "Najdi střed C úsečky AB a veď jím kolmici. Kolmice k přímce a v bodě B ji protne v "
    "bodě D, ve středu kružnice k.",
    "Přímka AS protne kružnice k₁, k₂ v bodech B₁, B₂. Středy S₁, S₂ úseček AB₁, AB₂ jsou "
    "středy hledaných kružnic l₁, l₂.",
    "Veď středem S kolmici k přímce a. Její průsečíky A₁, A₂ s kružnicí jsou body dotyku; "
    "jimi veď rovnoběžky t₁, t₂ s přímkou a.",
    "Veď středem S rovnoběžku s přímkou a. Její průsečíky A₁, A₂ s kružnicí jsou body "
    "dotyku; jimi veď kolmice t₁, t₂ k přímce a.",
    "Najdi střed B úsečky SA a narýsuj kružnici l nad průměrem SA. Průsečíky T₁, T₂ s "
    "kružnicí k jsou body dotyku, tečny jsou přímky AT₁, AT₂."};

std::string Goal(int type) {
  int topic = TopicOfType(type);
  if (topic <= 2) return "Sestroj trojúhelník ABC, jsou-li dány " + GivensOfType(type) + ".";
  if (topic == 3) return "Sestroj " + TypeName(type) + " ABCD ze zadaných prvků.";
  if (topic == 4) return "Sestroj kružnici k; dáno: " + GivensOfType(type) + ".";
  return "Sestroj tečny ke kružnici " + TypeName(type) + "; dáno: " + GivensOfType(type) + ".";
}

void Header(Surface& s, const std::string& title, const std::string& subtitle) {
  Desk(s);
  Card(s, 14, 12, 612, 62, false, 14);
  FillDisc(s, {46, 43}, 20, kHighlightShade);
  CentredText(s, "?", 46, 29, TextFont(19, true), kInk);
  Text(s, title, 78, 20, TextFont(17, true), kInk);
  Text(s, subtitle, 79, 48, TextFont(11), kSoftInk);
  CentredText(s, "Klepnutím nápovědu zavřeš.", 320, 456, TextFont(10, true), kHighlight);
}

// Numbered steps in a card; returns the y below them.
int Steps(Surface& s, const std::vector<std::string>& steps, int x, int y, int width) {
  const platform::Font body = TextFont(10);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    FillDisc(s, {x + 9.0, y + 8.0}, 9.5, kHighlightShade);
    CentredText(s, std::to_string(i + 1), x + 9, y + 1, TextFont(9.5, true), kInk);
    y = Paragraph(s, steps[i], x + 26, y, width - 26, body, kInk, 1) + 5;
  }
  return y;
}

// A small figure of the topic with Greek letters at the angles.
void Figure(Surface& s, int topic, double x, double y) {
  FillRoundRect(s, x, y, 170, 150, 10, kWhite);
  StrokeRoundRect(s, x, y, 170, 150, 10, 1.5, kCardEdge);
  const platform::Font label = TextFont(10, true);
  const platform::Font greek = TextFont(10, false, true);
  auto put = [&](const char* text, double px, double py, const platform::Font& f, Color c) {
    Text(s, text, static_cast<int>(px), static_cast<int>(py), f, c);
  };
  if (topic <= 2) {
    Point a{x + 25, y + 120}, b{x + 145, y + 120}, c{x + 70, y + 30};
    for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, a}}) Stroke(s, p, q, 2, kInk);
    Arc(s, a, 18, 0, 1.1, 1.5, kAccent);
    Arc(s, b, 18, 2.5, 3.14, 1.5, kAccent);
    Arc(s, c, 16, 4.2, 5.4, 1.5, kAccent);
    put("A", a.x - 14, a.y - 4, label, kInk);
    put("B", b.x + 4, b.y - 4, label, kInk);
    put("C", c.x - 4, c.y - 18, label, kInk);
    put("α", a.x + 20, a.y - 20, greek, kAccent);
    put("β", b.x - 30, b.y - 20, greek, kAccent);
    put("γ", c.x - 3, c.y + 18, greek, kAccent);
    if (topic == 2) {
      Stroke(s, c, {c.x, a.y}, 1.5, kGreen, 4);
      put("vc", c.x + 3, y + 80, label, kGreen);
    }
  } else if (topic == 3) {
    Point a{x + 20, y + 120}, b{x + 120, y + 120}, c{x + 150, y + 35}, d{x + 50, y + 35};
    for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, d}, {d, a}}) Stroke(s, p, q, 2, kInk);
    Stroke(s, a, c, 1.2, kCardEdge, 4);
    Stroke(s, b, d, 1.2, kCardEdge, 4);
    FillDisc(s, {x + 85, y + 77.5}, 3, kAccent);
    put("A", a.x - 12, a.y - 2, label, kInk);
    put("B", b.x + 2, b.y - 2, label, kInk);
    put("C", c.x + 3, c.y - 16, label, kInk);
    put("D", d.x - 12, d.y - 16, label, kInk);
    put("α", a.x + 16, a.y - 18, greek, kAccent);
    put("S", x + 90, y + 78, label, kAccent);
  } else {
    Point centre{x + 72, y + 82};
    Ring(s, centre, 44, 2, kInk);
    FillDisc(s, centre, 3, kInk);
    put("S", centre.x - 14, centre.y - 6, label, kInk);
    put("k", centre.x + 30, centre.y + 30, greek, kInk);
    Stroke(s, {x + 10, y + 38}, {x + 162, y + 38}, 2, kAccent);
    FillDisc(s, {centre.x, y + 38}, 3, kAccent);
    put("t", x + 150, y + 20, greek, kAccent);
    put("T", centre.x + 4, y + 20, label, kAccent);
  }
}

Surface TypeHelp(int type) {
  Surface s(640, 480);
  Header(s, "Nápověda: " + TopicName(TopicOfType(type)), TypeName(type));
  Card(s, 14, 86, 612, 358, false, 14);
  Text(s, "Cíl", 34, 100, TextFont(12, true), kAccent);
  int y = Paragraph(s, Goal(type), 34, 120, 396, TextFont(10), kInk, 1) + 6;
  Text(s, "Postup", 34, y, TextFont(12, true), kAccent);
  const bool circles = type >= 12;
  std::vector<std::string> steps = {
      "Přečti si zadání v levém sloupci.",
      "Na náčrtku v panelu vpravo klepni na všechny zadané prvky a panel zavři šipkou "
      "vlevo dole.",
      kRoad[static_cast<std::size_t>(type - 1)],
      circles ? "Nástroj vyber tlačítkem vlevo, prvek v nabídce. Přímku nebo kružnici rýsuj "
                "tažením myši na nákresně, bod urči klepnutím."
              : "Nástroj vyber tlačítkem vlevo, prvek v nabídce. Nejprve zapiš hodnotu do "
                "rámečku, teprve pak rýsuj tažením myši na nákresně: hodnota se posoudí, "
                "jakmile na nákresně stiskneš tlačítko myši.",
      "Klepni na Kontrola. Za chybný krok ztratíš body, nedokončená konstrukce stojí "
      "zbylé body příkladu. Podržením značky hodnocení uvidíš seznam chyb."};
  Steps(s, steps, 34, y + 20, 400);
  Figure(s, TopicOfType(type), 446, 104);
  Text(s, "Posun nákresny:", 450, 272, TextFont(9.5, true), kInk);
  Text(s, "šipky u jejího okraje", 450, 288, TextFont(9.5), kSoftInk);
  Text(s, "Krok zpět:", 450, 312, TextFont(9.5, true), kInk);
  Text(s, "vrátí poslední krok", 450, 328, TextFont(9.5), kSoftInk);
  return s;
}

Surface SetupHelp() {
  Surface s(640, 480);
  Header(s, "Nápověda: nastavení série", "Jméno a počet příkladů");
  Card(s, 14, 86, 612, 358, false, 14);
  Steps(s,
        {"Do rámečku Jméno napiš své jméno. Pod ním se uloží tvůj výsledek do tabulky.",
         "Klepnutím na číslo 1 až 5 vyber, kolik příkladů v sérii budeš řešit. Šipka ukáže "
         "tvou volbu.",
         "Jakmile je vyplněno jméno i počet, objeví se vpravo dole tlačítko Pokračuj. "
         "Klepnutím na něj začneš.",
         "Za každý příklad můžeš získat 10 bodů. Z bodů celé série se určí známka.",
         "Tlačítkem Zpět vpravo nahoře se vrátíš do nabídky."},
        40, 110, 560);
  return s;
}

Surface TableHelp() {
  Surface s(640, 480);
  Header(s, "Nápověda: tabulka výsledků", "Nejlepší řešitelé tohoto typu úlohy");
  Card(s, 14, 86, 612, 358, false, 14);
  Steps(s,
        {"Tabulka ukazuje prvních deset výsledků tohoto typu úlohy.",
         "Ve sloupci Dobře jsou body získané za správné kroky, ve sloupci Chybně body "
         "ztracené chybami.",
         "Výsledky jsou seřazeny podle známky, při stejné známce podle bodů ve sloupci Dobře "
         "a pak podle bodů ve sloupci Chybně.",
         "Tvůj výsledek se do tabulky zapíše po posledním příkladu série.",
         "Tlačítkem Zpět se vrátíš tam, odkud jsi tabulku otevřel."},
        40, 110, 560);
  return s;
}

}  // namespace

void AddHelpPictures(PictureSet& set) {
  for (int type = 1; type <= 20; ++type) {
    set["Bitmap\\Help\\" + TwoDigits(type) + ".bmp"] = [type] { return TypeHelp(type); };
  }
  set["Bitmap\\Help\\setup.bmp"] = SetupHelp;
  set["Bitmap\\Help\\tab.bmp"] = TableHelp;
}

}  // namespace mediagen
