// Each exercise type's help shows its own figure with the names its shipped tasks use.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "circles/givens/given_figure.h"
#include "circles/tasks/task_code.h"
#include "tests/tools/finer_drawing.h"
#include "tests/tools/shipped_data.h"
#include "tools/mediagen/help_figures.h"
#include "tools/mediagen/help_texts.h"

namespace {

using Names = std::set<std::string>;
using tools_test::SplitFields;

// A task's name as the help writes it: Greek letters, subscripts after "_".
std::string Written(const std::string& name) {
  static const std::map<std::string, std::string> kGreek = {
      {"alfa", "α"}, {"beta", "β"}, {"gama", "γ"}, {"delta", "δ"},
      {"delt", "δ"}, {"epsi", "ε"}, {"omeg", "ω"}};
  if (auto greek = kGreek.find(name); greek != kGreek.end()) return greek->second;
  if (name.size() == 2) return name.substr(0, 1) + "_" + name.substr(1);
  return name;
}

// "α, b, c" as its names.
Names NamesOf(const std::string& set) {
  Names names;
  for (std::string name : SplitFields(set, ',')) {
    name.erase(0, name.find_first_not_of(' '));
    names.insert(name);
  }
  return names;
}

std::vector<std::vector<std::string>> TaskLines(int type) {
  std::vector<std::vector<std::string>> lines;
  for (const std::string& carried : tools_test::ReadShipped(tools_test::TwoDigits(type) + ".dat")) {
    lines.push_back(SplitFields(carried));
  }
  return lines;
}

// The given elements of every task of a triangle or quadrilateral type, fields counted from 1.
std::set<Names> GivenSetsOfTasks(int type, std::initializer_list<std::size_t> fields) {
  std::set<Names> sets;
  for (const auto& line : TaskLines(type)) {
    Names names;
    for (std::size_t field : fields) names.insert(Written(line.at(field - 1)));
    sets.insert(names);
  }
  return sets;
}

Names FigureNames(int type) {
  platform::Surface s(mediagen::kHelpFigureSize, mediagen::kHelpFigureSize);
  Names names;
  for (const mediagen::PlacedName& name : mediagen::HelpFigure(s, type, 0, 0)) {
    names.insert(name.text);
  }
  return names;
}

// The names of the elements a triangle or quadrilateral task can give.
bool IsElementName(const std::string& name) {
  static const Names kElements = {"a", "b", "c", "d",   "e",   "f",   "α",   "β",   "γ",
                                  "δ", "ε", "ω", "v_a", "v_b", "v_c", "t_a", "t_b", "t_c"};
  return kElements.contains(name);
}

TEST(HelpPictures, TriangleAndQuadrilateralHelpsGiveTheSetsOfTheirTasks) {
  struct Case {
    int type;
    std::initializer_list<std::size_t> fields;  // where a task line names its given elements
    bool every_set;                             // the help lists them all, not one example
  };
  const Case cases[] = {
      {1, {3, 4, 5}, true},   {2, {3, 4, 5}, true},      {3, {3, 4, 5}, true},
      {4, {3, 4, 5}, true},   {5, {3, 4, 5}, true},      {6, {3, 4, 5}, true},
      {7, {3, 4, 5}, true},   {8, {3, 4, 5}, true},      {9, {3, 4, 5, 10, 14}, false},
      {10, {3, 4, 5}, false}, {11, {3, 4, 5, 14}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const std::set<Names> tasks = GivenSetsOfTasks(c.type, c.fields);
    std::set<Names> help;
    for (const std::string& set : mediagen::HelpGivenSets(c.type)) help.insert(NamesOf(set));
    if (c.every_set) {
      EXPECT_EQ(help, tasks);
    } else {
      ASSERT_EQ(help.size(), 1u);
      EXPECT_TRUE(tasks.contains(*help.begin()));
    }
    // The figure names exactly the given elements of the set it shows, no other element.
    Names shown;
    for (const std::string& name : FigureNames(c.type)) {
      if (IsElementName(name)) shown.insert(name);
    }
    EXPECT_EQ(shown, NamesOf(mediagen::HelpGivenSets(c.type).front()));
  }
}

// A circle type's figure shows the given figure and every step its task names, nothing else: no
// tangent where the task has none.
TEST(HelpPictures, CircleHelpsShowTheNamesOfTheirTask) {
  for (int type = 12; type <= 20; ++type) {
    SCOPED_TRACE(type);
    const auto lines = TaskLines(type);
    ASSERT_EQ(lines.size(), 1u);
    const auto& fields = lines.front();
    const int code = circles::TaskCodeNumber(fields.at(0));
    Names task;
    for (const circles::GivenElement& given : circles::MakeGivenFigure(code, 384, 335)) {
      task.insert(Written(given.Name));
      if (!given.Name2.empty()) task.insert(Written(given.Name2));
    }
    // Field 8 + 2j names step j's object; a line through two points is named by both.
    for (std::size_t field = 8; field <= fields.size(); field += 2) {
      const std::string& name = fields[field - 1];
      if (name.size() == 2 && std::isupper(static_cast<unsigned char>(name[1]))) {
        task.insert(name.substr(0, 1));
        task.insert(name.substr(1));
      } else if (!name.empty()) {
        task.insert(Written(name));
      }
    }
    EXPECT_EQ(FigureNames(type), task);
    // The goal is the screen's own statement.
    std::string goal = mediagen::HelpGoal(type);
    std::erase(goal, '_');
    std::string statement = circles::TextsOf(code).Statement;
    statement.back() = '.';
    EXPECT_EQ(goal.substr(0, statement.size()), statement);
  }
}

// Every name of every help figure stands clear, drawn at the picture's size and at twice it: its
// ink box holds no pixel of the figure's lines, circles, marks or frame (dashed ones taken
// unbroken), and the ink boxes hold all that the names draw.
TEST(HelpPictures, FigureNamesStandClearOfTheirStrokes) {
  constexpr int kSize = mediagen::kHelpFigureSize;
  constexpr int kFiner = static_cast<int>(mediagen::kFinerScale);
  struct Scale {
    int factor;
    platform::Rect mediagen::PlacedName::*ink;
  };
  const tools_test::FinerDrawing finer;
  for (int type = 1; type <= 20; ++type) {
    SCOPED_TRACE(type);
    platform::Surface whole(kSize, kSize), strokes(kSize, kSize), unbroken(kSize, kSize);
    const auto names = mediagen::HelpFigure(whole, type, 0, 0);
    mediagen::HelpFigure(strokes, type, 0, 0, mediagen::FigureParts::Strokes);
    mediagen::HelpFigure(unbroken, type, 0, 0, mediagen::FigureParts::UnbrokenStrokes);
    ASSERT_FALSE(names.empty());
    for (const Scale scale :
         {Scale{1, &mediagen::PlacedName::ink}, Scale{kFiner, &mediagen::PlacedName::finer_ink}}) {
      SCOPED_TRACE(scale.factor);
      const platform::Surface& drawn = whole.Shown(scale.factor);
      const platform::Surface& bare = strokes.Shown(scale.factor);
      const platform::Surface& lines = unbroken.Shown(scale.factor);
      ASSERT_EQ(drawn.Width(), kSize * scale.factor);
      for (const mediagen::PlacedName& name : names) {
        const platform::Rect& ink = name.*scale.ink;
        int crossed = 0;
        for (int y = ink.y; y < ink.y + ink.h; ++y) {
          for (int x = ink.x; x < ink.x + ink.w; ++x) {
            crossed += lines.Point(x, y) != platform::kWhite;
          }
        }
        EXPECT_EQ(crossed, 0) << name.text << " at (" << ink.x << ", " << ink.y << ")";
      }
      int astray = 0;  // name ink outside every name's box
      for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
          if (drawn.Point(x, y) == bare.Point(x, y)) continue;
          astray += std::none_of(names.begin(), names.end(), [&](const mediagen::PlacedName& n) {
            return (n.*scale.ink).Contains(x, y);
          });
        }
      }
      EXPECT_EQ(astray, 0);
    }
  }
}

}  // namespace
