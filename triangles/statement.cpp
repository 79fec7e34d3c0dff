/*
 * Builds the label contents of a triangle task's statement from its task record, the screen and
 * three given values. Each screen has its own builder. The builder looks up the task code in a
 * table. On a hit it fills the name labels 0, 2 and 4, the subscript labels 6 to 8 and the gaps.
 * On a miss it returns nothing. ComposeStatement then adds the three value captions to labels 1, 3
 * and 5.
 */
#include "triangles/statement.h"

#include <map>

#include "platform/numeric.h"
#include "workspace/statement_value.h"

namespace triangles {
namespace {

platform::Font Latin() {
  return platform::Font{"MS Sans Serif", 10.0, false, true};
}

platform::Font Greek(bool italic = false) {
  return platform::Font{"Symbol", 10.0, false, italic};
}

StatementLabel LatinName(std::string caption) {
  return StatementLabel{std::move(caption), Latin(), std::nullopt};
}

// An angle's letter in "Symbol", written only when the task names the angle the code expects.
StatementLabel GreekName(const std::string& name, const std::string& expected, const char* letter,
                         bool italic = false) {
  // A returned empty label has every field unset, so that label keeps what it already shows. For
  // example, with Item3 "alfa" and expected "alfa" the label gets "a" in Symbol; with any other
  // Item3 it is left alone.
  if (name != expected) return {};
  return StatementLabel{letter, Greek(italic), std::nullopt};
}

struct FirstScreenShape {
  int gap1, gap2, gap3, gap5;
};

std::optional<Statement> FirstScreenStatement(const kernel::TaskRecord& t) {
  // The gaps are listed in the order of Statement::Gaps, before labels 1, 2, 3 and 5. For example,
  // code "5" gives {2, 2, 5, 5}.
  static const std::map<std::string, FirstScreenShape> shapes = {
      {"1", {2, 2, 2, 2}}, {"2", {4, 2, 2, 2}}, {"3", {2, 2, 4, 2}}, {"4", {2, 2, 2, 4}},
      {"5", {2, 2, 5, 5}}, {"6", {4, 2, 2, 5}}, {"7", {4, 2, 4, 5}}};
  const auto shape = shapes.find(t.TaskCode);
  if (shape == shapes.end()) return std::nullopt;
  const std::string& code = t.TaskCode;
  Statement s;
  s.Gaps = {shape->second.gap1, shape->second.gap2, shape->second.gap3, shape->second.gap5};
  auto& l = s.Labels;
  // Code "1" names three sides, so its captions are fixed and the task's items are not read.
  if (code == "1") {
    l[0] = LatinName("a");
    l[2] = LatinName("b");
    l[4] = LatinName("c");
    return s;
  }
  // Each flag says whether a name slot holds an angle. Code "7" puts angles in slots 1 and 2, code
  // "5" in slots 2 and 3.
  const bool alphaFirst = code == "2" || code == "6" || code == "7";
  const bool betaSecond = code == "3" || code == "5" || code == "7";
  const bool gammaThird = code == "4" || code == "5" || code == "6";
  // Only code "2" passes true for the italic argument.
  l[0] = alphaFirst ? GreekName(t.Item3, "alfa", "a", code == "2") : LatinName(t.Item3);
  l[2] = betaSecond ? GreekName(t.Item4, "beta", "b") : LatinName(t.Item4);
  l[4] = gammaThird ? GreekName(t.Item5, "gama", "g") : LatinName(t.Item5);
  return s;
}

enum class Shape { A, B, C };

std::optional<Shape> SecondScreenShape(const std::string& code) {
  static const std::map<std::string, Shape> shapes = [] {
    std::map<std::string, Shape> m;
    // This maps codes "01" to "27". Codes 1-6 and 13-18 are shape A, 25-27 are shape C, and the
    // rest (7-12, 19-24) are shape B. For example, "14" is A and "20" is B.
    for (int i = 1; i <= 27; ++i) {
      const bool a = i <= 6 || (i >= 13 && i <= 18);
      m[platform::Format00(i)] = a ? Shape::A : (i >= 25 ? Shape::C : Shape::B);
    }
    return m;
  }();
  const auto found = shapes.find(code);
  if (found == shapes.end()) return std::nullopt;
  return found->second;
}

std::string FirstCharacter(const std::string& name) {
  return name.substr(0, 1);
}

std::string FromSecondCharacter(const std::string& name) {
  return name.size() > 1 ? name.substr(1) : std::string();
}

std::optional<Statement> SecondScreenStatement(const kernel::TaskRecord& t) {
  const auto shape = SecondScreenShape(t.TaskCode);
  if (!shape) return std::nullopt;
  Statement s;
  auto& l = s.Labels;
  l[0] = LatinName(t.Item3);
  // Label 6 is hidden on every shape of this screen.
  l[6].Shown = false;
  const bool subscriptOfSecond = *shape != Shape::B;
  const bool subscriptOfThird = *shape != Shape::A;
  // Shapes A and C split Item4 into a letter and a subscript: "va" puts "v" in label 2 and "a" in
  // label 7. Shape B writes Item4 whole and hides label 7.
  l[2] = LatinName(subscriptOfSecond ? FirstCharacter(t.Item4) : t.Item4);
  l[4] = LatinName(FirstCharacter(t.Item5));
  // Shape A keeps only the first character of Item5, in Symbol, and hides subscript 8.
  if (*shape == Shape::A) l[4].TextFont = Greek();
  l[7].Shown = subscriptOfSecond;
  if (subscriptOfSecond) l[7].Caption = FromSecondCharacter(t.Item4);
  l[8].Shown = subscriptOfThird;
  if (subscriptOfThird) l[8].Caption = FromSecondCharacter(t.Item5);
  switch (*shape) {
    case Shape::A:
      s.Gaps = {2, 2, 6, 4};
      break;
    case Shape::B:
      s.Gaps = {2, 2, 2, 6};
      break;
    case Shape::C:
      s.Gaps = {2, 2, 6, 6};
      break;
  }
  return s;
}

}  // namespace

std::optional<Statement> ComposeStatement(TriangleScreen screen, const kernel::TaskRecord& task,
                                          const std::array<int, 3>& values) {
  auto statement =
      screen == TriangleScreen::First ? FirstScreenStatement(task) : SecondScreenStatement(task);
  if (!statement) return std::nullopt;
  // Item6 to Item8 go with values 0 to 2. Only the third call passes true.
  statement->Labels[1].Caption = workspace::StatementValue(values[0], task.Item6, false);
  statement->Labels[3].Caption = workspace::StatementValue(values[1], task.Item7, false);
  statement->Labels[5].Caption = workspace::StatementValue(values[2], task.Item8, true);
  return statement;
}

std::optional<int> SubscriptOffset(const std::string& letter) {
  if (letter == "v") return 8;
  if (letter == "t") return 5;
  return std::nullopt;
}

}  // namespace triangles
