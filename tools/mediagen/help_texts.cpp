/*
 * Supplies the Czech texts of each exercise type's help picture: the goal statement and the
 * numbered steps. HelpGoal builds the goal of types 1 to 11 from the lists of given elements in
 * HelpGivenSets and takes types 12 to 20 from kCircleGoals. HelpSteps chains a common first step,
 * the type's construction route from kRoads, tool hints that depend on the type, and a closing
 * checking step. Both index their tables by the type minus an offset, so the type must lie in 1 to
 * 20.
 */
#include "tools/mediagen/help_texts.h"

#include <array>

namespace mediagen {

namespace {

// Concatenates the parts from index from on, putting the separator only between neighbours. For
// {"a", "b", "c"}, from 1 and "; ", the result is "b; c"; a from at or past the end gives an empty
// string.
std::string Join(const std::vector<std::string>& parts, std::size_t from, const char* between) {
  std::string text;
  for (std::size_t i = from; i < parts.size(); ++i) text += (i == from ? "" : between) + parts[i];
  return text;
}

// The circle types' statements and what they give, as the circle screen shows them, types 12
// to 20.
const std::array<const char*, 9> kCircleGoals = {
    "Sestroj kružnici k s nejmenším průměrem, procházející bodem A a dotýkající se přímky a. "
    "Dáno: bod A, přímka a.",
    "Sestroj kružnici k, procházející body A a B, její střed je na přímce a. Dáno: úsečka AB, "
    "přímka a.",
    "Sestroj kružnici k, procházející bodem A, rovnoběžné přímky a,b jsou její tečny. Dáno: bod "
    "A, přímka a, přímka b.",
    "Sestroj kružnici k se středem na přímce b, procházející bodem A, přímka a je tečna. Dáno: "
    "bod A, přímka a, přímka b.",
    "Sestroj kružnici k, procházející bodem A, dotýkající se přímky a v bodě B. Dáno: úsečka "
    "AB, přímka a.",
    "Sestroj kružnici, procházející bodem A, dotýkající se obou soustředných kružnic k_1, k_2. "
    "Dáno: bod A, kružnice k_1, kružnice k_2.",
    "Sestroj tečny ke kružnici k, rovnoběžné s přímkou a. Dáno: kružnice k, přímka a.",
    "Sestroj tečny ke kružnici k, kolmé k přímce a. Dáno: kružnice k, přímka a.",
    "Sestroj tečny ke kružnici k, procházející bodem A. Dáno: kružnice k, úsečka SA."};

// Holds one construction route per type, at index type − 1. HelpSteps uses it as the second step.
const std::array<const char*, 20> kRoads = {
    "Nástrojem Úsečka narýsuj stranu c = AB. Vrchol C je průsečík kružnice k se středem A a "
    "poloměrem b s kružnicí l se středem B a poloměrem a.",
    "Narýsuj stranu c = AB. Polopřímkou AX vynes úhel α; kružnice l se středem A a poloměrem b "
    "ji protne ve vrcholu C.",
    "Narýsuj stranu c = AB. Polopřímkou AX vynes úhel α, polopřímkou BY úhel β; protnou se ve "
    "vrcholu C.",
    "Narýsuj stranu c = AB. Vrchol C leží na přímce p rovnoběžné s AB ve vzdálenosti v_c a na "
    "polopřímce AY s úhlem α.",
    "Narýsuj stranu c = AB. Vrchol C je průsečík kružnice k se středem S_c (střed strany c) a "
    "poloměrem t_c s kružnicí l se středem B a poloměrem a.",
    "Narýsuj stranu c = AB. Vrchol C leží na kružnici k se středem S_c (střed strany c) a "
    "poloměrem t_c a na polopřímce AY s úhlem α.",
    "Narýsuj stranu c = AB. Vrchol C leží na přímce p rovnoběžné s AB ve vzdálenosti v_c a na "
    "kružnici l se středem B a poloměrem a.",
    "Narýsuj stranu c = AB. Vrchol C leží na přímce p rovnoběžné s AB ve vzdálenosti v_c a na "
    "kružnici l se středem S_c (střed strany c) a poloměrem t_c.",
    "Vyber výchozí trojúhelník ABC a větu SUS, zapiš a, b, β a potvrď. Vrchol D leží na "
    "kružnicích se středem C a poloměrem c a se středem A a poloměrem d.",
    "Vyber výchozí trojúhelník ABC a větu SSS, zapiš a, b, e a potvrď. Zvol střed souměrnosti "
    "S úhlopříčky AC; tlačítkem Obraz bodu najdi vrchol D, obraz bodu B.",
    "Vyber výchozí trojúhelník ABC a větu SUS, zapiš a, b, β a potvrď. Vrchol D leží na "
    "rovnoběžce s AB vedené bodem C a na kružnici se středem C a poloměrem c.",
    "Veď bodem A kolmici b k přímce a a označ průsečík B. Střed C úsečky AB je střed kružnice "
    "k, která prochází bodem A.",
    "Najdi střed C úsečky AB a veď jím kolmici b k AB. Její průsečík D s přímkou a je střed "
    "kružnice k.",
    "Veď bodem A kolmici c k přímce a a označ průsečík B. Střed C úsečky AB je střed kružnice k.",
    "Veď bodem A kolmici c k přímce a. Její průsečík B s přímkou b je střed kružnice k.",
    "Najdi střed C úsečky AB a veď jím kolmici b k AB, bodem B kolmici c k přímce a. Jejich "
    "průsečík D je střed kružnice k.",
    "Veď přímku AS, protne kružnici k_2 v bodech B_1, B_2. Středy S_1, S_2 úseček AB_1, AB_2 "
    "jsou středy hledaných kružnic l_1, l_2.",
    "Veď středem S kolmici b k přímce a. Její průsečíky A_1, A_2 s kružnicí k jsou body "
    "dotyku; jimi veď rovnoběžky t_1, t_2 s přímkou a.",
    "Veď středem S rovnoběžku b s přímkou a. Její průsečíky A_1, A_2 s kružnicí k jsou body "
    "dotyku; jimi veď kolmice t_1, t_2 k přímce a.",
    "Najdi střed B úsečky SA a narýsuj kružnici l se středem B, která prochází bodem S. Její "
    "průsečíky T_1, T_2 s kružnicí k jsou body dotyku, tečny t_1, t_2 jsou přímky AT_1, AT_2."};

}  // namespace

const std::vector<std::string>& HelpGivenSets(int type) {
  // Row type − 1 lists the element sets that type's tasks give. The first set is the one the goal
  // names; any further sets are alternatives that HelpGoal or the examples mention.
  static const std::array<std::vector<std::string>, 11> kSets = {{
      {"a, b, c"},
      {"α, b, c", "a, β, c", "a, b, γ"},
      {"α, β, c", "a, β, γ", "α, b, γ"},
      {"c, v_c, α", "c, v_c, β", "a, v_a, β", "a, v_a, γ", "b, v_b, α", "b, v_b, γ"},
      {"a, c, t_c", "b, c, t_c", "a, b, t_a", "a, c, t_a", "a, b, t_b", "b, c, t_b"},
      {"c, t_c, α", "c, t_c, β", "a, t_a, β", "a, t_a, γ", "b, t_b, α", "b, t_b, γ"},
      {"a, c, v_c", "b, c, v_c", "a, b, v_a", "a, c, v_a", "a, b, v_b", "b, c, v_b"},
      {"c, v_c, t_c", "a, v_a, t_a", "b, v_b, t_b"},
      {"a, b, β, c, d"},
      {"a, b, e"},
      {"a, b, β, c"},
  }};
  // Is a static empty list so that the returned reference stays valid. Types outside 1 to 11, the
  // circle types among them, get it.
  static const std::vector<std::string> kNone;
  return type >= 1 && type <= 11 ? kSets.at(static_cast<std::size_t>(type - 1)) : kNone;
}

std::string HelpGoal(int type) {
  const std::vector<std::string>& sets = HelpGivenSets(type);
  // Types 1 to 8 are triangles. Each of their rows has at least one set, so sets[0] exists. Type 2
  // gives "Sestroj trojúhelník ABC, je-li dáno α, b, c. Jiné úlohy dávají a, β, c; a, b, γ."
  if (type <= 8) {
    std::string goal = "Sestroj trojúhelník ABC, je-li dáno " + sets[0] + ".";
    // Only type 1 has a single set, so it gets no second sentence.
    if (sets.size() > 1) goal += " Jiné úlohy dávají " + Join(sets, 1, "; ") + ".";
    return goal;
  }
  if (type == 9) {
    return "Sestroj čtyřúhelník ABCD z pěti prvků, například " + sets[0] +
           ": tři určí výchozí trojúhelník, zbylé dva čtvrtý vrchol.";
  }
  if (type == 10) {
    return "Sestroj rovnoběžník ABCD ze tří prvků, například " + sets[0] +
           ". Dány bývají strany, úhlopříčky e, f a úhly, také úhly ε, ω mezi úhlopříčkami.";
  }
  if (type == 11) {
    return "Sestroj lichoběžník ABCD se základnami AB a CD ze čtyř prvků, například " + sets[0] +
           ".";
  }
  // Types 12 to 20 map to indices 0 to 8. at throws std::out_of_range for a type above 20.
  return kCircleGoals.at(static_cast<std::size_t>(type - 12));
}

std::vector<std::string> HelpSteps(int type) {
  // Every type starts with these two steps. kRoads.at throws std::out_of_range for a type outside
  // 1 to 20.
  std::vector<std::string> steps = {
      "Přečti si zadání v levém sloupci. Na náčrtku v panelu vpravo klepni na všechny zadané "
      "prvky a panel zavři šipkou vlevo dole.",
      kRoads.at(static_cast<std::size_t>(type - 1))};
  const std::string tools = "Nástroj vyber tlačítkem vlevo, prvek v nabídce. ";
  const std::string board =
      " Šipkami u okraje nákresny ji posuneš, tlačítkem Krok zpět vrátíš poslední krok.";
  // Circle types take the line tool hint and a step of their own on sizing a circle through a
  // point.
  if (type >= 12) {
    steps.push_back(tools + "Přímku rýsuj tažením myši, bod urči klepnutím." + board);
    steps.push_back(
        "Kružnici táhni od středu do strany: poloměr je vodorovná vzdálenost myši od středu. "
        "Pusť tlačítko, až náhled kružnice prochází bodem, kterým má projít.");
  } else if (type == 10) {
    steps.push_back(tools +
                    "Délky a úhly zapiš do rámečků a potvrď je tlačítkem Potvrdit, výchozí "
                    "trojúhelník se narýsuje sám. Obraz bodu urči klepnutím na nákresně." +
                    board);
  } else {
    // Types 1 to 9 and 11 must type a value before dragging, because the value is judged at the
    // mouse press on the board.
    steps.push_back(tools +
                    "Nejprve zapiš hodnotu do rámečku, pak rýsuj tažením myši na nákresně: "
                    "hodnota se posoudí, jakmile na nákresně stiskneš tlačítko myši." +
                    board);
  }
  // Every screen but the parallelogram's draws circles by dragging.
  if (type <= 11 && type != 10) {
    steps.push_back(
        "Poloměr kružnice je vodorovná vzdálenost, o kterou myš od středu odtáhneš do strany. "
        "Tažení svisle nahoru dá 0 cm a stojí bod.");
  }
  // The checking step always comes last. Types 1 to 9 and 11 to 20 end with five steps, type 10
  // with four.
  steps.push_back(
      "Klepni na Kontrola. Za chybný krok ztratíš body, nedokončená konstrukce stojí zbylé "
      "body příkladu. Podržením značky hodnocení uvidíš seznam chyb.");
  return steps;
}

}  // namespace mediagen
