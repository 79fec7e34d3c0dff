// The rules of the construction script on the screen, at every step of every way through it:
// what a list choice does to the tools and what it costs, what the drawing after it costs, and
// where the step number goes.
#include <gtest/gtest.h>

#include <cmath>

#include "circles/dialogue/faces.h"
#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/circles/ways.h"
#include "tests/support/error_log.h"

namespace circles_test {
namespace {

using kernel::BoardPoint;
namespace kind = kernel::ObjectKind;

// Every point the board snaps to.
std::vector<BoardPoint> NamedPoints() {
  std::vector<BoardPoint> points;
  for (int i = 1; i <= kernel::PointCount; ++i) {
    const kernel::PointRecord& r = kernel::PointTable(i);
    points.push_back({r.X1, r.Y1});
    points.push_back({r.X2, r.Y2});
    points.push_back({r.X3, r.Y3});
  }
  return points;
}

// The point of the board through which a line of direction (dx, dy) runs farthest from every
// named point.
BoardPoint FarthestFromTheNamedPoints(const circles::TecnyForm& form, double dx, double dy) {
  const std::vector<BoardPoint> points = NamedPoints();
  const double length = std::hypot(dx, dy);
  BoardPoint best{form.Pic.Width / 2, form.Pic.Height / 2};
  double bestDistance = -1;
  for (int y = 20; y < form.Pic.Height - 20; y += 5) {
    for (int x = 20; x < form.Pic.Width - 20; x += 5) {
      double nearest = 1e9;
      for (const BoardPoint& p : points) {
        const double d = length == 0 ? std::hypot(p.X - x, p.Y - y)
                                     : std::abs(dy * (p.X - x) - dx * (p.Y - y)) / length;
        nearest = std::min(nearest, d);
      }
      if (nearest > bestDistance) {
        bestDistance = nearest;
        best = {x, y};
      }
    }
  }
  return best;
}

// Draws the object of the armed list tool where no step wants it: a straight line far from every
// named point, a circle about the chosen centre 30 pixels wider than through A.
void DrawAWrongObject(circles::TecnyForm& form) {
  const std::string tool = form.CurrentTool;
  if (tool == kind::Circle) {
    const BoardPoint centre = Pupil::PointNamed(form.CurrentChoice);
    const int r = static_cast<int>(Pupil::Distance(centre, Pupil::PointNamed("A"))) + 30;
    form.BoardMouseDown(At(centre));
    form.BoardMouseUp(At(centre.X + r, centre.Y));
    return;
  }
  if (tool == kind::Line) {
    const BoardPoint a = Pupil::PointNamed("A");
    const BoardPoint far = FarthestFromTheNamedPoints(form, 0, 0);
    form.BoardMouseDown(At(a));
    form.BoardMouseUp(At(far));
    return;
  }
  // A perpendicular or a parallel to the reference line, or the axis of AB placed at the press.
  const kernel::ConstructionObject& r = kernel::ObjectTable(kernel::CurrentObject);
  double dx = r.X2 - r.X1, dy = r.Y2 - r.Y1;
  if (tool == kind::Perpendicular) std::swap(dx, dy), dx = -dx;
  const BoardPoint far = FarthestFromTheNamedPoints(form, dx, dy);
  form.BoardMouseDown(At(far));
  form.BoardMouseUp(At(far));
}

struct Faces {
  std::array<circles::face::Shown, 5> Of;
  std::array<bool, 5> Enabled;
};

Faces FacesOf(circles::TecnyForm& form) {
  Faces faces{};
  for (int i = 1; i <= 4; ++i) {
    faces.Of[std::size_t(i)] = circles::face::ShownOn(form.cmd[i]);
    faces.Enabled[std::size_t(i)] = form.cmd[i].Enabled;
  }
  return faces;
}

class ScriptRules : public CircleTest, public ::testing::WithParamInterface<Way> {
 protected:
  bool AtStepOfTheWay(std::size_t k, const std::function<void(Pupil&)>& then) {
    if (form_ == nullptr) form_ = &OpenScreen(12);
    return AtStep(
        *form_, GetParam(), k,
        [&] {
          platform::SeedRandom(13);
          StartExample(*form_, GetParam().Code);
        },
        then);
  }
  circles::TecnyForm* form_ = nullptr;
};

// Every row of every list at every step: the choice locks the tools, each showing plain the tool
// it stood for (or, where the row says so, as it stood); a row the script rules out costs its code
// and 3 points at the choice and the drawing after it costs nothing more (but code 08's circle);
// after any other row a wrong drawing costs at least a point.
TEST_P(ScriptRules, ListChoicesLockTheToolsAndAreChargedOnce) {
  int rowsTried = 0;
  for (std::size_t k = 1;; ++k) {
    const bool reached = AtStepOfTheWay(k, [&](Pupil&) {
      circles::TecnyForm& form = *form_;
      const Faces before = FacesOf(form);
      const float step = form.StepNumber;
      const int objects = kernel::ObjectCount;
      for (int b = 1; b <= 4; ++b) {
        if (!before.Enabled[std::size_t(b)] || !form.cmd[b].Visible()) continue;
        form.HideList();
        form.ToolButtonDown(b, At(5, 5));
        const int rows = form.Combo.Visible() ? form.Combo.Height / 20 : 0;
        for (int row = 1; row <= rows; ++row) {
          SCOPED_TRACE("step " + std::to_string(k) + " cmd(" + std::to_string(b) + ") row " +
                       std::to_string(row));
          ++rowsTried;
          if (row > 1) {
            form.HideList();
            form.ToolButtonDown(b, At(5, 5));
          }
          const int logged = shell::ErrorCount, points = shell::PenaltyPoints;
          form.HideList();
          form.ListRowChosen(row);
          const Faces after = FacesOf(form);
          // Code 01's parallel to b only disables the tools, their faces as they stand.
          const bool facesKept = GetParam().Code == 1 && form.CurrentTool == kind::Parallel &&
                                 form.ComboLabel[row].Caption() == "s přímkou b";
          for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(after.Of[std::size_t(i)].Number, before.Of[std::size_t(i)].Number) << i;
            EXPECT_EQ(after.Of[std::size_t(i)].Available, facesKept) << i;
            EXPECT_FALSE(after.Enabled[std::size_t(i)]) << i;
          }
          const int chargedAtChoice = shell::ErrorCount - logged;
          ASSERT_LE(chargedAtChoice, 1) << test_support::LoggedErrors();
          EXPECT_EQ(shell::PenaltyPoints - points, 3 * chargedAtChoice);
          const int loggedBeforeDrawing = shell::ErrorCount;
          const int pointsBeforeDrawing = shell::PenaltyPoints;
          // Code 08 charges a wrong radius of its circle k after a wrong centre too.
          const bool chargedAgain = GetParam().Code == 8 && form.CurrentTool == kind::Circle;
          DrawAWrongObject(form);
          if (chargedAtChoice == 1) {
            EXPECT_EQ(shell::ErrorCount - loggedBeforeDrawing, chargedAgain ? 1 : 0)
                << test_support::LoggedErrors();
          } else {
            EXPECT_GE(shell::PenaltyPoints - pointsBeforeDrawing, 1)
                << test_support::LoggedErrors();
          }
          // Back to the start of the step for the next row.
          if (kernel::ObjectCount != objects || form.StepNumber != step) form.ToolButtonDown(5, {});
          ASSERT_EQ(kernel::ObjectCount, objects);
          ASSERT_EQ(form.StepNumber, step);
        }
      }
    });
    if (!reached) break;
  }
  EXPECT_GT(rowsTried, 0);
}

INSTANTIATE_TEST_SUITE_P(AllWays, ScriptRules, ::testing::ValuesIn(AllWays()));

// The step number after every step of the intended construction: one a step, but two for the
// axis of AB drawn at once, and none for the last tangent of code 02, drawn as a perpendicular.
TEST_F(CircleTest, StepNumberAfterEveryStep) {
  struct Case {
    Way Of;
    std::vector<float> Steps;  // before each step, and after the last
  };
  circles::TecnyForm& form = OpenScreen(12);
  for (const Case& c : {Case{{1, false}, {1, 2, 3, 4, 5, 6}}, Case{{2, false}, {1, 2, 3, 4, 5, 5}},
                        Case{{3, false}, {1, 2, 3, 4, 5, 6, 7}}, Case{{4, false}, {1, 2, 3, 4, 5}},
                        Case{{5, false}, {1, 2, 3, 4, 5}}, Case{{5, true}, {1, 3, 4, 5}},
                        Case{{6, false}, {1, 2, 3, 4, 5, 6}}, Case{{6, true}, {1, 3, 4, 5, 6}},
                        Case{{7, false}, {1, 2, 3, 4, 5}}, Case{{8, false}, {1, 2, 3, 4}},
                        Case{{9, false}, {1, 2, 3, 4, 5, 6, 7, 8}}}) {
    SCOPED_TRACE(::testing::PrintToString(c.Of));
    platform::SeedRandom(13);
    StartExample(form, c.Of.Code);
    Pupil pupil(form);
    std::vector<float> steps;
    pupil.BeforeChoose = [&] {
      if (steps.empty() || steps.back() != form.StepNumber) steps.push_back(form.StepNumber);
    };
    pupil.WorkExample(c.Of.AxisAtOnce);
    steps.push_back(form.StepNumber);
    EXPECT_EQ(steps, c.Steps);
    EXPECT_TRUE(form.ConstructionFinished);
  }
}

}  // namespace
}  // namespace circles_test
