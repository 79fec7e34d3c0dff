// Each exercise type's help shows its own figure with the names its shipped tasks use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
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

// No two names of a figure share a pixel of their ink, at the picture's size or at twice it.
TEST(HelpPictures, FigureNamesStandApart) {
  constexpr int kSize = mediagen::kHelpFigureSize;
  const tools_test::FinerDrawing finer;
  for (int type = 1; type <= 20; ++type) {
    SCOPED_TRACE(type);
    platform::Surface s(kSize, kSize);
    const auto names = mediagen::HelpFigure(s, type, 0, 0);
    for (auto ink : {&mediagen::PlacedName::ink, &mediagen::PlacedName::finer_ink}) {
      for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
          EXPECT_TRUE((names[i].*ink).Intersect(names[j].*ink).Empty())
              << names[i].text << " and " << names[j].text;
        }
      }
    }
  }
}

constexpr int kDegrees = 360;

// The directions in degrees in which the figure's strokes leave p: the middles of the arcs they
// cover on a ring about p beyond the point's own mark, in the strokes drawn at twice the
// picture's size. Taking the middles, a thick stroke narrows no angle more than a thin one.
std::vector<double> StrokeDirections(const platform::Surface& finer_lines, mediagen::Point p) {
  constexpr double kInner = 8, kOuter = 11;
  const double k = mediagen::kFinerScale;
  std::vector<bool> blocked(kDegrees, false);
  for (int degree = 0; degree < kDegrees; ++degree) {
    const double a = degree * std::numbers::pi / 180;
    for (double r = kInner; r <= kOuter && !blocked[degree]; r += 0.25) {
      const int x = static_cast<int>(std::floor((p.x + r * std::cos(a)) * k));
      const int y = static_cast<int>(std::floor((p.y - r * std::sin(a)) * k));
      blocked[degree] = x >= 0 && y >= 0 && x < finer_lines.Width() && y < finer_lines.Height() &&
                        finer_lines.Point(x, y) != platform::kWhite;
    }
  }
  const auto at = [&](int d) { return blocked[static_cast<std::size_t>(d % kDegrees)]; };
  std::vector<double> ways;
  int start = 0;
  while (start < kDegrees && at(start)) ++start;
  if (start == kDegrees) return ways;
  for (int d = start; d < start + kDegrees; ++d) {
    if (!at(d)) continue;
    int end = d;
    while (at(end + 1)) ++end;
    ways.push_back(std::fmod((d + end) / 2.0, kDegrees));
    d = end;
  }
  std::sort(ways.begin(), ways.end());
  return ways;
}

// The angle between neighbouring ways that holds the direction, and the widest, in degrees.
std::pair<double, double> FreeAngles(const std::vector<double>& ways, double direction) {
  if (ways.size() < 2) return {kDegrees, kDegrees};
  double held = 0, widest = 0;
  for (std::size_t i = 0; i < ways.size(); ++i) {
    const double from = ways[i];
    const double gap = i + 1 < ways.size() ? ways[i + 1] - from : ways[0] + kDegrees - from;
    widest = std::max(widest, gap);
    if (std::fmod(direction - from + 2 * kDegrees, kDegrees) < gap) held = gap;
  }
  return {held, widest};
}

// Whether the pixel lies inside the convex polygon.
bool Inside(const std::vector<mediagen::Point>& polygon, double x, double y) {
  int left = 0, right = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const mediagen::Point p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    const double cross = (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    left += cross > 0;
    right += cross < 0;
  }
  return left == 0 || right == 0;
}

bool IsVertexName(const std::string& name) {
  return name == "A" || name == "B" || name == "C" || name == "D";
}

// A point's name stands in the widest angle that the strokes through the point leave free; so the
// vertex names of a triangle or quadrilateral stand outside it.
TEST(HelpPictures, PointNamesStandInTheWidestFreeAngle) {
  constexpr int kSize = mediagen::kHelpFigureSize;
  // Angles that differ by fewer degrees are as wide: on the ring a circle through the point shows
  // a few degrees off its tangent, and the pixels of neighbouring strokes blur a few more.
  constexpr double kSlack = 16;
  const tools_test::FinerDrawing finer;
  for (int type = 1; type <= 20; ++type) {
    SCOPED_TRACE(type);
    platform::Surface whole(kSize, kSize), unbroken(kSize, kSize);
    const auto names = mediagen::HelpFigure(whole, type, 0, 0);
    mediagen::HelpFigure(unbroken, type, 0, 0, mediagen::FigureParts::UnbrokenStrokes);
    const platform::Surface& lines = unbroken.Shown(mediagen::kFinerScale);
    std::vector<mediagen::Point> vertices;
    for (const mediagen::PlacedName& name : names) {
      if (!name.point) continue;
      const mediagen::Point p = *name.point;
      const double x = name.ink.x + name.ink.w / 2.0, y = name.ink.y + name.ink.h / 2.0;
      const double direction = std::atan2(p.y - y, x - p.x) * 180 / std::numbers::pi;
      const auto [held, widest] = FreeAngles(StrokeDirections(lines, p), direction);
      EXPECT_GE(held, widest - kSlack) << name.text << " towards " << direction << " degrees";
      if (type <= 11 && IsVertexName(name.text)) vertices.push_back(p);
    }
    if (type > 11) continue;  // the circle figures' points are no polygon's vertices
    ASSERT_EQ(vertices.size(), type <= 8 ? 3u : 4u);
    for (const mediagen::PlacedName& name : names) {
      if (!IsVertexName(name.text)) continue;
      int inside = 0;
      for (int y = name.ink.y; y < name.ink.y + name.ink.h; ++y) {
        for (int x = name.ink.x; x < name.ink.x + name.ink.w; ++x) {
          inside += Inside(vertices, x + 0.5, y + 0.5);
        }
      }
      EXPECT_EQ(inside, 0) << name.text;
    }
  }
}

}  // namespace
